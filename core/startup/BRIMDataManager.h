#pragma once

#include "engine/base/Event.h"

// The one-time global initialisation of the start-up: settings, localisation, the debug console
// holder, the device-local profile, the song data, the persistent touch, sound, music and
// background objects, lyrics that follow the language, and the remote-configuration fetch.
class BRIMDataManager {
public:
    // Runs once per process; later calls return at once.
    static void DataInitialize();
    static bool IsInit() { return isInit; }

    // Forgets that it ran (engine resets call it too).
    static void Reset();

private:
    static void EnsureResetHook();

    static inline bool isInit = false;
    static inline engine::ScopedConnection languageChange_;
};

#pragma once

#include "engine/core/ObjRef.h"
#include "engine/ui/Text.h"

// The two-hour lock of a newly worn piece of equipment: while it runs the piece cannot be changed,
// and the screens count it down.
class EquipageLock {
public:
    EquipageLock() = delete;

    // Whole seconds until the lock of the character's piece on the island ends; 0 when none runs or
    // nothing is worn.
    static int SecondsLeft(int charID, int mapID);
    static bool IsLocked(int charID, int mapID) { return SecondsLeft(charID, mapID) > 0; }
    // Counts the lock of the character on the current island down in the label, once a frame, until
    // it ends (the label then empties) or the label follows another character.
    static void Follow(engine::ObjRef<engine::ui::Text> label, int charID);
};

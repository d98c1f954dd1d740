#pragma once

#include <string>

#include "core/services/eLoginPlatform.h"
#include "engine/tasks/Task.h"

// The device-local profile: which account this device signs in with and how.
// Implemented by data/ (LocalSaveDataSystem), registered in CoreServices at start-up.
class ILocalSaveDataSystem {
public:
    virtual ~ILocalSaveDataSystem() = default;

    // Loads the profile and builds its derived lists.
    virtual void initialization() = 0;
    // "" while the profile is not loaded.
    virtual std::string AccountID() const = 0;
    virtual std::string Email() const = 0;
    // The password for automatic e-mail sign-in, once protected credential storage has answered (""
    // when it holds none).
    virtual engine::Task<std::string> EmailPassword() const = 0;
    // NONE while the profile is not loaded.
    virtual eLoginPlatform LoginPlatform() const = 0;
};

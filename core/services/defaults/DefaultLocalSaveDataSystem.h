#pragma once

#include <string>

#include "core/services/ILocalSaveDataSystem.h"

// Until the device-local profile exists: a fresh profile without an account.
class DefaultLocalSaveDataSystem : public ILocalSaveDataSystem {
public:
    void initialization() override;
    std::string AccountID() const override { return {}; }
    std::string Email() const override { return {}; }
    std::string EmailPassword() const override { return {}; }
    // A fresh profile reads Anonymously; before it is loaded, NONE.
    eLoginPlatform LoginPlatform() const override {
        return initialized_ ? eLoginPlatform::Anonymously : eLoginPlatform::NONE;
    }

private:
    bool initialized_ = false;
};

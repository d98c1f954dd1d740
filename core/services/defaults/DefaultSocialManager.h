#pragma once

#include "core/services/ISocialManager.h"

// Until the platform game services exist: nothing to sign in to.
class DefaultSocialManager : public ISocialManager {
public:
    void Init() override;
};

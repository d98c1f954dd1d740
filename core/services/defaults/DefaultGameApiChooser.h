#pragma once

#include "core/services/IGameApiChooser.h"
#include "core/services/defaults/DefaultAccountManager.h"
#include "core/services/defaults/DefaultBaseManager.h"

// Until the API layer exists: the same stand-in managers whichever mode is chosen.
class DefaultGameApiChooser : public IGameApiChooser {
public:
    void ChooseAPI(bool useServerAPI) override;
    IAccountManager& AccountManager() override { return accountManager_; }
    IBaseManager& BaseManager() override { return baseManager_; }

private:
    DefaultAccountManager accountManager_;
    DefaultBaseManager baseManager_;
};

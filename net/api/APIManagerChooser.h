#pragma once

#include "core/services/IGameApiChooser.h"

// The game-API choice as core's start-up reaches it: APIManager's record. Reading the account or base
// slot before the choice stops the program with the slot's name.
class APIManagerChooser final : public IGameApiChooser {
public:
    void ChooseAPI(bool useServerAPI) override;
    IAccountManager& AccountManager() override;
    IBaseManager& BaseManager() override;
    IIAPManager* IAPManager() override;
    // The failure strategies of IAPIErrorStrategy.
    void DoError(int failCode, const std::string& failMessage, std::function<void()> repeat,
                 std::function<void()> continuation) override;
};

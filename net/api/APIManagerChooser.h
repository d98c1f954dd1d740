#pragma once

#include "core/services/IGameApiChooser.h"

// The game-API choice as core's start-up reaches it: APIManager's record. Before the choice the
// account and base slots answer with core's stand-ins.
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

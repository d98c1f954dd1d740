/*
 * Adapts the static APIManager to the interface core works with, keeping no state of its own: each
 * getter reads the current record, and errors go to a strategy picked by fail code.
 */
#include "net/api/APIManagerChooser.h"

#include <utility>

#include "core/services/ServiceSlot.h"
#include "net/api/APIManager.h"
#include "net/errors/IAPIErrorStrategy.h"

void APIManagerChooser::ChooseAPI(bool useServerAPI) {
    APIManager::ChooseAPI(useServerAPI);
}

IAccountManager& APIManagerChooser::AccountManager() {
    // The copy ends with this call, so the returned reference lives on through APIManager's
    // record; do not keep it across a Reset or a new choice.
    const GameAPI api = APIManager::GameAPI();
    if (!api.AccountManager)
        ServiceSlotBase::FailUnfilled("GameAPI.AccountManager");
    return *api.AccountManager;
}

IBaseManager& APIManagerChooser::BaseManager() {
    const GameAPI api = APIManager::GameAPI();
    if (!api.BaseManager)
        ServiceSlotBase::FailUnfilled("GameAPI.BaseManager");
    return *api.BaseManager;
}

// Null before the choice, unlike the two getters above, so callers have to test it.
IIAPManager* APIManagerChooser::IAPManager() {
    return APIManager::GameAPI().IAPManager.get();
}

void APIManagerChooser::DoError(int failCode, const std::string& failMessage, std::function<void()> repeat,
                                std::function<void()> continuation) {
    IAPIErrorStrategy::GetAPIErrorStrategy(failCode)->DoError(failCode, failMessage, std::move(repeat),
                                                              std::move(continuation));
}

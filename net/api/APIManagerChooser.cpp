#include "net/api/APIManagerChooser.h"

#include <utility>

#include "core/services/defaults/DefaultAccountManager.h"
#include "core/services/defaults/DefaultBaseManager.h"
#include "net/api/APIManager.h"
#include "net/errors/IAPIErrorStrategy.h"

void APIManagerChooser::ChooseAPI(bool useServerAPI) {
    APIManager::ChooseAPI(useServerAPI);
}

IAccountManager& APIManagerChooser::AccountManager() {
    static DefaultAccountManager beforeTheChoice;
    const GameAPI api = APIManager::GameAPI();
    return api.AccountManager ? *api.AccountManager : beforeTheChoice;
}

IBaseManager& APIManagerChooser::BaseManager() {
    static DefaultBaseManager beforeTheChoice;
    const GameAPI api = APIManager::GameAPI();
    return api.BaseManager ? *api.BaseManager : beforeTheChoice;
}

IIAPManager* APIManagerChooser::IAPManager() {
    return APIManager::GameAPI().IAPManager.get();
}

void APIManagerChooser::DoError(int failCode, const std::string& failMessage, std::function<void()> repeat,
                                std::function<void()> continuation) {
    IAPIErrorStrategy::GetAPIErrorStrategy(failCode)->DoError(failCode, failMessage, std::move(repeat),
                                                              std::move(continuation));
}

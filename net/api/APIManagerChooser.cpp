#include "net/api/APIManagerChooser.h"

#include "core/services/defaults/DefaultAccountManager.h"
#include "core/services/defaults/DefaultBaseManager.h"
#include "net/api/APIManager.h"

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

/*
 * Connects the shop to the rest of the game at start-up. Register installs the manager factories
 * first, then the payment store, the island purchase, the shop opener and the templates. The
 * island purchase keeps no manager of its own: each call takes the one that is current in the
 * game-API set, so it follows whichever mode is in use.
 */
#include "shop/ShopSetup.h"

#include <memory>
#include <string>

#include "net/api/APIManager.h"
#include "shop/ShopServices.h"
#include "shop/api/IAPManager_Client.h"
#include "shop/api/IAPManager_Server.h"
#include "shop/payment/DesktopPaymentStore.h"
#include "shop/screen/ShopOpener.h"
#include "shop/screen/ShopTemplates.h"
#include "widgets/screen/FullScreenOpeners.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

namespace {

// The island selector's purchase: the shop slot's BuyMap.
class ShopIslandPurchase final : public IIslandShop {
public:
    engine::Task<ServerAPIResult> BuyMap(std::string productID, int nowMapID, int announceMapID) override {
        // The local shared_ptr lives in the coroutine frame and keeps this manager alive across
        // the await, even if the slot is given another one meanwhile.
        std::shared_ptr<IIAPManager> shop = APIManager::GameAPI().IAPManager;
        co_return co_await shop->BuyMap(std::move(productID), nowMapID, announceMapID);
    }
    engine::Task<ServerAPIResult> BuyMap_Repeat(std::string productID, int nowMapID,
                                                int announceMapID) override {
        std::shared_ptr<IIAPManager> shop = APIManager::GameAPI().IAPManager;
        co_return co_await shop->BuyMap_Repeat(std::move(productID), nowMapID, announceMapID);
    }
};

}  // namespace

void ShopSetup::Register() {
    RegisterFactories();
    ShopServices::SetPaymentStore(std::make_shared<DesktopPaymentStore>());
    ScreenWidgetServices::SetIslandShop(std::make_shared<ShopIslandPurchase>());
    FullScreenOpeners::SetShop(&ShopOpener::Open);
    ShopTemplates::Register();
}

void ShopSetup::RegisterFactories() {
    GameApiFactories& factories = APIManager::Factories();
    // Each call builds a new manager, so a busy flag or a list of unconfirmed purchases does not
    // carry over from an earlier one.
    factories.IAPManager.local = []() -> std::shared_ptr<IIAPManager> {
        return std::make_shared<IAPManager_Client>(std::make_shared<IAPManager_Getter_Client>());
    };
    factories.IAPManager.server = [](const std::string& url, int port) -> std::shared_ptr<IIAPManager> {
        return std::make_shared<IAPManager_Server>(std::make_shared<IAPManager_Getter_Client>(), url, port);
    };
}

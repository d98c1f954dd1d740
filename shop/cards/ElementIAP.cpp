/*
 * Drives a shop card from its price button to the end of a purchase. Init stores the id and wires
 * the events, a derived card's ClickBuy hands its operations to StartPurchase, and RunPurchase
 * awaits them against the shop manager. Success runs the card's refresh, while failure goes to the
 * handler chosen by the code, which receives callbacks for trying again and giving up. buying_
 * marks the running attempt and blocks a second start from the same card.
 */
#include "shop/cards/ElementIAP.h"

#include <memory>
#include <utility>

#include "core/localization/LocalizationManager.h"
#include "core/scenes/BRIMSceneManager.h"
#include "core/sound/SoundManager.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/tables/shop/ShopRowCheck.h"
#include "engine/base/Log.h"
#include "engine/tasks/RunOwned.h"
#include "net/api/APIManager.h"
#include "net/errors/IAPIErrorStrategy_IAP.h"
#include "player/map/MapManager.h"
#include "shop/screen/MainUI_IAP.h"
#include "ui/station/UIStation.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

namespace {

// Looked up at each use instead of being stored, because the screen can go away while a purchase
// is awaited; null means there is no station or no open shop.
MainUI_IAP* Shop() {
    UIStation* station = UIStation::ExistingInstance();
    return station != nullptr ? station->FindMainUI<MainUI_IAP>() : nullptr;
}

}  // namespace

void ElementIAP::Init(std::string productID) {
    productID_ = std::move(productID);
    // Init can run again with another product id. The Connected tests keep a single handler per
    // event; a second one would make one tap call ClickBuy twice.
    if (ElementIAP_ButtonBuy && !click_.Connected()) {
        if (ElementIAP_ButtonBuy->ButtonThis)
            click_ = ElementIAP_ButtonBuy->ButtonThis->OnClick().Connect([this] { ClickBuy(); }, Lifetime());
    }
    if (!languageChange_.Connected())
        languageChange_ =
            LocalizationManager::LanguageChangeEvent().Connect([this] { LanguageChangeEvent(); }, Lifetime());
}

void ElementIAP::ClickBuy() {
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
}

void ElementIAP::SetPrice(int pay, int price) {
    const bool realMoney = !ShopRowCheck::IsInGameCurrency(pay);
    if (ElementIAP_ButtonBuy) {
        ElementIAP_ButtonBuy->SetData(pay, price);
        ElementIAP_ButtonBuy->SetSoldElsewhere(realMoney);
    }
    if (ObjectRealMoney)
        ObjectRealMoney->SetActive(realMoney);
}

void ElementIAP::StartPurchase(Operation buy, Operation repeat, std::function<void()> refresh,
                               bool logFailure) {
    // Both refusals are silent: a tap during a running purchase, or on a product this build does
    // not sell, starts nothing.
    if (buying_ || (ElementIAP_ButtonBuy && ElementIAP_ButtonBuy->SoldElsewhere()))
        return;
    engine::RunOwned(Lifetime(), [this, buy = std::move(buy), repeat = std::move(repeat),
                                  refresh = std::move(refresh), logFailure]() mutable {
        return RunPurchase(std::move(buy), std::move(repeat), std::move(refresh), logFailure);
    }).Forget();
}

engine::Task<void> ElementIAP::RunPurchase(Operation operation, Operation repeat,
                                           std::function<void()> refresh, bool logFailure) {
    // The shared_ptr copy keeps the manager alive across the await below, even if the API slot is
    // replaced meanwhile.
    std::shared_ptr<IIAPManager> manager = APIManager::GameAPI().IAPManager;
    if (!manager) {
        engine::Log::Warning("ElementIAP: no shop slot for " + productID_);
        co_return;
    }
    // Set only after the manager test, so the early return above cannot leave the card blocked.
    buying_ = true;
    MainUI_IAP* shop = Shop();
    if (shop != nullptr)
        shop->BeginPurchase();
    engine::Task<ServerAPIResult> bought = operation(*manager, productID_, MapManager::NowMapID());
    const ServerAPIResult result = co_await std::move(bought);
    buying_ = false;
    // Found afresh rather than through the pointer taken before the await, which may no longer be
    // valid.
    if (MainUI_IAP* still = Shop())
        still->EndPurchase();
    if (result.IsSuccess) {
        if (refresh)
            refresh();
        co_return;
    }
    if (logFailure)
        engine::Log::Message("購買失敗:" + productID_);
    // The dialog can outlast the card, so the callback holds a reference that it tests when run;
    // if the card is gone, trying again does nothing.
    engine::ObjRef<ElementIAP> self = this;
    auto tryAgain = [self, repeat, refresh] {
        if (ElementIAP* card = self.Get()) {
            engine::RunOwned(card->Lifetime(), [card, repeat, refresh] {
                // repeat fills both places, so a third or later attempt is again a repeat and
                // never a fresh purchase; false keeps these attempts out of the failure log.
                return card->RunPurchase(repeat, repeat, refresh, false);
            }).Forget();
        }
    };
    // Only the time-out's dialog gives up; the other handlers' messages leave the shop open.
    std::function<void()> giveUp;
    if (result.FailCode == 408)
        giveUp = [] { GiveUp(); };
    IAPIErrorStrategy_IAP::GetAPIErrorStrategy_IAP(result.FailCode)
        ->DoError(result.FailCode, result.FailMessage, std::move(tryAgain), std::move(giveUp));
}

void ElementIAP::GiveUp() {
    // Fetched before the scene exit is requested, so the shop that was open at the moment of
    // giving up is the one closed.
    MainUI_IAP* shop = Shop();
    if (BRIMSceneManager::NowScene() == BRIMSceneManager::Scene::Map) {
        ScreenWidgetServices::SceneExits()->ForceBackToLobby();
        if (shop != nullptr)
            shop->HideNoCallBack();
        return;
    }
    LocalSaveDataSystem::IsNeedReFetchData = true;
    if (shop != nullptr)
        shop->HideAction();
}

/*
 * Sells the player the items missing for an action, through awaited exchange calls on the popup
 * rules. Show works out the shortfall and the base class turns it into rows and prices; a buy
 * click checks the balance, and both currencies then go through Exchange. The purchasing_ flag
 * spans that call and turns further purchases away. Success reports true and hides the popup,
 * while a failure hands DoError two actions, one to repeat the call and one to leave the scene.
 */
#include "widgets/popups/PopupUI_ItemNotEnough.h"

#include <memory>
#include <utility>

#include "core/assets/eBundle.h"
#include "core/scenes/BRIMSceneManager.h"
#include "core/sound/SoundManager.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "engine/core/Templates.h"
#include "engine/tasks/RunOwned.h"
#include "ui/station/UIStation.h"
#include "widgets/MessageManager.h"
#include "widgets/popups/PopupServices.h"

void PopupUI_ItemNotEnough::Show(std::vector<ItemValueStateData> needItems, bool useWhiteGem,
                                 std::function<void(bool)> callBack) {
    // The flag decides only whether the second button is visible; Fill works out both prices
    // either way.
    if (ButtonFullNow2)
        ButtonFullNow2->GetGameObject().SetActive(useWhiteGem);
    PopupUIBase::Show();
    CallBack = std::move(callBack);
    std::shared_ptr<IPopupRules> rules = PopupServices::Rules();
    // Must come before the next line, which moves needItems away. Both lists are kept: rows and
    // prices use the shortfall, the exchange sends the full needs.
    std::vector<ItemValueStateData> shortfall = rules->MathItemNotEnough(rules->NowMapID(), needItems);
    Fill(std::move(needItems), std::move(shortfall));
}

void PopupUI_ItemNotEnough::ClickFullNow() {
    if (!IsShow() || purchasing_ || !Price.GemAvailable)
        return;
    // An exact balance is enough: at a price of 30, 30 gems start the purchase, while 29 give the
    // error sound and message and no exchange call.
    if (PopupServices::Rules()->TotalGemCount() >= CostGem) {
        SoundManager::Instance().PlaySound(eSound::FullItem);
        engine::RunOwned(Lifetime(), [this] { return DoExchangeNotEnoughItem(false); }).Forget();
        return;
    }
    SoundManager::Instance().PlaySound(eSound::SE_Error);
    MessageManager::Error_GemNotEnough().Forget();
}

void PopupUI_ItemNotEnough::ClickFullNowWhiteGem() {
    if (!IsShow() || purchasing_ || !Price.WhiteGemAvailable)
        return;
    std::shared_ptr<IPopupRules> rules = PopupServices::Rules();
    // White gems are counted as an item of the current map, unlike gems, which have a total of
    // their own.
    if (rules->GetItemCount(rules->NowMapID(), ItemShortagePrice::WhiteGemID) >= CostGemWhite) {
        SoundManager::Instance().PlaySound(eSound::FullItem);
        engine::RunOwned(Lifetime(), [this] { return DoExchangeNotEnoughItemWhiteGem(false); }).Forget();
        return;
    }
    SoundManager::Instance().PlaySound(eSound::SE_Error);
    MessageManager::Error_WhiteGemNotEnough().Forget();
}

void PopupUI_ItemNotEnough::ClickX() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Cancel);
    // A copy is called, so the running function stays alive even if its own code replaces
    // CallBack. It hears the answer before the popup hides.
    if (std::function<void(bool)> callback = CallBack)
        callback(false);
    Hide();
}

engine::Task<void> PopupUI_ItemNotEnough::DoExchangeNotEnoughItem(bool isRepeatApi) {
    co_await Exchange(false, isRepeatApi);
}

engine::Task<void> PopupUI_ItemNotEnough::DoExchangeNotEnoughItemWhiteGem(bool isRepeatApi) {
    co_await Exchange(true, isRepeatApi);
}

engine::Task<void> PopupUI_ItemNotEnough::Exchange(bool whiteGem, bool isRepeatApi) {
    // The flag is tested and set with no await in between, so of two requests only the first gets
    // past this point.
    if (purchasing_)
        co_return;
    purchasing_ = true;
    SetBusy(true);
    std::shared_ptr<IPopupRules> rules = PopupServices::Rules();
    const int mapID = rules->NowMapID();
    ServerAPIResult result =
        whiteGem ? co_await rules->ExchangeNotEnoughItemWhiteGem(mapID, NeedItems, CostGemWhite, isRepeatApi)
                 : co_await rules->ExchangeNotEnoughItem(mapID, NeedItems, CostGem, isRepeatApi);
    // Cleared before the result is handled, because a repeat started from DoError enters Exchange
    // again and would be turned away at the top.
    purchasing_ = false;
    SetBusy(false);
    if (result.IsSuccess) {
        DoExchangeNotEnoughItem_End();
        co_return;
    }
    // DoError may run its actions after the popup is gone, so they hold a reference that is
    // checked on use instead of a bare this.
    engine::ObjRef<PopupUI_ItemNotEnough> self = this;
    rules->DoError(
        result.FailCode, result.FailMessage,
        [self, whiteGem] {
            if (PopupUI_ItemNotEnough* popup = self.Get())
                popup->Repeat(whiteGem);
        },
        [self] {
            if (PopupUI_ItemNotEnough* popup = self.Get())
                popup->LeaveScene();
        });
}

void PopupUI_ItemNotEnough::Repeat(bool whiteGem) {
    // Goes straight to Exchange, past the balance check of the click, and marks the call as a
    // repeat.
    engine::RunOwned(Lifetime(), [this, whiteGem] { return Exchange(whiteGem, true); }).Forget();
}

void PopupUI_ItemNotEnough::DoExchangeNotEnoughItem_End() {
    if (std::function<void(bool)> callback = CallBack)
        callback(true);
    Hide();
}

void PopupUI_ItemNotEnough::LeaveScene() {
    std::shared_ptr<IPopupRules> rules = PopupServices::Rules();
    switch (BRIMSceneManager::NowScene()) {
        case BRIMSceneManager::Scene::Song:
            // Set before the scene change is requested, so the mark is in place by the time the
            // lobby is entered. The change itself is handed to HideAction_GridOut as its callback.
            // Scenes other than Song and Map are left as they are.
            LocalSaveDataSystem::IsNeedReFetchData = true;
            if (UIStation* station = Station())
                station->HideAllPopup_NoCallBack();
            rules->SaveDifficulty();
            rules->HideAction_GridOut([] { BRIMSceneManager::ToScene(BRIMSceneManager::Scene::MainLobby); });
            break;
        case BRIMSceneManager::Scene::Map:
            rules->ForceBackToLobby();
            break;
        default:
            break;
    }
}

void PopupUI_ItemNotEnough::RegisterTemplate() {
    engine::Templates::RegisterUI(std::string(BundleName(eBundle::PopupUI)), "PopupUI_ItemNotEnough",
                                  [](engine::GameObject& root) {
                                      auto& popup = root.AddComponent<PopupUI_ItemNotEnough>();
                                      BuildTemplate(root, popup);
                                  });
}

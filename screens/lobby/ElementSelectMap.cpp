/*
 * Drives one island cell, from filling it to buying it. SetData derives the product id and the
 * price from the map id, and IsUnlock then decides whether a tap enters the island through the
 * lobby or goes to DoBuy. A purchase runs through ConfirmAndBuy, DoBuyMap and FinishPurchase, with
 * buying_ held from before the popup until the purchase task has ended, so a second tap in between
 * starts nothing.
 */
#include "screens/lobby/ElementSelectMap.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/assets/ResourceStation.h"
#include "core/assets/eBundle.h"
#include "core/localization/LocalizationGameManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/sound/SoundManager.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "data/tables/shop/IAP_MapTable.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/ui/Image.h"
#include "screens/lobby/MainUI_MainLobby.h"
#include "screens/lobby/services/LobbyScreenServices.h"
#include "ui/popups/PopupUI_OptionsWindow.h"
#include "ui/station/UIStation.h"
#include "widgets/MessageManager.h"
#include "widgets/screen/ElementIAP_ButtonBuy.h"
#include "widgets/screen/ScreenLayout.h"
#include "widgets/screen/WidgetTemplates.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

namespace {

// The translation keys count from 1 while map ids count from 0: map 0 reads "Clan1" and map 3
// reads "Clan4".
std::string IslandName(int mapID) {
    return LocalizationManager::GetTranslation(LocalizationTable::Character,
                                               "Clan" + std::to_string(mapID + 1));
}

std::string CurrencyName(int pay) {
    const int item = ElementIAP_ButtonBuy::CurrencyItem(pay);
    return item == 0 ? "$" : LocalizationGameManager::GetItemName(item);
}

}  // namespace

void ElementSelectMap::Awake() {
    if (ButtonThis)
        connections_.emplace_back(ButtonThis->OnClick().Connect([this] { ClickThis(); }, Lifetime()));
    if (ElementIAP_ButtonBuy)
        ElementIAP_ButtonBuy->AddListener([this] { DoBuy(); });
    // SetName reads mapID_ afresh each time, so a language change needs no new SetData. Before the
    // first SetData it shows the name of map 0, the default.
    connections_.emplace_back(
        LocalizationManager::LanguageChangeEvent().Connect([this] { SetName(); }, Lifetime()));
}

void ElementSelectMap::SetName() {
    if (TextIslandName)
        TextIslandName->SetText(IslandName(mapID_));
}

// The order matters: CheckIsBuy at the end reads productID_ and hasPrice_, and SetName reads
// mapID_, so these must be set first. Without a table row the button gets no new price, and
// CheckIsBuy hides it.
void ElementSelectMap::SetData(int mapID, ::MainUI_MainLobby* lobby) {
    mapID_ = mapID;
    productID_ = IAP_MapTable::ProductID(mapID);
    MainUI_MainLobby = lobby;
    const IAP_MapData* row = TableManager::IAP_MapTable.GetData(productID_);
    hasPrice_ = row != nullptr;
    if (ElementIAP_ButtonBuy && row != nullptr)
        ElementIAP_ButtonBuy->SetData(row->Pay, row->Price);
    if (ButtonThis) {
        // Picture names count from 1 too, so map 0 takes "StoryOption1".
        if (auto* picture = ButtonThis->GetGameObject().GetComponent<engine::ui::Image>())
            ScreenLayout::AtlasSprite(*picture, PictureAtlas, "StoryOption" + std::to_string(mapID + 1));
    }
    SetName();
    CheckIsBuy();
}

// Map 0 needs no purchase, so an empty purchase list still leaves one island open.
bool ElementSelectMap::IsUnlock() const {
    if (mapID_ == 0)
        return true;
    const std::vector<std::string>& purchased = LocalSaveDataSystem::PurchasedIDList();
    return std::find(purchased.begin(), purchased.end(), productID_) != purchased.end();
}

void ElementSelectMap::CheckIsBuy() {
    if (ElementIAP_ButtonBuy)
        ElementIAP_ButtonBuy->GetGameObject().SetActive(!IsUnlock() && hasPrice_);
}

void ElementSelectMap::ClickThis() {
    if (IsUnlock()) {
        if (MainUI_MainLobby)
            MainUI_MainLobby->ClickIsland(mapID_);
        return;
    }
    DoBuy();
}

// Both the price button and a tap on a locked island end here, so the guards stand here and not in
// the callers. A cell without a lobby skips the visibility test.
void ElementSelectMap::DoBuy() {
    if (IsUnlock() || buying_)
        return;
    // Only while the selector is there to be tapped.
    if (MainUI_MainLobby && !MainUI_MainLobby->IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    if (!hasPrice_) {
        engine::Log::Warning("ElementSelectMap: island " + std::to_string(mapID_) + " has no price");
        // The message takes the island counted from 1, like the name key.
        MessageManager::Error_IslandNotUnlock(mapID_ + 1).Forget();
        return;
    }
    engine::RunOwned(Lifetime(), [this] { return ConfirmAndBuy(); }).Forget();
}

engine::Task<void> ElementSelectMap::ConfirmAndBuy() {
    // Set before the first co_await, so DoBuy already refuses a tap while the popup is being made.
    // Both ways out below clear it; left set, it would make the cell ignore further attempts to
    // buy.
    buying_ = true;
    const IAP_MapData* row = TableManager::IAP_MapTable.GetData(productID_);
    PopupUI_OptionsWindow* window = co_await UIStation::Instance().CallPopup<PopupUI_OptionsWindow>();
    // The popup answers through a callback, and the completion source turns that answer into
    // something the coroutine can await. The callback holds its own copy of the source.
    engine::TaskCompletionSource<int> answered;
    window->Show(LocalizationManager::GetTranslation(LocalizationTable::UI, "BuyIslandTitle"),
                 LocalizationManager::GetTranslation(
                     LocalizationTable::UI, "BuyIslandConfirm",
                     {IslandName(mapID_), std::to_string(row != nullptr ? row->Price : 0),
                      CurrencyName(row != nullptr ? row->Pay : 0)}),
                 [answered](int32_t result) mutable { answered.SetResult(static_cast<int>(result)); });
    const int choice = co_await answered.Task();
    // Only 1 confirms; another result counts as a refusal and leaves without calling the shop.
    if (choice != 1) {
        buying_ = false;
        co_return;
    }
    engine::Task<void> bought = DoBuyMap();
    co_await std::move(bought);
    buying_ = false;
}

engine::Task<void> ElementSelectMap::DoBuyMap() {
    auto shop = ScreenWidgetServices::IslandShop();
    // The last argument is the island counted from 1: buying map 2 passes 3.
    engine::Task<void> finished =
        FinishPurchase(shop->BuyMap(productID_, LobbyScreenServices::MapManager()->NowMapID(), mapID_ + 1));
    co_await std::move(finished);
}

// The second attempt after a failure, started from the callback in FinishPurchase without asking
// for confirmation again. Its result goes through FinishPurchase as well, so a repeat that fails
// can be repeated in turn.
engine::Task<void> ElementSelectMap::DoBuySongChart_Repeat() {
    auto shop = ScreenWidgetServices::IslandShop();
    engine::Task<void> finished = FinishPurchase(
        shop->BuyMap_Repeat(productID_, LobbyScreenServices::MapManager()->NowMapID(), mapID_ + 1));
    co_await std::move(finished);
}

// The task is taken by value, so this coroutine owns it while it waits for the result.
engine::Task<void> ElementSelectMap::FinishPurchase(engine::Task<ServerAPIResult> purchase) {
    const ServerAPIResult result = co_await std::move(purchase);
    if (result.IsSuccess) {
        CheckIsBuy();
        co_return;
    }
    // The repeat callback may run after the cell is gone, so it holds an ObjRef and tests it
    // instead of capturing this. The other callback only sets a static flag, which makes the
    // lobby's RefetchGate fetch the data before the player next leaves through it.
    engine::ObjRef<ElementSelectMap> self = this;
    ScreenWidgetServices::Failures()->DoError_IAP(
        result.FailCode, result.FailMessage,
        [self] {
            if (self)
                engine::RunOwned(self->Lifetime(), [cell = self.Get()] {
                    return cell->DoBuySongChart_Repeat();
                }).Forget();
        },
        [] { LocalSaveDataSystem::IsNeedReFetchData = true; });
}

// The builder sets the references that Awake, SetName and SetData test before use. The lobby
// reference is not among them: it arrives with SetData.
void ElementSelectMap::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::ElementUI)), "ElementSelectMap", [](engine::GameObject& root) {
            using L = ScreenLayout;
            root.GetRectTransform()->SetSizeDelta({420.0f, 380.0f});
            L::Framed(root, "ImageFrame", {0.0f, 0.0f}, {420.0f, 380.0f}, L::PanelLight);
            engine::ui::Button& picture = L::Button(root, "ButtonThis", {0.0f, 40.0f}, {388.0f, 260.0f},
                                                    engine::Color{0.18f, 0.46f, 0.70f, 1.0f}, "", "");
            engine::ui::Text& name =
                L::Label(root, "TextIslandName", {0.0f, -135.0f}, {400.0f, 70.0f}, 44, L::Title);
            ::ElementIAP_ButtonBuy& price =
                WidgetTemplates::PriceButton(picture.GetGameObject(), {0.0f, -90.0f}, {260.0f, 70.0f});
            auto& cell = root.AddComponent<ElementSelectMap>();
            cell.ButtonThis = picture;
            cell.ElementIAP_ButtonBuy = price;
            cell.TextIslandName = name;
        });
}

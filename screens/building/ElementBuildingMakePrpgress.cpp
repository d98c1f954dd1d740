/*
 * Shows one place of a building's production queue and handles the taps on it: collecting,
 * skipping and buying a further place. The queue lives in the popup's working copy; RefreshData
 * maps this place's Index onto it and picks a state, and each click handler acts only in the state
 * that suits it. SetData has to come first, because it stores the popup, the index and the price
 * the other methods use. Changes to the queue go through the popup, so this class holds no queue
 * data beyond its own state and product.
 */
#include "screens/building/ElementBuildingMakePrpgress.h"

#include <string>

#include "core/assets/eBundle.h"
#include "core/localization/LocalizationGameManager.h"
#include "core/sound/SoundManager.h"
#include "data/map/BuildingSetting.h"
#include "data/tables/manager/TableManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/RunOwned.h"
#include "island/base/make/BuildingMakeManagerBase.h"
#include "player/items/ItemManager_Fake.h"
#include "screens/building/PopupUI_BuildingMake.h"
#include "screens/building/PopupUI_BuildingMakeAddSpace.h"
#include "screens/building/PopupUI_SkipChoice_Fake.h"
#include "ui/popups/PopupLayout.h"
#include "ui/station/UIStation.h"
#include "widgets/MessageManager.h"
#include "widgets/templates/CellLayout.h"
#include "widgets/templates/CellTemplates.h"

void ElementBuildingMakePrpgress::SetData(PopupUI_BuildingMake& popup, int index) {
    popup_ = &popup;
    Index = index;
    // Worked out once per index and kept, so the price on the button, the price in the
    // confirmation popup and the amount charged are the same value.
    costGemAddSpace_ = BuildingMakeManagerBase::ExpandSpacePrice(index);
    if (ElementGemAddSpace)
        ElementGemAddSpace->SetData(costGemAddSpace_);
}

void ElementBuildingMakePrpgress::RefreshData() {
    // Reset first, so an empty place or one for sale does not keep the product it showed before.
    ProductionID = 0;
    if (popup_ == nullptr)
        return;
    const BuildingMakeValueValueStateData& queue = popup_->TempBuildingValueStateData.BuildingMakeStateData;
    // Indices start at 0, so the index equal to ProductSpace is the first place not yet owned.
    // With 3 places owned, 0 to 2 hold the queue and 3 offers the purchase, unless the maximum is
    // already reached.
    if (Index == queue.ProductSpace && queue.ProductSpace < BuildingSetting::Make_MaxSpace) {
        SetReadyAdd();
        return;
    }
    // The queue is laid out as finished, then running, then waiting products, and slot is reduced
    // by each group passed. With 2 finished, 1 running and 1 waiting, index 2 is the running one;
    // index 3 becomes 3 - 2 = 1, then 0, the first waiting product; index 4 is empty.
    int slot = Index;
    if (slot < static_cast<int>(queue.FinishProductList.size())) {
        SetFinish(queue.FinishProductList[static_cast<size_t>(slot)]);
        return;
    }
    slot -= static_cast<int>(queue.FinishProductList.size());
    if (queue.BuildingProductProgress.ProductID != BuildingMakeManagerBase::NoneProduct) {
        if (slot == 0) {
            SetMaking(queue.BuildingProductProgress.ProductID);
            return;
        }
        // The running product takes up one place only when there is one; otherwise the waiting
        // products follow the finished ones directly.
        --slot;
    }
    if (slot < static_cast<int>(queue.WaitProductList.size())) {
        SetWait(queue.WaitProductList[static_cast<size_t>(slot)]);
        return;
    }
    SetEmpty();
}

void ElementBuildingMakePrpgress::SetProduct(eBuildingMakeProgressState state, int productID) {
    // Set before the widgets are touched, because CheckShowTime at the end reads State to decide
    // on the time panel.
    State = state;
    ProductionID = productID;
    const BuildingProductionData* row = TableManager::BuildingProductionTable.GetData(productID);
    if (ElementItemFrame1) {
        if (row != nullptr)
            ElementItemFrame1->SetItem(row->Reward_Item_Id);
        ElementItemFrame1->GetGameObject().SetActive(true);
        // The running product's icon pulses a little bigger than the others.
        const float scale = state == eBuildingMakeProgressState::Making ? 1.08f : 1.0f;
        ElementItemFrame1->GetGameObject().GetTransform().SetLocalScale({scale, scale, 1.0f});
    }
    if (ButtonSkip)
        ButtonSkip->GetGameObject().SetActive(state == eBuildingMakeProgressState::Making);
    if (ButtonAddSpace)
        ButtonAddSpace->GetGameObject().SetActive(false);
    // The tick is hidden by making it transparent; its object stays active in all states.
    if (ImageFinishTick)
        ImageFinishTick->SetColor(state == eBuildingMakeProgressState::Finish ? engine::Color::White()
                                                                              : engine::Color{0, 0, 0, 0});
    CheckShowTime();
}

void ElementBuildingMakePrpgress::SetEmpty() {
    State = eBuildingMakeProgressState::Empty;
    if (ElementItemFrame1)
        ElementItemFrame1->GetGameObject().SetActive(false);
    if (ButtonSkip)
        ButtonSkip->GetGameObject().SetActive(false);
    if (ButtonAddSpace)
        ButtonAddSpace->GetGameObject().SetActive(false);
    if (ImageFinishTick)
        ImageFinishTick->SetColor({0, 0, 0, 0});
    CheckShowTime();
}

void ElementBuildingMakePrpgress::SetReadyAdd() {
    // SetEmpty must run first: it sets State to Empty and hides the add button, and both are then
    // overridden. The time panel needs no second update, since it is hidden in either state.
    SetEmpty();
    State = eBuildingMakeProgressState::ReadyAdd;
    if (ButtonAddSpace)
        ButtonAddSpace->GetGameObject().SetActive(true);
}

void ElementBuildingMakePrpgress::SetMaking(int productID) {
    SetProduct(eBuildingMakeProgressState::Making, productID);
}
void ElementBuildingMakePrpgress::SetWait(int productID) {
    SetProduct(eBuildingMakeProgressState::Wait, productID);
}
void ElementBuildingMakePrpgress::SetFinish(int productID) {
    SetProduct(eBuildingMakeProgressState::Finish, productID);
}

void ElementBuildingMakePrpgress::CheckShowTime() {
    // Only the panel is switched here; its text comes from ShowTime.
    if (ObjectTimeBack)
        ObjectTimeBack->SetActive(State == eBuildingMakeProgressState::Making);
}

void ElementBuildingMakePrpgress::ShowTime(int remainSecond) {
    // Avoids setting the text again within the same second: calls with 59, 59 and 58 change it
    // twice. The field starts at -2, so even a first call with -1 gets through and clears the
    // label.
    if (remainSecond == shownSecond_)
        return;
    shownSecond_ = remainSecond;
    if (TextProductTime)
        TextProductTime->SetText(remainSecond < 0 ? std::string()
                                                  : LocalizationGameManager::GetTimeFormat(remainSecond));
}

void ElementBuildingMakePrpgress::ClickThis() {
    if (State != eBuildingMakeProgressState::Finish || popup_ == nullptr)
        return;
    popup_->GetRewardItem();
    // Collecting shifts the products behind the finished ones to lower indices, so the popup
    // refreshes its progress places and not just this one.
    popup_->RefreshBuildingMakeProgress();
}

void ElementBuildingMakePrpgress::ClickSkip() {
    if (State != eBuildingMakeProgressState::Making || popup_ == nullptr)
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    // The popup may be gone by the time the skip choice has opened or been answered. The copied
    // reference is therefore tested after the wait and again in each callback, and none of them
    // touches this place.
    engine::ObjRef<PopupUI_BuildingMake> popup = popup_;
    engine::RunOwned(Lifetime(), [popup]() -> engine::Task<void> {
        PopupUI_SkipChoice_Fake* skip = co_await UIStation::Instance().CallPopup<PopupUI_SkipChoice_Fake>();
        if (!popup)
            co_return;
        // The choice popup gets the running countdown and one callback each for paying with gems,
        // a ticket or an ad. The skipping itself is left to the production popup.
        skip->Show(
            popup->CDSystem_BuildingMake_Fake,
            [popup] {
                if (popup)
                    popup->SkipProgress_Gem();
            },
            [popup] {
                if (popup)
                    popup->SkipProgress_Ticket();
            },
            [popup] {
                if (popup)
                    popup->SkipProgress_Ads();
            });
    }).Forget();
}

void ElementBuildingMakePrpgress::ClickAddSpace() {
    if (State != eBuildingMakeProgressState::ReadyAdd)
        return;
    engine::RunOwned(Lifetime(), [this]() -> engine::Task<void> {
        PopupUI_BuildingMakeAddSpace* add =
            co_await UIStation::Instance().CallPopup<PopupUI_BuildingMakeAddSpace>();
        // Opening the popup costs nothing; the balance is looked at in DoAddSpace, once the popup
        // calls back.
        add->Show(costGemAddSpace_, [this] { DoAddSpace(); });
    }).Forget();
}

void ElementBuildingMakePrpgress::DoAddSpace() {
    if (popup_ == nullptr)
        return;
    // An exact balance is enough: 40 gems for a price of 40 pass and leave 0. The gems are taken
    // before the place is added, and with too few neither happens.
    if (ItemManager_Fake::TotalGemCount() >= costGemAddSpace_) {
        SoundManager::Instance().PlaySound(eSound::SE_Click1);
        ItemManager_Fake::ReduceGem(costGemAddSpace_);
        popup_->AddBuildingMakeProgress();
        return;
    }
    SoundManager::Instance().PlaySound(eSound::SE_Error);
    MessageManager::Error_GemNotEnough().Forget();
}

void ElementBuildingMakePrpgress::Awake() {
    if (ButtonThis)
        clicks_.push_back(ButtonThis->OnClick().Connect([this] { ClickThis(); }, Lifetime()));
    if (ButtonSkip)
        clicks_.push_back(ButtonSkip->OnClick().Connect([this] { ClickSkip(); }, Lifetime()));
    if (ButtonAddSpace)
        clicks_.push_back(ButtonAddSpace->OnClick().Connect([this] { ClickAddSpace(); }, Lifetime()));
}

void ElementBuildingMakePrpgress::RegisterTemplate() {
    engine::Templates::RegisterUI(CellTemplates::Group, TemplateName, [](engine::GameObject& root) {
        root.GetRectTransform()->SetSizeDelta({176.0f, 200.0f});
        auto& row = root.AddComponent<ElementBuildingMakePrpgress>();
        auto& back =
            CellLayout::Box(root, "ImageBack", {0.0f, 0.0f}, {176.0f, 200.0f}, CellLayout::PlateLight, true);
        auto& tap = root.AddComponent<engine::ui::Button>();
        tap.SetTargetGraphic(&back);
        row.ButtonThis = tap;
        row.ElementItemFrame1 = &CellTemplates::ItemFrame1(root, "ElementItemFrame1", {0.0f, 20.0f}, 120.0f);
        // Created fully transparent; SetProduct turns it white when the product is finished.
        auto& tick = CellLayout::Box(root, "ImageFinishTick", {56.0f, 70.0f}, {44.0f, 44.0f}, {0, 0, 0, 0});
        CellLayout::AtlasSprite(tick, "Icon_Default");
        row.ImageFinishTick = &tick;
        engine::GameObject& time = CellLayout::Node(root, "ObjectTimeBack", {0.0f, -64.0f}, {170.0f, 40.0f});
        CellLayout::Box(time, "ImageTimeBack", {0.0f, 0.0f}, {170.0f, 40.0f}, {0.0f, 0.0f, 0.0f, 0.6f});
        row.TextProductTime = &CellLayout::Label(time, "TextProductTime", {0.0f, 0.0f}, {170.0f, 40.0f}, 26);
        row.ObjectTimeBack = &time;
        row.ButtonSkip = PopupLayout::TextButton(root, "ButtonSkip", {60.0f, -20.0f}, {56.0f, 56.0f},
                                                 {0.62f, 0.30f, 0.78f, 1.0f}, "»");
        // This button covers the entire 176 by 200 place, the same area as the root's own button,
        // so every state except ReadyAdd has to hide it.
        auto& add = PopupLayout::TextButton(root, "ButtonAddSpace", {0.0f, 0.0f}, {176.0f, 200.0f},
                                            {0.16f, 0.36f, 0.26f, 0.95f}, "+");
        if (engine::GameObject* plus = add.GetGameObject().FindChild("Text")) {
            // The plus sign moves up to leave room for the gem price, which sits at -50 under the
            // same button and is shown and hidden with it.
            plus->GetRectTransform()->SetAnchoredPosition({0.0f, 30.0f});
            plus->GetComponent<engine::ui::Text>()->SetFontSize(80);
        }
        row.ButtonAddSpace = add;
        row.ElementGemAddSpace =
            &CellTemplates::Gem(add.GetGameObject(), "ElementGemAddSpace", {0.0f, -50.0f});
    });
}

/*
 * Fills one product row of the production popup and turns a tap on its make button into a queued
 * product, an error message or the shortage popup. SetData stores the popup, the product and the
 * costs that the click handlers use later, so a tap does nothing useful before it has run. The
 * material cells are filled by a coroutine, and a generation counter lets a newer SetData stop an
 * older fill that is still waiting for a cell. RegisterTemplate builds the node tree in code and
 * links its widgets to the fields.
 */
#include "screens/building/ElementBuildingMake.h"

#include <string>
#include <utility>

#include "core/localization/LocalizationManager.h"
#include "core/sound/SoundManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/RunOwned.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "island/base/api/IslandGameAPI.h"
#include "player/items/ItemManager.h"
#include "player/items/ItemManager_Fake.h"
#include "screens/building/PopupUI_BuildingMake.h"
#include "screens/building/ProductRows.h"
#include "ui/layout/LocalizedText.h"
#include "ui/popups/PopupLayout.h"
#include "ui/station/UIStation.h"
#include "widgets/MessageManager.h"
#include "widgets/popups/PopupCells.h"
#include "widgets/popups/PopupUI_ItemNotEnough_Fake.h"
#include "widgets/templates/CellLayout.h"
#include "widgets/templates/CellTemplates.h"

namespace {
constexpr int MoneyID = ItemManager::MoneyID;
}

void ElementBuildingMake::SetData(int productID, PopupUI_BuildingMake& popup, int index) {
    popup_ = &popup;
    ProductionID = productID;
    Index = index;
    // Cleared before the early return below, so a reused row whose product is not found does not
    // keep the costs of its previous product.
    NeedItems.clear();
    const BuildingProductionData* row = TableManager::BuildingProductionTable.GetData(productID);
    if (row == nullptr || !popup.Building())
        return;
    ItemID = row->Reward_Item_Id;
    if (ElementItemFrame1)
        ElementItemFrame1->SetItem(ItemID);
    if (TextName)
        TextName->SetText(ProductRows::ItemName(ItemID));
    if (TextCount)
        TextCount->SetText("X" + std::to_string(row->Reward_Item_Count));
    // Each call takes a new number and the fill compares it after each wait. With two quick calls
    // the fills hold 1 and 2; the first one finds 2 in the field and stops. The fill reads
    // ProductionID from the field, which is why that is set further up.
    const int generation = ++generation_;
    engine::RunOwned(Lifetime(), [this, generation] {
        return SetupElementNeedMaterials(generation);
    }).Forget();
    if (ElementTime)
        ElementTime->SetData(ProductRows::DurationSeconds(*row));
    const int level = popup.Building()->Level();
    // The required level itself is enough: with a row level of 3, a level 2 building shows the
    // block and the condition, a level 3 building can make the product.
    const bool open = level >= row->Level;
    if (ButtonMake)
        ButtonMake->SetInteractable(open);
    if (ObjectBlock)
        ObjectBlock->SetActive(!open);
    // The lock's condition stands where the materials are; they show once the product opens.
    if (RectMaterialsGroup)
        RectMaterialsGroup->GetGameObject().SetActive(open);
    if (TextCondition)
        TextCondition->SetText(open ? std::string()
                                    : LocalizationManager::GetTranslation(
                                          LocalizationTable::UI, "ConditionBuildingLevel",
                                          {popup.Building()->Name(), std::to_string(row->Level)}));
    // The complete list is kept for the stock check, including money and entries with ID -1;
    // MakeFlow drops the latter before it shows the list.
    NeedItems = ProductRows::CostPairs(*row);
}

engine::Task<void> ElementBuildingMake::SetupElementNeedMaterials(int generation) {
    // The old cells go back before the list is cleared, since the list is the record of which
    // cells this row has taken.
    for (auto& cell : ElementNeedMaterials_Fakes)
        PopupCells::Give(cell.Get());
    ElementNeedMaterials_Fakes.clear();
    const BuildingProductionData* row = TableManager::BuildingProductionTable.GetData(ProductionID);
    if (row == nullptr)
        co_return;
    const std::vector<ItemValueStateData> costs = ProductRows::CostPairs(*row);
    // Money moves to the make button only when it is the first cost and at least 1. Any other case
    // passes 0 to the money widget.
    const bool moneyFirst = costs[0].ID == MoneyID && costs[0].Cnt >= 1;
    if (ElementMoney)
        ElementMoney->SetData(moneyFirst ? costs[0].Cnt : 0);
    if (RectTextMake) {
        // With a price the caption keeps its size and moves up 12 units to leave room for the
        // amount below it; without one it is centred and enlarged to 1.4.
        const float scale = moneyFirst ? 1.0f : 1.4f;
        RectTextMake->SetLocalScale({scale, scale, 1.0f});
        RectTextMake->SetAnchoredPosition(moneyFirst ? engine::Vector2{0.0f, 12.0f}
                                                     : engine::Vector2{0.0f, 0.0f});
    }
    for (size_t i = 0; i < costs.size(); ++i) {
        // Skips unused entries and money in the first position, even when its amount is 0, so
        // money there never gets a cell. For example, costs of 50 money, 2 of item 7 and an entry
        // with ID -1 give a price of 50 and a single cell for item 7.
        if (costs[i].ID == -1 || (i == 0 && (moneyFirst || costs[0].ID == MoneyID)))
            continue;
        auto* cell = co_await PopupCells::Take<ElementNeedMaterials_Fake>("ElementNeedMaterials_Fake",
                                                                          RectMaterialsGroup.Get());
        // SetData may have run again during the wait. This cell is not in the list yet, so the
        // newer fill cannot return it and it has to be given back here.
        if (generation != generation_) {
            PopupCells::Give(cell);
            co_return;
        }
        cell->GetGameObject().GetTransform().SetLocalScale({0.55f, 0.55f, 0.55f});
        cell->SetData(costs[i].ID, costs[i].Cnt);
        ElementNeedMaterials_Fakes.push_back(cell);
    }
}

void ElementBuildingMake::ShowSelect(int index) {
    // The index is compared with the row's own, so the same call on all rows marks the selected
    // one and clears the mark on the others.
    if (ObjectSelect)
        ObjectSelect->SetActive(index == Index);
}

void ElementBuildingMake::ClickThis() {
    if (popup_ != nullptr)
        popup_->SetupSelect(ProductionID, Index);
}

void ElementBuildingMake::ClickDoMaking() {
    if (popup_ == nullptr || !popup_->Building())
        return;
    const BuildingProductionData* row = TableManager::BuildingProductionTable.GetData(ProductionID);
    // The level is read again at the moment of the tap and not taken from the button state that
    // SetData left behind.
    if (row == nullptr || popup_->Building()->Level() < row->Level)
        return;
    // Collecting comes before the storage and queue checks so that both judge the state after the
    // finished products have been taken out.
    if (!popup_->TempBuildingValueStateData.BuildingMakeStateData.FinishProductList.empty())
        popup_->GetRewardItem();
    if (ItemManager_Fake::IsItemFull(popup_->Building()->MapID, ItemID)) {
        SoundManager::Instance().PlaySound(eSound::SE_Error);
        MessageManager::Error_StorageFull().Forget();
        return;
    }
    if (popup_->IsQueueFull()) {
        SoundManager::Instance().PlaySound(eSound::SE_Error);
        MessageManager::Error_ProductListFull().Forget();
        return;
    }
    // This is only a check; nothing is deducted here. The popup's MakeProduct takes over once the
    // costs are covered.
    if (ItemManager_Fake::IsEnoughItem(NeedItems)) {
        SoundManager::Instance().PlaySound(eSound::SE_Click1);
        popup_->MakeProduct(ProductionID);
        return;
    }
    SoundManager::Instance().PlaySound(eSound::SE_Error);
    // The flow is bound to this row's lifetime because it still reads NeedItems after the shortage
    // popup has opened.
    engine::RunOwned(Lifetime(), [this] { return MakeFlow(); }).Forget();
}

engine::Task<void> ElementBuildingMake::MakeFlow() {
    PopupUI_ItemNotEnough_Fake* shortage =
        co_await UIStation::Instance().CallPopup<PopupUI_ItemNotEnough_Fake>();
    // Built after the wait, from the costs the row holds by then. Money stays in the list, as only
    // entries with ID -1 are left out.
    std::vector<ItemValueStateData> needs;
    for (const ItemValueStateData& need : NeedItems)
        if (need.ID != -1)
            needs.push_back(need);
    // Neither callback captures anything: the shortage popup passes in the map and the items, so a
    // purchase does not depend on this row still existing. The first fills the items the ordinary
    // way, the second through the white gem call.
    shortage->Show(
        needs,
        [](int mapID, std::vector<ItemValueStateData> items) {
            IslandGameAPI::BuildingMakeManager()->FullItem(mapID, items);
        },
        [](int mapID, std::vector<ItemValueStateData> items) {
            IslandGameAPI::BuildingMakeManager()->FullItemWhiteGem(mapID, items);
        });
}

void ElementBuildingMake::Awake() {
    if (ButtonThis)
        clicks_.push_back(ButtonThis->OnClick().Connect([this] { ClickThis(); }, Lifetime()));
    if (ButtonMake)
        clicks_.push_back(ButtonMake->OnClick().Connect([this] { ClickDoMaking(); }, Lifetime()));
}

void ElementBuildingMake::RegisterTemplate() {
    engine::Templates::RegisterUI(CellTemplates::Group, TemplateName, [](engine::GameObject& root) {
        root.GetRectTransform()->SetSizeDelta({1020.0f, 104.0f});
        auto& row = root.AddComponent<ElementBuildingMake>();
        auto& back =
            CellLayout::Box(root, "ImageBack", {0.0f, 0.0f}, {1020.0f, 104.0f}, CellLayout::PlateLight, true);
        auto& tap = root.AddComponent<engine::ui::Button>();
        tap.SetTargetGraphic(&back);
        row.ButtonThis = tap;
        engine::GameObject& select = CellLayout::Node(root, "ObjectSelect", {0.0f, 0.0f}, {1020.0f, 104.0f});
        // The two strips sit flush with the row's edges: the row is 104 high, so its top is at 52,
        // and a strip 6 high centred at 49 covers 46 to 52.
        CellLayout::Box(select, "ImageSelectTop", {0.0f, 49.0f}, {1020.0f, 6.0f}, CellLayout::Gold);
        CellLayout::Box(select, "ImageSelectBottom", {0.0f, -49.0f}, {1020.0f, 6.0f}, CellLayout::Gold);
        row.ObjectSelect = &select;
        row.ElementItemFrame1 = &CellTemplates::ItemFrame1(root, "ElementItemFrame1", {-440.0f, 0.0f}, 92.0f);
        row.TextName = &CellLayout::Label(root, "TextName", {-250.0f, 28.0f}, {260.0f, 44.0f}, 30,
                                          CellLayout::Body, engine::TextAnchor::MiddleLeft);
        row.TextCount = &CellLayout::Label(root, "TextCount", {-250.0f, -24.0f}, {260.0f, 44.0f}, 30,
                                           CellLayout::Gold, engine::TextAnchor::MiddleLeft);
        engine::GameObject& materials =
            CellLayout::Node(root, "RectMaterialsGroup", {40.0f, 0.0f}, {300.0f, 96.0f});
        auto& line = materials.AddComponent<engine::ui::HorizontalLayoutGroup>();
        // The negative spacing pulls neighbouring cells 40 units closer together; the fill also
        // shrinks each cell to 0.55.
        line.SetSpacing(-40.0f);
        line.SetChildAlignment(engine::TextAnchor::MiddleLeft);
        row.RectMaterialsGroup = materials.GetRectTransform();
        engine::GameObject& time = CellLayout::Node(root, "ElementTime", {250.0f, 0.0f}, {160.0f, 44.0f});
        // The node stays inactive until TextTime is assigned, so the time component is never
        // active without its label. The money node below follows the same order.
        time.SetActive(false);
        auto& timeCell = time.AddComponent<::ElementTime>();
        timeCell.TextTime = &CellLayout::Label(time, "TextTime", {0.0f, 0.0f}, {160.0f, 44.0f}, 28);
        time.SetActive(true);
        row.ElementTime = &timeCell;
        auto& make = PopupLayout::TextButton(root, "ButtonMake", {420.0f, 0.0f}, {160.0f, 84.0f},
                                             PopupLayout::ConfirmColor, "");
        // The button is created with an empty caption, and the text comes from the localization
        // entry attached here. If the child is not found, RectTextMake stays unset and the fill
        // skips the caption's layout.
        if (engine::GameObject* caption = make.GetGameObject().FindChild("Text")) {
            auto* text = caption->GetComponent<engine::ui::Text>();
            LocalizedText::Attach(*text, "UI", "Make");
            text->SetFontSize(26);
            row.RectTextMake = caption->GetRectTransform();
        }
        engine::GameObject& money =
            CellLayout::Node(make.GetGameObject(), "ElementMoney", {0.0f, -26.0f}, {150.0f, 36.0f});
        money.SetActive(false);
        auto& moneyCell = money.AddComponent<::ElementMoney>();
        moneyCell.TextMoney =
            &CellLayout::Label(money, "TextMoney", {0.0f, 0.0f}, {150.0f, 36.0f}, 24, CellLayout::Gold);
        money.SetActive(true);
        row.ElementMoney = &moneyCell;
        row.ButtonMake = make;
        engine::GameObject& block = CellLayout::Node(root, "ObjectBlock", {0.0f, 0.0f}, {1020.0f, 104.0f});
        CellLayout::Box(block, "ImageBlock", {0.0f, 0.0f}, {1020.0f, 104.0f}, {0.0f, 0.0f, 0.0f, 0.62f});
        row.TextCondition = &CellLayout::Label(block, "TextCondition", {-80.0f, 0.0f}, {440.0f, 60.0f}, 30,
                                               {1.0f, 0.72f, 0.45f, 1.0f});
        row.ObjectBlock = &block;
    });
}

/*
 * Fills and runs one product row of a crafting workplace. SetData binds the row to a product and
 * its popup, works out price, materials and lock, and starts loading the material cells.
 * ShowSelect sets the make button's state from the popup's current job, so it has to follow
 * SetData and be called again when a job starts or ends. Taps go back to the popup through the two
 * callbacks, and ClickMake checks lock, job, storage and cost at the moment of the press.
 * RegisterTemplate lays out the row and connects its references.
 */
#include "screens/building/ElementWorkPlaceMake.h"

#include <string>
#include <utility>

#include "core/localization/LocalizationManager.h"
#include "core/sound/SoundManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/RunOwned.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "player/items/ItemManager.h"
#include "screens/building/PopupUI_BuildingWorkPlaceBase.h"
#include "screens/building/ProductRows.h"
#include "ui/layout/LocalizedText.h"
#include "ui/popups/PopupLayout.h"
#include "ui/station/UIStation.h"
#include "widgets/MessageManager.h"
#include "widgets/popups/PopupUI_ItemNotEnough.h"
#include "widgets/templates/CellLayout.h"
#include "widgets/templates/CellTemplates.h"

void ElementWorkPlaceMake::SetData(int productID, int index, PopupUI_BuildingWorkPlaceBase& popup,
                                   SelectAction select, MakeAction make) {
    popup_ = &popup;
    ProductID = productID;
    Index = index;
    SelectCallBack = std::move(select);
    MakeCallBack = std::move(make);
    // Emptied before the early return, so a row without a product or building keeps no costs of
    // the product it showed before.
    NeedItems.clear();
    const BuildingProductionData* row = TableManager::BuildingProductionTable.GetData(productID);
    if (row == nullptr || !popup.Building())
        return;
    if (ElementItemFrame1)
        ElementItemFrame1->SetItem(row->Reward_Item_Id);
    if (ElementTime)
        ElementTime->SetData(ProductRows::DurationSeconds(*row));
    // The first pair is the money price when it is money; any other first item gets its cell.
    const std::vector<ItemValueStateData> pairs = ProductRows::CostPairs(*row);
    // Reads the first pair directly, so CostPairs must return at least one; an ID of -1 marks an
    // unused pair. Example: money 50, item 7 twice and an unused pair give a price of 50, two
    // entries in NeedItems and one material cell.
    const bool money = pairs[0].ID == ItemManager::MoneyID;
    // A money cost of 0 shows no price, and the caption moves to the middle of the button.
    const bool priced = money && row->Item1_Count > 0;
    if (ElementMoney)
        ElementMoney->SetData(priced ? row->Item1_Count : 0);
    if (RectTextMake)
        RectTextMake->SetAnchoredPosition(priced ? CaptionOverPrice : engine::Vector2{0.0f, 0.0f});
    // Money is listed here as well, so ClickMake can test price and materials in a single call,
    // though it gets no cell among the materials.
    NeedItems.push_back(pairs[0]);
    std::vector<ItemValueStateData> cells;
    if (!money && pairs[0].ID != -1)
        cells.push_back(pairs[0]);
    for (size_t i = 1; i < pairs.size(); ++i) {
        if (pairs[i].ID == -1)
            continue;
        NeedItems.push_back(pairs[i]);
        cells.push_back(pairs[i]);
    }
    // Rows can be given another product while cells are still loading. The raised number marks any
    // earlier fill as outdated.
    const int generation = ++generation_;
    engine::RunOwned(Lifetime(), [this, cells, generation] {
        return CloneElementNeedMaterials(cells, generation);
    }).Forget();
    // Depends on popup_ and ProductID set above. The row pointer is known to be valid here, and so
    // is the building that the condition text names.
    const bool locked = IsLocked();
    if (ObjectBlock)
        ObjectBlock->SetActive(locked);
    // The lock's condition stands where the materials are; they show once the product opens.
    if (RectNeedMaterialGroup)
        RectNeedMaterialGroup->GetGameObject().SetActive(!locked);
    if (TextCondition)
        TextCondition->SetText(locked ? LocalizationManager::GetTranslation(
                                            LocalizationTable::UI, "ConditionBuildingLevel",
                                            {popup.Building()->Name(), std::to_string(row->Level)})
                                      : std::string());
}

// Anything missing counts as locked, so a row that was never filled can't start a job. A product
// of level 3 is locked in a level 2 building and opens at exactly level 3.
bool ElementWorkPlaceMake::IsLocked() const {
    const BuildingProductionData* row = TableManager::BuildingProductionTable.GetData(ProductID);
    return popup_ == nullptr || !popup_->Building() || row == nullptr ||
           popup_->Building()->Level() < row->Level;
}

engine::Task<void> ElementWorkPlaceMake::CloneElementNeedMaterials(std::vector<ItemValueStateData> cells,
                                                                   int generation) {
    // The predicate turns false as soon as a later SetData has raised generation_, which tells the
    // refill that its cells are no longer wanted.
    co_await ElementNeedMaterials::Refill(ElementNeedMaterialses, std::move(cells),
                                          RectNeedMaterialGroup.Get(), 0.55f,
                                          [this, generation] { return generation == generation_; });
}

void ElementWorkPlaceMake::ShowSelect(bool show) {
    if (ObjectSelect)
        ObjectSelect->SetActive(show);
    // The popup has a single job, so its product decides every row's button. Job is read only
    // while something runs.
    const bool running = popup_ != nullptr && popup_->IsRunning();
    const bool mine = running && popup_->Job().ProductID == ProductID;
    bool shown = true;
    bool pressable = true;
    bool covered = false;
    bool tip = false;
    // The lock comes first: a locked row keeps its button visible but dead and gets neither cover
    // nor tip, whatever is being made. Next comes the row's own job, then a job of another
    // product. With no job, an open row keeps the defaults and can be pressed.
    if (IsLocked()) {
        pressable = false;
    } else if (mine) {
        shown = false;
        pressable = false;
        tip = true;
    } else if (running) {
        pressable = false;
        covered = true;
    }
    if (ButtonMake) {
        ButtonMake->GetGameObject().SetActive(shown);
        ButtonMake->SetInteractable(pressable);
    }
    if (ObjectBlockMake)
        ObjectBlockMake->SetActive(covered);
    if (TipMaking)
        TipMaking->SetActive(tip);
}

void ElementWorkPlaceMake::ClickThis() {
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    // Called through a copy, because the action may lead to SetData replacing SelectCallBack
    // during the call.
    if (SelectAction select = SelectCallBack)
        select(ProductID, Index);
}

void ElementWorkPlaceMake::ClickMake() {
    // Repeats the conditions behind the button's look, which may be older than the job, and also
    // refuses while the popup reports Calling.
    if (popup_ == nullptr || !popup_->Building() || IsLocked() || popup_->IsRunning() || popup_->Calling())
        return;
    const BuildingProductionData* row = TableManager::BuildingProductionTable.GetData(ProductID);
    const int mapID = popup_->Building()->MapID;
    if (row == nullptr)
        return;
    // Storage is tested before the cost, so with a full storage the player gets that message even
    // if materials are short too.
    if (ItemManager::IsItemFull(mapID, row->Reward_Item_Id)) {
        SoundManager::Instance().PlaySound(eSound::SE_Error);
        MessageManager::Error_StorageFull().Forget();
        return;
    }
    if (ItemManager::IsEnoughItem(mapID, NeedItems)) {
        SoundManager::Instance().PlaySound(eSound::SE_Click1);
        // Making also selects the row. The make action is called first and the selection follows,
        // each from a copy of its callback.
        if (MakeAction make = MakeCallBack)
            make(ProductID);
        if (SelectAction select = SelectCallBack)
            select(ProductID, Index);
        return;
    }
    SoundManager::Instance().PlaySound(eSound::SE_Error);
    // The needs are copied into the task, as NeedItems may be refilled for another product before
    // the dialog has opened.
    engine::RunOwned(Lifetime(), [needs = NeedItems]() -> engine::Task<void> {
        PopupUI_ItemNotEnough* shortage = co_await UIStation::Instance().CallPopup<PopupUI_ItemNotEnough>();
        shortage->Show(needs, true, nullptr);
    }).Forget();
}

// Clicks are connected once here and not in SetData, so refilling the row doesn't make one tap
// count twice.
void ElementWorkPlaceMake::Awake() {
    if (ButtonThis)
        clicks_.push_back(ButtonThis->OnClick().Connect([this] { ClickThis(); }, Lifetime()));
    if (ButtonMake)
        clicks_.push_back(ButtonMake->OnClick().Connect([this] { ClickMake(); }, Lifetime()));
}

void ElementWorkPlaceMake::RegisterTemplate() {
    engine::Templates::RegisterUI(CellTemplates::Group, TemplateName, [](engine::GameObject& root) {
        root.GetRectTransform()->SetSizeDelta({980.0f, 112.0f});
        auto& row = root.AddComponent<ElementWorkPlaceMake>();
        auto& back =
            CellLayout::Box(root, "ImageBack", {0.0f, 0.0f}, {980.0f, 112.0f}, CellLayout::PlateLight, true);
        auto& tap = root.AddComponent<engine::ui::Button>();
        tap.SetTargetGraphic(&back);
        row.ButtonThis = tap;
        engine::GameObject& select = CellLayout::Node(root, "ObjectSelect", {0.0f, 0.0f}, {980.0f, 112.0f});
        // The two gold lines are 6 high and centred at 53 and -53, so their outer edges meet the
        // row's edges at 56 and -56. A new row height means moving them.
        CellLayout::Box(select, "ImageSelectTop", {0.0f, 53.0f}, {980.0f, 6.0f}, CellLayout::Gold);
        CellLayout::Box(select, "ImageSelectBottom", {0.0f, -53.0f}, {980.0f, 6.0f}, CellLayout::Gold);
        row.ObjectSelect = &select;
        row.ElementItemFrame1 = &CellTemplates::ItemFrame1(root, "ElementItemFrame1", {-420.0f, 0.0f}, 96.0f);
        engine::GameObject& time = CellLayout::Node(root, "ElementTime", {-240.0f, 0.0f}, {180.0f, 44.0f});
        // Switched off while the cell is added and switched on once its text is set, so the cell
        // doesn't wake without it. The money cell below is built in the same order.
        time.SetActive(false);
        auto& timeCell = time.AddComponent<::ElementTime>();
        timeCell.TextTime = &CellLayout::Label(time, "TextTime", {0.0f, 0.0f}, {180.0f, 44.0f}, 28);
        time.SetActive(true);
        row.ElementTime = &timeCell;
        engine::GameObject& materials =
            CellLayout::Node(root, "RectNeedMaterialGroup", {40.0f, 0.0f}, {300.0f, 110.0f});
        auto& line = materials.AddComponent<engine::ui::HorizontalLayoutGroup>();
        // Negative spacing places neighbouring cells 40 units closer than their layout widths.
        line.SetSpacing(-40.0f);
        line.SetChildAlignment(engine::TextAnchor::MiddleLeft);
        row.RectNeedMaterialGroup = materials.GetRectTransform();
        auto& make = PopupLayout::TextButton(root, "ButtonMake", {390.0f, 0.0f}, {170.0f, 90.0f},
                                             PopupLayout::ConfirmColor, "");
        // The caption is found by its child name "Text". If it isn't found, RectTextMake stays
        // empty and SetData skips moving it.
        if (engine::GameObject* caption = make.GetGameObject().FindChild("Text")) {
            auto* text = caption->GetComponent<engine::ui::Text>();
            LocalizedText::Attach(*text, "UI", "Make");
            text->SetFontSize(26);
            caption->GetRectTransform()->SetAnchoredPosition(CaptionOverPrice);
            row.RectTextMake = caption->GetRectTransform();
        }
        engine::GameObject& money =
            CellLayout::Node(make.GetGameObject(), "ElementMoney", {0.0f, -24.0f}, {160.0f, 36.0f});
        money.SetActive(false);
        auto& moneyCell = money.AddComponent<::ElementMoney>();
        moneyCell.TextMoney =
            &CellLayout::Label(money, "TextMoney", {0.0f, 0.0f}, {160.0f, 36.0f}, 24, CellLayout::Gold);
        money.SetActive(true);
        row.ElementMoney = &moneyCell;
        row.ButtonMake = make;
        // Cover and tip share the make button's place and size, since ShowSelect lays one over it
        // or puts the other in its stead. Move or resize all three together.
        engine::GameObject& cover =
            CellLayout::Node(root, "ObjectBlockMake", {390.0f, 0.0f}, {170.0f, 90.0f});
        CellLayout::Box(cover, "ImageCover", {0.0f, 0.0f}, {170.0f, 90.0f}, {0.0f, 0.0f, 0.0f, 0.55f});
        row.ObjectBlockMake = &cover;
        engine::GameObject& tip = CellLayout::Node(root, "TipMaking", {390.0f, 0.0f}, {170.0f, 90.0f});
        CellLayout::Box(tip, "ImageTip", {0.0f, 0.0f}, {170.0f, 90.0f}, {0.76f, 0.44f, 0.10f, 0.95f});
        LocalizedText::Attach(CellLayout::Label(tip, "TextTip", {0.0f, 0.0f}, {170.0f, 90.0f}, 26), "UI",
                              "Making");
        row.TipMaking = &tip;
        engine::GameObject& block = CellLayout::Node(root, "ObjectBlock", {0.0f, 0.0f}, {980.0f, 112.0f});
        CellLayout::Box(block, "ImageBlock", {0.0f, 0.0f}, {980.0f, 112.0f}, {0.0f, 0.0f, 0.0f, 0.62f});
        row.TextCondition = &CellLayout::Label(block, "TextCondition", {60.0f, 0.0f}, {420.0f, 60.0f}, 30,
                                               {1.0f, 0.72f, 0.45f, 1.0f});
        row.ObjectBlock = &block;
    });
}

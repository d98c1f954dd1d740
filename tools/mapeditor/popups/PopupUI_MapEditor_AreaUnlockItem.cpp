/*
 * Edits the NeedItems list of an area. The popup creates one row per entry of the item table
 * during Init, and each Show merely points those rows at an area id. Clicking a row adds or
 * removes its item, and the row's number field sets the count. Both edits change a copy of the
 * AreaSetting, store it and then have the popup refresh its rows from the store. A row needs its
 * item from SetData before RefreshData can tell whether the area needs it.
 */
#include "tools/mapeditor/popups/PopupUI_MapEditor_AreaUnlockItem.h"

#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "core/pool/PoolSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/RunOwned.h"
#include "tools/mapeditor/panels/PanelLayout.h"
#include "tools/mapeditor/popups/PopupUI_MapEditor_Tips.h"
#include "tools/mapeditor/store/MapDataEditorSystem.h"
#include "tools/mapeditor/store/MapEditorParse.h"
#include "tools/mapeditor/store/MapEditorTables.h"
#include "tools/mapeditor/store/MapEditorTexts.h"
#include "tools/mapeditor/view/ItemIcons.h"
#include "ui/station/UIStation.h"
#include "widgets/screen/ScreenLayout.h"

namespace {

// Serves as both the row template's size and the grid's cell size, so the two agree. Four columns
// take 4 * 250 + 3 * 8 = 1024 units, which fits the list's width of 1080.
constexpr engine::Vector2 RowSize{250.0f, 150.0f};

}  // namespace

// Looked up by id on each call, so no pointer is kept while the store changes; null when the
// document holds no such area.
AreaSetting* Element_MapEdit_AreaUnlockItem::Area() const {
    return MapDataEditorSystem::Find<AreaSetting>(AreaID);
}

void Element_MapEdit_AreaUnlockItem::SetItemID(int id) {
    itemID_ = id;
    if (!TextItemID)
        return;
    // An id without a table row still shows its number, with an empty second line.
    const ItemData* row = MapEditorTables::Items().GetData(id);
    TextItemID->SetText(std::to_string(id) + "\n" +
                        (row != nullptr
                             ? LocalizationManager::GetTranslation(LocalizationTable::Item, row->Localname)
                             : std::string()));
}

void Element_MapEdit_AreaUnlockItem::SetData(PopupUI_MapEditor_AreaUnlockItem& popup, int itemID) {
    Popup = &popup;
    SetItemID(itemID);
    // The task captures the icon reference and not the row, and tests it after the wait because
    // the icon may be destroyed while the sprite loads. Without a sprite the icon is left as it
    // was.
    engine::ObjRef<engine::ui::Image> icon = ImageIcon;
    engine::RunOwned(Lifetime(), [icon, itemID]() -> engine::Task<void> {
        std::shared_ptr<const engine::Sprite> sprite = co_await ItemIcons::Load(itemID);
        if (icon && sprite) {
            icon->SetSprite(sprite);
            // White removes the template's grey tint, which would otherwise darken the sprite.
            icon->SetColor(engine::Color::White());
        }
    }).Forget();
}

// Position of this row's item in the area's needs, or -1 both when the item is not needed and when
// there is no area.
int Element_MapEdit_AreaUnlockItem::ItemIndex() const {
    const AreaSetting* area = Area();
    if (area == nullptr)
        return -1;
    for (size_t i = 0; i < area->NeedItems.size(); ++i) {
        if (area->NeedItems[i].ID == itemID_)
            return static_cast<int>(i);
    }
    return -1;
}

void Element_MapEdit_AreaUnlockItem::RefreshData(int areaID) {
    AreaID = areaID;
    const int index = ItemIndex();
    // An index other than -1 also proves that the area exists, which is what lets the count below
    // dereference Area().
    isSet_ = index != -1;
    if (ImageThis)
        ImageThis->SetColor(isSet_ ? Needed : NotNeeded);
    if (engine::ui::InputField* count = InputFieldCount.Get()) {
        count->GetGameObject().SetActive(isSet_);
        // Typing in the field triggers a refresh on every change, so a focused field is left alone
        // to keep the text being typed.
        if (!count->IsFocused())
            count->SetTextWithoutNotify(
                isSet_ ? std::to_string(Area()->NeedItems[static_cast<size_t>(index)].Cnt) : "0");
    }
}

void Element_MapEdit_AreaUnlockItem::ClickThis() {
    AreaSetting* area = Area();
    if (area == nullptr)
        return;
    AreaSetting changed = *area;
    const int index = ItemIndex();
    // Acts only when the state the row shows agrees with the store. If the item was removed
    // elsewhere while the row still shows it as needed, the click stores nothing and the refresh
    // below corrects the row. An added item starts with a count of 0.
    if (isSet_ && index != -1)
        changed.NeedItems.erase(changed.NeedItems.begin() + index);
    else if (!isSet_ && index == -1)
        changed.NeedItems.emplace_back(itemID_, 0);
    if (changed.NeedItems != area->NeedItems)
        MapDataEditorSystem::Set_AreaSettings(AreaID, changed);
    if (Popup)
        Popup->RefreshData();
}

void Element_MapEdit_AreaUnlockItem::OnCountChange(const std::string& text) {
    AreaSetting* area = Area();
    const int index = ItemIndex();
    if (area == nullptr || index == -1)
        return;
    const std::optional<int> count = MapEditorParse::Int(text);
    // "12" stores 12; "abc" and "-3" both store 0, each with its own tip.
    int stored = count.value_or(0);
    if (!count || *count < 0) {
        // Whole numbers of 0 or more only: anything else is a need of 0.
        stored = 0;
        // Written here because RefreshData skips the focused field, and without notifying so that
        // this handler does not run again.
        if (InputFieldCount)
            InputFieldCount->SetTextWithoutNotify("0");
        PopupUI_MapEditor_Tips::ShowTips(
            MapEditorTexts::Get(!count ? "Tip_NeedCountFormat" : "Tip_NeedCountNegative"));
    }
    AreaSetting changed = *area;
    changed.NeedItems[static_cast<size_t>(index)].Cnt = stored;
    MapDataEditorSystem::Set_AreaSettings(AreaID, changed);
    if (Popup)
        Popup->RefreshData();
}

void Element_MapEdit_AreaUnlockItem::Awake() {
    if (ButtonThis)
        connections_.emplace_back(ButtonThis->OnClick().Connect([this] { ClickThis(); }, Lifetime()));
    if (InputFieldCount)
        connections_.emplace_back(InputFieldCount->OnValueChanged().Connect(
            [this](const std::string& text) { OnCountChange(text); }, Lifetime()));
}

void Element_MapEdit_AreaUnlockItem::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::ElementUI)), TemplateName, [](engine::GameObject& root) {
            root.GetRectTransform()->SetSizeDelta(RowSize);
            auto& back = root.AddComponent<engine::ui::Image>();
            back.SetColor(NotNeeded);
            auto& button = root.AddComponent<engine::ui::Button>();
            button.SetTargetGraphic(&back);
            // The plate is 14 units smaller than the row each way, 236 by 136, so a 7-unit rim of
            // the backing stays visible. RefreshData colours that rim to show whether the item is
            // needed.
            ScreenLayout::Box(root, "ImagePlate", {0.0f, 0.0f}, RowSize - engine::Vector2{14.0f, 14.0f},
                              {0.10f, 0.13f, 0.20f, 0.92f});
            auto& icon = ScreenLayout::Box(root, "ImageIcon", {-78.0f, 22.0f}, {72.0f, 72.0f},
                                           {0.6f, 0.6f, 0.6f, 1.0f});
            auto& text = ScreenLayout::Label(root, "TextItemID", {40.0f, 22.0f}, {150.0f, 90.0f}, 20,
                                             ScreenLayout::Body, engine::TextAnchor::MiddleLeft);
            auto& count = PanelLayout::InputField(root, "InputFieldCount", {0.0f, -46.0f}, {200.0f, 40.0f});
            // Nine characters allow at most 999999999, which fits a 32-bit int.
            count.SetCharacterLimit(9);
            auto& row = root.AddComponent<Element_MapEdit_AreaUnlockItem>();
            row.TextItemID = text;
            row.ImageIcon = icon;
            row.ImageThis = back;
            row.ButtonThis = button;
            row.InputFieldCount = count;
            // Hidden at first, matching the NotNeeded colour; RefreshData shows it once the item
            // is needed.
            count.GetGameObject().SetActive(false);
        });
}

engine::Task<void> PopupUI_MapEditor_AreaUnlockItem::Init(UIStation& station) {
    co_await PopupUIBase::Init(station);
    // Rows are awaited one after another, so they are added in the table's order.
    for (int id : MapEditorTables::Items().ListID())
        co_await CloneElement_MapEdit_AreaSearchPoint(id);
}

engine::Task<Element_MapEdit_AreaUnlockItem*>
PopupUI_MapEditor_AreaUnlockItem::CloneElement_MapEdit_AreaSearchPoint(int itemID) {
    TemplateCloneOption option;
    engine::ui::ScrollRect* scroll = ScrollRectAreaUnlockItem.Get();
    // Without a scroll content the row is still created, with the option's default parent.
    if (scroll != nullptr && scroll->Content() != nullptr)
        option.Parent = &scroll->Content()->GetGameObject().GetTransform();
    auto* row = co_await PoolSystem::Get<Element_MapEdit_AreaUnlockItem>(
        eBundle::ElementUI, Element_MapEdit_AreaUnlockItem::TemplateName, option);
    row->SetData(*this, itemID);
    Element_MapEdit_AreaUnlockItems.push_back(row);
    co_return row;
}

void PopupUI_MapEditor_AreaUnlockItem::Show(int areaID) {
    PopupUIBase::Show();
    // Set before the refresh, which hands this id to the rows.
    AreaID = areaID;
    RefreshData();
}

void PopupUI_MapEditor_AreaUnlockItem::RefreshData() {
    for (engine::ObjRef<Element_MapEdit_AreaUnlockItem>& row : Element_MapEdit_AreaUnlockItems) {
        // A row that has been destroyed is skipped.
        if (row)
            row->RefreshData(AreaID);
    }
}

void PopupUI_MapEditor_AreaUnlockItem::ClickX() {
    Hide();
}

void PopupUI_MapEditor_AreaUnlockItem::Open(int areaID) {
    UIStation* station = UIStation::ExistingInstance();
    if (station == nullptr)
        return;
    // Open returns without waiting for the popup. The task belongs to the station's lifetime, as
    // it uses the station pointer, and carries the area by id: if that area is gone by the time
    // the popup shows, the rows simply appear as not needed.
    engine::RunOwned(station->Lifetime(), [station, areaID]() -> engine::Task<void> {
        PopupUI_MapEditor_AreaUnlockItem* popup =
            co_await station->CallPopup<PopupUI_MapEditor_AreaUnlockItem>();
        popup->Show(areaID);
    }).Forget();
}

void PopupUI_MapEditor_AreaUnlockItem::Awake() {
    if (ButtonX)
        clickX_ = ButtonX->OnClick().Connect([this] { ClickX(); }, Lifetime());
}

void PopupUI_MapEditor_AreaUnlockItem::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), TemplateName, [](engine::GameObject& root) {
            engine::ui::Button* close = nullptr;
            const engine::Vector2 size{1140.0f, 820.0f};
            engine::GameObject& group = PanelLayout::PopupFrame(root, size, "UnlockItemsTitle", &close);
            // The list is 1080 by 680 inside the 1140 by 820 frame, moved down 30 units to leave
            // room for the title.
            auto& scroll = PanelLayout::ScrollGrid(group, "ScrollRectAreaUnlockItem", {0.0f, -30.0f},
                                                   {size.x - 60.0f, size.y - 140.0f}, 4, RowSize);
            auto& popup = root.AddComponent<PopupUI_MapEditor_AreaUnlockItem>();
            popup.ScrollRectAreaUnlockItem = scroll;
            popup.ButtonX = *close;
        });
}

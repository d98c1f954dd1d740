/*
 * Edits which search points are in a hunting area's pool and the count each one has there. Init
 * makes two rows per search point, a pool row with count and percentage and a candidate row with
 * an add button; Show binds a hunting area, and a refresh shows at most one row of each pair.
 * Adding, removing and typing a count work alike: look the record up again, change a copy, store
 * it and have the popup refresh its rows. The popup works out the total once per refresh and hands
 * it to the pool rows for their percentages.
 */
#include "tools/mapeditor/popups/PopupUI_MapEditor_HuntAreaPool.h"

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
#include "tools/mapeditor/store/PoolShare.h"
#include "ui/station/UIStation.h"
#include "widgets/screen/ScreenLayout.h"

namespace {

constexpr engine::Vector2 RowSize{470.0f, 56.0f};

template <typename Row>
engine::Task<Row*> TakeRow(engine::ui::ScrollRect* scroll) {
    TemplateCloneOption option;
    if (scroll != nullptr && scroll->Content() != nullptr)
        option.Parent = &scroll->Content()->GetGameObject().GetTransform();
    Row* row = co_await PoolSystem::Get<Row>(eBundle::ElementUI, Row::TemplateName, option);
    co_return row;
}

void StoreHunt(int id, const HuntAreaSetting& hunt) {
    MapDataEditorSystem::Set_HuntAreaSettings(id, hunt);
}

}  // namespace

// Looks the record up on each call instead of holding a pointer, so a record that has left the
// store shows up as null. HuntAreaID must already be set.
HuntAreaSetting* HuntAreaPoolRow::Hunt() const {
    return MapDataEditorSystem::Find<HuntAreaSetting>(HuntAreaID);
}

bool HuntAreaPoolRow::InPool() const {
    const HuntAreaSetting* hunt = Hunt();
    return hunt != nullptr && hunt->AreaSearchPointDatas.Contains(SearchPointID);
}

// A search point that the table does not hold still gets a label: for 12 it is the number and a
// space, with no name after it.
void HuntAreaPoolRow::SetData(int searchPointID, PopupUI_MapEditor_HuntAreaPool& popup) {
    Popup = &popup;
    SearchPointID = searchPointID;
    const SearchPointData* row = MapEditorTables::SearchPoints().GetData(searchPointID);
    if (TextIDName)
        TextIDName->SetText(std::to_string(searchPointID) + " " +
                            (row != nullptr
                                 ? LocalizationManager::GetTranslation("SearchPoint", row->Localname)
                                 : std::string()));
}

void Element_MapEdit_HuntAreaPool::RefreshData(int huntAreaID, long long total) {
    // Comes first because Hunt() searches by this ID.
    HuntAreaID = huntAreaID;
    const HuntAreaSetting* hunt = Hunt();
    const AreaSearchPointData* entry =
        hunt != nullptr ? hunt->AreaSearchPointDatas.Find(SearchPointID) : nullptr;
    GetGameObject().SetActive(entry != nullptr);
    if (entry == nullptr)
        return;
    // While the user types, each accepted change leads back here through the popup's refresh; a
    // focused field is left alone so that its text is not rewritten under the caret. Writing
    // without notify keeps a refresh from calling OnCountChange.
    if (InputFieldPoolCount && !InputFieldPoolCount->IsFocused())
        InputFieldPoolCount->SetTextWithoutNotify(std::to_string(entry->InPoolCount1));
    if (TextPercent)
        TextPercent->SetText(PoolShare::Percent(entry->InPoolCount1, total) + "%");
}

void Element_MapEdit_HuntAreaPool::ClickRemove() {
    HuntAreaSetting* hunt = Hunt();
    if (hunt == nullptr || !hunt->AreaSearchPointDatas.Contains(SearchPointID))
        return;
    // Removing drops the entry along with its count, so adding the search point again starts at 0.
    HuntAreaSetting changed = *hunt;
    changed.AreaSearchPointDatas.Remove(SearchPointID);
    StoreHunt(HuntAreaID, changed);
    if (Popup)
        Popup->RefreshData();
}

// Runs on each change of the field's text, not just when editing ends, so an accepted count is
// stored at once.
void Element_MapEdit_HuntAreaPool::OnCountChange(const std::string& text) {
    HuntAreaSetting* hunt = Hunt();
    if (hunt == nullptr || !hunt->AreaSearchPointDatas.Contains(SearchPointID))
        return;
    const std::optional<int> count = MapEditorParse::Int(text);
    // Text that does not parse leaves the stored count alone and stays in the field for the user
    // to finish, unlike a negative number, which is overwritten.
    if (!count) {
        PopupUI_MapEditor_Tips::ShowTips(MapEditorTexts::Get("Tip_PoolCountFormat"));
        return;
    }
    if (*count < 0) {
        // A negative weight has no meaning in a draw: refused, the stored count stays.
        PopupUI_MapEditor_Tips::ShowTips(MapEditorTexts::Get("Tip_PoolCountNegative"));
        // With 5 stored and -3 typed, the field goes back to 5; no notification is sent, so the
        // reset does not come back as a new change. Find has an entry here because Contains was
        // checked at the top.
        if (InputFieldPoolCount)
            InputFieldPoolCount->SetTextWithoutNotify(
                std::to_string(hunt->AreaSearchPointDatas.Find(SearchPointID)->InPoolCount1));
        return;
    }
    HuntAreaSetting changed = *hunt;
    changed.AreaSearchPointDatas.Find(SearchPointID)->InPoolCount1 = *count;
    StoreHunt(HuntAreaID, changed);
    // Refreshes the whole popup, not just this row, because one count can change the total that
    // the other percentages are based on.
    if (Popup)
        Popup->RefreshData();
}

void Element_MapEdit_HuntAreaPool::Awake() {
    if (ButtonRemove)
        connections_.emplace_back(ButtonRemove->OnClick().Connect([this] { ClickRemove(); }, Lifetime()));
    if (InputFieldPoolCount)
        connections_.emplace_back(InputFieldPoolCount->OnValueChanged().Connect(
            [this](const std::string& text) { OnCountChange(text); }, Lifetime()));
}

void Element_MapEdit_HuntAreaList::RefreshData(int huntAreaID) {
    HuntAreaID = huntAreaID;
    // Needs a record as well as a missing entry: without the first test, InPool() would be false
    // for an unknown hunting area and the candidates would all show.
    GetGameObject().SetActive(Hunt() != nullptr && !InPool());
}

void Element_MapEdit_HuntAreaList::ClickAdd() {
    HuntAreaSetting* hunt = Hunt();
    // The Contains test also protects an existing count, which the new entry with 0 could
    // otherwise replace.
    if (hunt == nullptr || hunt->AreaSearchPointDatas.Contains(SearchPointID))
        return;
    HuntAreaSetting changed = *hunt;
    AreaSearchPointData entry;
    entry.ID = SearchPointID;
    entry.InPoolCount1 = 0;
    changed.AreaSearchPointDatas.Set(SearchPointID, entry);
    StoreHunt(HuntAreaID, changed);
    if (Popup)
        Popup->RefreshData();
}

void Element_MapEdit_HuntAreaList::Awake() {
    if (ButtonAdd)
        connections_.emplace_back(ButtonAdd->OnClick().Connect([this] { ClickAdd(); }, Lifetime()));
}

void Element_MapEdit_HuntAreaPool::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::ElementUI)), TemplateName, [](engine::GameObject& root) {
            root.GetRectTransform()->SetSizeDelta(RowSize);
            ScreenLayout::Box(root, "ImageBack", {0.0f, 0.0f}, RowSize, {0.14f, 0.18f, 0.28f, 0.95f});
            auto& row = root.AddComponent<Element_MapEdit_HuntAreaPool>();
            row.TextIDName = ScreenLayout::Label(root, "TextIDName", {-110.0f, 0.0f}, {240.0f, 50.0f}, 20,
                                                 ScreenLayout::Body, engine::TextAnchor::MiddleLeft);
            row.InputFieldPoolCount =
                PanelLayout::InputField(root, "InputFieldPoolCount", {65.0f, 0.0f}, {90.0f, 42.0f});
            // Nine characters allow at most 999999999, which fits a 32-bit int; ten digits could
            // exceed its limit of 2147483647.
            row.InputFieldPoolCount->SetCharacterLimit(9);
            row.TextPercent = ScreenLayout::Label(root, "TextPercent", {160.0f, 0.0f}, {100.0f, 50.0f}, 20,
                                                  ScreenLayout::Title);
            row.ButtonRemove = PanelLayout::Button(root, "ButtonRemove", {212.0f, 0.0f}, {40.0f, 40.0f},
                                                   PanelLayout::Danger, "Minus");
        });
}

void Element_MapEdit_HuntAreaList::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::ElementUI)), TemplateName, [](engine::GameObject& root) {
            root.GetRectTransform()->SetSizeDelta(RowSize);
            ScreenLayout::Box(root, "ImageBack", {0.0f, 0.0f}, RowSize, {0.12f, 0.15f, 0.22f, 0.95f});
            auto& row = root.AddComponent<Element_MapEdit_HuntAreaList>();
            row.TextIDName = ScreenLayout::Label(root, "TextIDName", {-30.0f, 0.0f}, {390.0f, 50.0f}, 20,
                                                 ScreenLayout::Body, engine::TextAnchor::MiddleLeft);
            row.ButtonAdd = PanelLayout::Button(root, "ButtonAdd", {212.0f, 0.0f}, {40.0f, 40.0f},
                                                PanelLayout::Confirm, "Plus");
        });
}

engine::Task<void> PopupUI_MapEditor_HuntAreaPool::Init(UIStation& station) {
    co_await PopupUIBase::Init(station);
    // Every search point gets both rows up front, so later adding and removing only switches rows
    // on and off, and each list keeps the table's order.
    for (int id : MapEditorTables::SearchPoints().ListID()) {
        auto* pool = co_await TakeRow<Element_MapEdit_HuntAreaPool>(ScrollViewPool.Get());
        pool->SetData(id, *this);
        Element_MapEdit_HuntAreaPools.push_back(pool);
        auto* candidate = co_await TakeRow<Element_MapEdit_HuntAreaList>(ScrollViewList.Get());
        candidate->SetData(id, *this);
        Element_MapEdit_HuntAreaLists.push_back(candidate);
    }
}

void PopupUI_MapEditor_HuntAreaPool::Show(int huntAreaID) {
    PopupUIBase::Show();
    HuntAreaID = huntAreaID;
    RefreshData();
}

void PopupUI_MapEditor_HuntAreaPool::RefreshData() {
    const HuntAreaSetting* hunt = MapDataEditorSystem::Find<HuntAreaSetting>(HuntAreaID);
    // A long long leaves room for a total above the int range: three counts of 999999999 already
    // make 2999999997. With no record the total is 0 and the rows hide themselves.
    const long long total = hunt != nullptr ? PoolShare::Total(*hunt) : 0;
    if (TextTotalCount)
        TextTotalCount->SetText(MapEditorTexts::Get("PoolTotal", {std::to_string(total)}));
    for (engine::ObjRef<Element_MapEdit_HuntAreaPool>& row : Element_MapEdit_HuntAreaPools) {
        if (row)
            row->RefreshData(HuntAreaID, total);
    }
    for (engine::ObjRef<Element_MapEdit_HuntAreaList>& row : Element_MapEdit_HuntAreaLists) {
        if (row)
            row->RefreshData(HuntAreaID);
    }
}

void PopupUI_MapEditor_HuntAreaPool::Open(int huntAreaID) {
    UIStation* station = UIStation::ExistingInstance();
    if (station == nullptr)
        return;
    // The popup arrives asynchronously, so the task is tied to the lifetime of the station it
    // uses, and Show runs once the popup is there.
    engine::RunOwned(station->Lifetime(), [station, huntAreaID]() -> engine::Task<void> {
        PopupUI_MapEditor_HuntAreaPool* popup = co_await station->CallPopup<PopupUI_MapEditor_HuntAreaPool>();
        popup->Show(huntAreaID);
    }).Forget();
}

void PopupUI_MapEditor_HuntAreaPool::Awake() {
    if (ButtonX)
        clickX_ = ButtonX->OnClick().Connect([this] { Hide(); }, Lifetime());
}

void PopupUI_MapEditor_HuntAreaPool::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), TemplateName, [](engine::GameObject& root) {
            engine::ui::Button* close = nullptr;
            const engine::Vector2 size{1100.0f, 820.0f};
            engine::GameObject& group = PanelLayout::PopupFrame(root, size, "SearchPointPoolTitle", &close);
            auto& popup = root.AddComponent<PopupUI_MapEditor_HuntAreaPool>();
            PanelLayout::Label(group, "TextPoolTitle", {-260.0f, 300.0f}, {480.0f, 40.0f}, "PoolInPool",
                               true);
            PanelLayout::Label(group, "TextListTitle", {260.0f, 300.0f}, {480.0f, 40.0f}, "PoolCandidates",
                               true);
            popup.ScrollViewPool = PanelLayout::ScrollGrid(group, "ScrollViewPool", {-260.0f, -50.0f},
                                                           {500.0f, 620.0f}, 1, RowSize);
            popup.ScrollViewList = PanelLayout::ScrollGrid(group, "ScrollViewList", {260.0f, -50.0f},
                                                           {500.0f, 620.0f}, 1, RowSize);
            // Taking positions as centres, the pool list spans -360 to 260 vertically and this
            // label -405 to -365, so it sits just below the list and inside the frame's lower edge
            // at -410.
            popup.TextTotalCount = ScreenLayout::Label(group, "TextTotalCount", {-260.0f, -385.0f},
                                                       {480.0f, 40.0f}, 26, ScreenLayout::Title);
            popup.ButtonX = *close;
        });
}

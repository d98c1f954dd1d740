/*
 * Lets the user choose which option events a record holds, with shared popup logic and two
 * concrete popups, one for hunting areas and one for areas. Init takes a member row and a
 * candidate row for each event, Show binds a record ID, and RefreshData has each row decide its
 * own visibility from the stored list. A click copies that list, edits the copy, writes it back
 * through the popup's Store and refreshes the rows. No row keeps the list: it is looked up again
 * by ID in MapDataEditorSystem each time.
 */
#include "tools/mapeditor/popups/PopupUI_MapEditor_ChooseEventPool.h"

#include <algorithm>

#include "core/assets/eBundle.h"
#include "core/pool/PoolSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/RunOwned.h"
#include "tools/mapeditor/panels/PanelLayout.h"
#include "tools/mapeditor/store/MapDataEditorSystem.h"
#include "tools/mapeditor/store/MapEditorTables.h"
#include "ui/station/UIStation.h"
#include "widgets/screen/ScreenLayout.h"

namespace {

constexpr engine::Vector2 RowSize{470.0f, 52.0f};

// Asks the pool for the concrete row type and returns it as the base, so that ChooseEventPopup can
// handle every kind of row alike.
template <typename Row>
engine::Task<ChooseEventRow*> TakeRow(TemplateCloneOption option) {
    Row* row = co_await PoolSystem::Get<Row>(eBundle::ElementUI, Row::TemplateName, std::move(option));
    co_return row;
}

// Builds the template of all four row types. The new component's Member() picks the remove or the
// add button, so the look agrees with what Click does.
template <typename Row>
void RegisterRow() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::ElementUI)), Row::TemplateName, [](engine::GameObject& root) {
            root.GetRectTransform()->SetSizeDelta(RowSize);
            ScreenLayout::Box(root, "ImageBack", {0.0f, 0.0f}, RowSize, {0.13f, 0.17f, 0.26f, 0.95f});
            auto& row = root.AddComponent<Row>();
            row.TextID = ScreenLayout::Label(root, "TextID", {-30.0f, 0.0f}, {390.0f, 48.0f}, 22,
                                             ScreenLayout::Body, engine::TextAnchor::MiddleLeft);
            row.ButtonThis = PanelLayout::Button(
                root, row.Member() ? "ButtonRemove" : "ButtonAdd", {212.0f, 0.0f}, {40.0f, 40.0f},
                row.Member() ? PanelLayout::Danger : PanelLayout::Confirm, row.Member() ? "Minus" : "Plus");
        });
}

template <typename Popup>
void OpenPopup(int id) {
    UIStation* station = UIStation::ExistingInstance();
    if (station == nullptr)
        return;
    // Show must wait until CallPopup has delivered the popup, so both run in a task tied to the
    // station's lifetime; Forget lets the caller carry on without waiting.
    engine::RunOwned(station->Lifetime(), [station, id]() -> engine::Task<void> {
        Popup* popup = co_await station->CallPopup<Popup>();
        popup->Show(id);
    }).Forget();
}

}  // namespace

void ChooseEventRow::SetData(const std::string& optionEventID, ChooseEventPopup& popup) {
    Popup = &popup;
    OptionEventID = optionEventID;
    if (TextID)
        TextID->SetText(optionEventID);
}

void ChooseEventRow::RefreshData(int recordID) {
    RecordID = recordID;
    const std::vector<std::string>* list = Popup ? Popup->List(recordID) : nullptr;
    const bool held = list != nullptr && std::find(list->begin(), list->end(), OptionEventID) != list->end();
    // A row without a popup or record has a null list and hides. Otherwise held must equal
    // Member(): for a held event the member row gets true == true and shows, while the candidate
    // row gets true == false and hides; for an event not held it is the other way round.
    GetGameObject().SetActive(list != nullptr && held == Member());
}

void ChooseEventRow::Click() {
    ChooseEventPopup* popup = Popup.Get();
    const std::vector<std::string>* list = popup != nullptr ? popup->List(RecordID) : nullptr;
    if (list == nullptr)
        return;
    // List points at the stored record, so the edit is made on a copy and reaches the store only
    // through Store.
    std::vector<std::string> changed = *list;
    auto found = std::find(changed.begin(), changed.end(), OptionEventID);
    // With a list of A, B, A, removing A leaves B, A; the event is still held, so its member row
    // stays visible until a second click. If the list no longer fits the row's role, nothing is
    // stored.
    if (Member() && found != changed.end())
        changed.erase(found);
    else if (!Member() && found == changed.end())
        changed.push_back(OptionEventID);
    else
        return;
    popup->Store(RecordID, std::move(changed));
    // Has to follow Store, since the rows read the stored list again; this is what swaps the
    // clicked row for its counterpart.
    popup->RefreshData();
}

void ChooseEventRow::Awake() {
    if (ButtonThis)
        click_ = ButtonThis->OnClick().Connect([this] { Click(); }, Lifetime());
}

void Element_MapEdit_ChooseEventPool::RegisterTemplate() {
    RegisterRow<Element_MapEdit_ChooseEventPool>();
}

void Element_MapEdit_ChooseEventList::RegisterTemplate() {
    RegisterRow<Element_MapEdit_ChooseEventList>();
}

void Element_MapEdit_AreaRandomChooseEventPool::RegisterTemplate() {
    RegisterRow<Element_MapEdit_AreaRandomChooseEventPool>();
}

void Element_MapEdit_AreaRandomChooseEventList::RegisterTemplate() {
    RegisterRow<Element_MapEdit_AreaRandomChooseEventList>();
}

engine::Task<void> ChooseEventPopup::Init(UIStation& station) {
    co_await PopupUIBase::Init(station);
    const auto under = [](const engine::ObjRef<engine::ui::ScrollRect>& scroll) {
        TemplateCloneOption option;
        if (scroll && scroll->Content() != nullptr)
            option.Parent = &scroll->Content()->GetGameObject().GetTransform();
        return option;
    };
    // Each await finishes before the next row is taken, so both lists follow the order of ListID.
    // The rows get their event here but no record; Show settles their visibility through
    // RefreshData.
    for (const std::string& id : MapEditorTables::OptionEvents().ListID()) {
        ChooseEventRow* member = co_await TakeMember(under(ScrollViewPool));
        member->SetData(id, *this);
        MemberRows.push_back(member);
        ChooseEventRow* candidate = co_await TakeCandidate(under(ScrollViewList));
        candidate->SetData(id, *this);
        CandidateRows.push_back(candidate);
    }
}

void ChooseEventPopup::Show(int id) {
    PopupUIBase::Show();
    // Must be set before RefreshData, which passes BoundID on to the rows. The rows are not
    // rebuilt, so the same popup can be shown for another record.
    BoundID = id;
    RefreshData();
}

void ChooseEventPopup::RefreshData() {
    for (engine::ObjRef<ChooseEventRow>& row : MemberRows) {
        if (row)
            row->RefreshData(BoundID);
    }
    for (engine::ObjRef<ChooseEventRow>& row : CandidateRows) {
        if (row)
            row->RefreshData(BoundID);
    }
}

void ChooseEventPopup::Awake() {
    if (ButtonX)
        clickX_ = ButtonX->OnClick().Connect([this] { Hide(); }, Lifetime());
}

// Shared layout of both concrete popups. PopupFrame hands the close button back through close,
// which must be set by the time ButtonX is bound.
void ChooseEventPopup::Build(engine::GameObject& root, ChooseEventPopup& popup, const std::string& titleKey) {
    engine::ui::Button* close = nullptr;
    const engine::Vector2 size{1100.0f, 760.0f};
    engine::GameObject& group = PanelLayout::PopupFrame(root, size, titleKey, &close);
    PanelLayout::Label(group, "TextPoolTitle", {-260.0f, 270.0f}, {480.0f, 40.0f}, "EventsChosen", true);
    PanelLayout::Label(group, "TextListTitle", {260.0f, 270.0f}, {480.0f, 40.0f}, "EventsCandidates", true);
    popup.ScrollViewPool =
        PanelLayout::ScrollGrid(group, "ScrollViewPool", {-260.0f, -60.0f}, {500.0f, 600.0f}, 1, RowSize);
    popup.ScrollViewList =
        PanelLayout::ScrollGrid(group, "ScrollViewList", {260.0f, -60.0f}, {500.0f, 600.0f}, 1, RowSize);
    popup.ButtonX = *close;
}

// The pointer leads into the stored record itself and is good only while that record stays in
// place, so callers should use it at once or copy it.
const std::vector<std::string>* PopupUI_MapEditor_ChooseEventPool::List(int id) const {
    const HuntAreaSetting* hunt = MapDataEditorSystem::Find<HuntAreaSetting>(id);
    return hunt != nullptr ? &hunt->ChooseEventIDList : nullptr;
}

void PopupUI_MapEditor_ChooseEventPool::Store(int id, std::vector<std::string> list) {
    HuntAreaSetting* hunt = MapDataEditorSystem::Find<HuntAreaSetting>(id);
    if (hunt == nullptr)
        return;
    // The setter is given a whole record, so the current one is copied and just its list replaced;
    // the other settings pass through unchanged.
    HuntAreaSetting changed = *hunt;
    changed.ChooseEventIDList = std::move(list);
    MapDataEditorSystem::Set_HuntAreaSettings(id, changed);
}

engine::Task<ChooseEventRow*> PopupUI_MapEditor_ChooseEventPool::TakeMember(TemplateCloneOption option) {
    return TakeRow<Element_MapEdit_ChooseEventPool>(std::move(option));
}

engine::Task<ChooseEventRow*> PopupUI_MapEditor_ChooseEventPool::TakeCandidate(TemplateCloneOption option) {
    return TakeRow<Element_MapEdit_ChooseEventList>(std::move(option));
}

void PopupUI_MapEditor_ChooseEventPool::Open(int huntAreaID) {
    OpenPopup<PopupUI_MapEditor_ChooseEventPool>(huntAreaID);
}

void PopupUI_MapEditor_ChooseEventPool::RegisterTemplate() {
    engine::Templates::RegisterUI(std::string(BundleName(eBundle::PopupUI)), TemplateName,
                                  [](engine::GameObject& root) {
                                      auto& popup = root.AddComponent<PopupUI_MapEditor_ChooseEventPool>();
                                      Build(root, popup, "ChooseEventTitle");
                                  });
}

const std::vector<std::string>* PopupUI_MapEditor_AreaRandomChooseEventPool::List(int id) const {
    const AreaSetting* area = MapDataEditorSystem::Find<AreaSetting>(id);
    return area != nullptr ? &area->RandomChooseEventIDList : nullptr;
}

// Same copy-and-replace as for hunting areas, but on an AreaSetting; for an ID the store does not
// hold, the new list is dropped.
void PopupUI_MapEditor_AreaRandomChooseEventPool::Store(int id, std::vector<std::string> list) {
    AreaSetting* area = MapDataEditorSystem::Find<AreaSetting>(id);
    if (area == nullptr)
        return;
    AreaSetting changed = *area;
    changed.RandomChooseEventIDList = std::move(list);
    MapDataEditorSystem::Set_AreaSettings(id, changed);
}

engine::Task<ChooseEventRow*> PopupUI_MapEditor_AreaRandomChooseEventPool::TakeMember(
    TemplateCloneOption option) {
    return TakeRow<Element_MapEdit_AreaRandomChooseEventPool>(std::move(option));
}

engine::Task<ChooseEventRow*> PopupUI_MapEditor_AreaRandomChooseEventPool::TakeCandidate(
    TemplateCloneOption option) {
    return TakeRow<Element_MapEdit_AreaRandomChooseEventList>(std::move(option));
}

void PopupUI_MapEditor_AreaRandomChooseEventPool::Open(int areaID) {
    OpenPopup<PopupUI_MapEditor_AreaRandomChooseEventPool>(areaID);
}

void PopupUI_MapEditor_AreaRandomChooseEventPool::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), TemplateName, [](engine::GameObject& root) {
            auto& popup = root.AddComponent<PopupUI_MapEditor_AreaRandomChooseEventPool>();
            Build(root, popup, "RandomEventTitle");
        });
}

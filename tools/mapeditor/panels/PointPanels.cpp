/*
 * Runs the three point panels from one template: it wires the controls, fills them from the store
 * and writes edits back. An edit changes a copy of the bound record and stores that copy, rather
 * than writing through the held pointer. Subclasses supply the list entries, the mapping between a
 * list index and the stored value, and whether ids can be changed. An index has meaning only in
 * the order ListEntries returns, so ListIndexOf and ApplyChoice must keep to that order.
 */
#include "tools/mapeditor/panels/PointPanels.h"

#include <algorithm>

#include "tools/mapeditor/panels/PanelViews.h"
#include "tools/mapeditor/store/MapEditorIds.h"
#include "tools/mapeditor/store/MapEditorParse.h"
#include "tools/mapeditor/store/MapEditorTables.h"
#include "tools/mapeditor/store/MapEditorTexts.h"
#include "tools/mapeditor/view/MainUI_MapEdit_View.h"

namespace {

// Gives the first match, or -1, which Refresh turns into an extra entry for the unlisted value.
int IndexIn(const std::vector<std::string>& entries, const std::string& value) {
    auto found = std::find(entries.begin(), entries.end(), value);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

}  // namespace

template <typename Record>
void PointPanel<Record>::Awake() {
    // The base makes the store subscriptions that mark the panel dirty; without this call it would
    // not follow changes made elsewhere.
    MapEditPanelOf<Record>::Awake();
    auto& connections = this->connections_;
    const engine::LifetimeRef owner = this->Lifetime();
    if (ButtonAdd)
        connections.emplace_back(ButtonAdd->OnClick().Connect([this] { ClickAdd(); }, owner));
    if (ButtonRemove)
        connections.emplace_back(ButtonRemove->OnClick().Connect([this] { ClickRemove(); }, owner));
    // Both fields share one handler that reads the two together, so a new x is not stored while y
    // holds no number.
    for (auto* field : {InputFieldPosX.Get(), InputFieldPosY.Get()}) {
        if (field != nullptr)
            connections.emplace_back(
                field->OnEndEdit().Connect([this](const std::string&) { OnInputFieldPos_EndEdit(); }, owner));
    }
    // Where ids are fixed the field gets no handler, and a typed id just waits for ClickRemove.
    if (InputFieldID && Renumbers())
        connections.emplace_back(InputFieldID->OnEndEdit().Connect(
            [this](const std::string&) { OnInputFieldID_EndEdit(); }, owner));
    if (DropdownList)
        connections.emplace_back(
            DropdownList->OnValueChanged().Connect([this](int index) { OnListChanged(index); }, owner));
}

template <typename Record>
void PointPanel<Record>::ClearFields() {
    for (auto* field : {InputFieldID.Get(), InputFieldPosX.Get(), InputFieldPosY.Get()})
        this->Show(field, "");
}

template <typename Record>
void PointPanel<Record>::Refresh() {
    const Record* record = this->Held();
    if (record == nullptr) {
        ClearFields();
        return;
    }
    this->Show(InputFieldID.Get(), std::to_string(this->ID));
    this->Show(InputFieldPosX.Get(), MapEditorParse::FloatText(record->Pos.x));
    this->Show(InputFieldPosY.Get(), MapEditorParse::FloatText(record->Pos.y));
    std::vector<std::string> entries = ListEntries();
    int index = ListIndexOf(*record);
    unknownValue_ = index < 0;
    if (unknownValue_) {
        // An unlisted value gets its own entry at the end: with five listed entries it becomes
        // index 5 and is selected, so the dropdown shows what the record really holds. The record
        // itself stays unchanged.
        entries.push_back(MapEditorTexts::Get("Unknown", {ValueText(*record)}));
        index = static_cast<int>(entries.size()) - 1;
    }
    this->Show(DropdownList.Get(), entries, index);
}

template <typename Record>
void PointPanel<Record>::OnInputFieldPos_EndEdit() {
    this->StorePos(InputFieldPosX, InputFieldPosY);
}

template <typename Record>
void PointPanel<Record>::OnListChanged(int index) {
    const Record* record = this->Held();
    // Checked against ListEntries and not the dropdown's options, so choosing the extra unknown
    // entry, index 5 of five listed ones, stores nothing.
    if (record == nullptr || index < 0 || index >= static_cast<int>(ListEntries().size()))
        return;
    Record changed = *record;
    if (ApplyChoice(changed, index))
        MapDataEditorSystem::Set(this->ID, changed);
}

template <typename Record>
void PointPanel<Record>::OnInputFieldID_EndEdit() {
    const Record* record = this->Held();
    if (record == nullptr || !Renumbers())
        return;
    const std::optional<int> id = MapEditorParse::Int(MapEditPanel::TextOf(InputFieldID));
    if (!id || MapDataEditorSystem::Find<Record>(*id) != nullptr) {
        this->Show(InputFieldID.Get(), std::to_string(this->ID));
        this->Tip(!id ? MapEditorTexts::IdFormatError(this->Kind())
                      : MapEditorTexts::IdDuplicate(this->Kind()));
        return;
    }
    // Copied before the removal, because `record` points into the store and must not be used after
    // it. The id is also the table key, so a new id means removing the old entry and adding
    // another.
    Record renumbered = *record;
    renumbered.ID = *id;
    MapDataEditorSystem::Remove<Record>(this->ID);
    MapDataEditorSystem::Set(*id, renumbered);
    // Rebinds to the new id; with the old one, Bound would fail and the next LateUpdate would
    // clear the panel.
    this->SetData(*id);
    if (MainUI_MapEdit_View* view = PanelViews::View())
        view->Select(this->Kind(), *id);
}

template <typename Record>
void PointPanel<Record>::ClickAdd() {
    const auto* table = MapDataEditorSystem::Table<Record>();
    if (table == nullptr)
        return;
    const std::vector<int> keys = table->Keys();
    // Kinds that renumber continue after the largest id, so keys 1, 2 and 5 give 6.
    const int id = Renumbers() ? MapEditorIds::MaxPlusOne(keys) : MapEditorIds::FirstGap(keys);
    Record record;
    record.ID = id;
    // No area is looked up here, even when the view's centre lies inside one.
    record.AreaID = 0;
    record.Pos = PanelViews::ViewCentre();
    MapDataEditorSystem::Set(id, record);
    this->SetData(id);
    if (MainUI_MapEdit_View* view = PanelViews::View())
        view->Select(this->Kind(), id);
}

template <typename Record>
void PointPanel<Record>::ClickRemove() {
    // The id in the field decides, not the bound one. With area point 7 bound and 9 typed, point 9
    // is removed and the panel stays bound to 7; the view's selection is cleared all the same.
    const std::optional<int> id = MapEditorParse::Int(MapEditPanel::TextOf(InputFieldID));
    if (!id) {
        this->Tip(MapEditorTexts::IdFormatError(this->Kind()));
        return;
    }
    if (!MapDataEditorSystem::Remove<Record>(*id)) {
        this->Tip(MapEditorTexts::NotFound(this->Kind(), *id));
        return;
    }
    this->Tip(MapEditorTexts::Removed(this->Kind(), *id));
    if (*id == this->ID)
        this->Unbind();
    if (MainUI_MapEdit_View* view = PanelViews::View())
        view->Select(this->Kind(), -1);
}

// The template's members are defined in this .cpp, so each record type needs an instantiation
// here; a further panel type would otherwise fail to link.
template class PointPanel<DramaPointSetting>;
template class PointPanel<GameTaskPointSetting>;
template class PointPanel<AreaPointSetting>;

std::vector<std::string> Element_MapEdit_DramaPointGroup::ListEntries() const {
    return MapEditorTables::Dialogues().ListID();
}

int Element_MapEdit_DramaPointGroup::ListIndexOf(const DramaPointSetting& record) const {
    return IndexIn(ListEntries(), record.DialogueID);
}

bool Element_MapEdit_DramaPointGroup::ApplyChoice(DramaPointSetting& record, int index) const {
    // The index is used unchecked: OnListChanged has already compared it with the list's size.
    record.DialogueID = ListEntries()[static_cast<size_t>(index)];
    return true;
}

std::vector<std::string> Element_MapEdit_GameTaskPointGroup::ListEntries() const {
    return MapEditorTables::GameTasks().ListID();
}

int Element_MapEdit_GameTaskPointGroup::ListIndexOf(const GameTaskPointSetting& record) const {
    return IndexIn(ListEntries(), record.GameTaskID);
}

bool Element_MapEdit_GameTaskPointGroup::ApplyChoice(GameTaskPointSetting& record, int index) const {
    record.GameTaskID = ListEntries()[static_cast<size_t>(index)];
    return true;
}

std::vector<std::string> Element_MapEdit_AreaPointGroup::ListEntries() const {
    // The order must match the numeric values of eAreaPointType, since an index is cast straight
    // to the type: entry 0 is type 0 and entry 1 is type 1.
    return {MapEditorTexts::Get("AreaPointType_0"), MapEditorTexts::Get("AreaPointType_1")};
}

int Element_MapEdit_AreaPointGroup::ListIndexOf(const AreaPointSetting& record) const {
    const int type = static_cast<int>(record.AreaPointType);
    // A stored type of 2 or -1 falls outside the two entries and is shown as unknown.
    return type >= 0 && type < static_cast<int>(ListEntries().size()) ? type : -1;
}

std::string Element_MapEdit_AreaPointGroup::ValueText(const AreaPointSetting& record) const {
    return std::to_string(static_cast<int>(record.AreaPointType));
}

bool Element_MapEdit_AreaPointGroup::ApplyChoice(AreaPointSetting& record, int index) const {
    // Choosing the type already stored returns false, so Set is not called.
    if (static_cast<int>(record.AreaPointType) == index)
        return false;
    record.AreaPointType = static_cast<eAreaPointType>(index);
    return true;
}

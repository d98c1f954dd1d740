/*
 * Shows one area of the map document in a set of input fields and dropdowns and writes the user's
 * edits back to it. Awake connects the widgets to the handlers; a handler checks its input and
 * passes a small change function to Store, and Refresh fills the widgets from the held area. Held
 * returns null while no area is bound, and the field handlers then change nothing. Dropdown
 * handlers work with list positions, so the order in which Refresh fills a list must match what
 * the handlers read. Add and Remove work on the document itself and then update the binding and
 * the view's selection.
 */
#include "tools/mapeditor/panels/Element_MapEdit_AreaGroup.h"

#include <algorithm>
#include <cmath>

#include "tools/mapeditor/panels/PanelViews.h"
#include "tools/mapeditor/popups/PopupUI_MapEditor_AreaUnlockItem.h"
#include "tools/mapeditor/popups/PopupUI_MapEditor_ChooseEventPool.h"
#include "tools/mapeditor/store/MapEditorIds.h"
#include "tools/mapeditor/store/MapEditorParse.h"
#include "tools/mapeditor/store/MapEditorTexts.h"
#include "tools/mapeditor/view/MainUI_MapEdit_View.h"

// The loop includes R4, and an entry's position equals its rank value. Refresh and OnRankChanged
// convert between index and eAreaRank by a plain cast, so a name left out or moved would store the
// wrong rank.
std::vector<std::string> Element_MapEdit_AreaGroup::RankNames() {
    std::vector<std::string> names;
    for (int rank = 0; rank <= static_cast<int>(eAreaRank::R4); ++rank)
        names.push_back(MapEditorTexts::Get("Rank_" + std::to_string(rank)));
    return names;
}

void Element_MapEdit_AreaGroup::Awake() {
    MapEditPanelOf<AreaSetting>::Awake();
    // The widgets are optional: one that is not set is skipped here. The inner lambda copies the
    // handler pointer, because the helper's parameter is gone by the time the event fires.
    const auto click = [this](engine::ObjRef<engine::ui::Button>& button,
                              void (Element_MapEdit_AreaGroup::*handler)()) {
        if (button)
            connections_.emplace_back(
                button->OnClick().Connect([this, handler] { (this->*handler)(); }, Lifetime()));
    };
    click(ButtonAdd, &Element_MapEdit_AreaGroup::ClickAdd);
    click(ButtonRemove, &Element_MapEdit_AreaGroup::ClickRemove);
    click(ButtonAddNeedAreaID, &Element_MapEdit_AreaGroup::ClickAddNeedAreaID);
    click(ButtonRemoveNeedAreaID, &Element_MapEdit_AreaGroup::ClickRemoveNeedAreaID);
    click(ButtonEditUnlockItem, &Element_MapEdit_AreaGroup::ClickEditUnlockItem);
    click(ButtonEditRandomChooseEvent, &Element_MapEdit_AreaGroup::ClickEditRandomChooseEvent);
    // End-edit events carry the new text, but the handlers take no argument and read the fields
    // themselves. That lets the two position fields, the two size fields and the three time fields
    // share one handler per group.
    const auto endEdit = [this](engine::ObjRef<engine::ui::InputField>& field,
                                void (Element_MapEdit_AreaGroup::*handler)()) {
        if (field)
            connections_.emplace_back(field->OnEndEdit().Connect(
                [this, handler](const std::string&) { (this->*handler)(); }, Lifetime()));
    };
    endEdit(InputFieldName, &Element_MapEdit_AreaGroup::OnNameEndEdit);
    endEdit(InputFieldPosX, &Element_MapEdit_AreaGroup::OnPosEndEdit);
    endEdit(InputFieldPosY, &Element_MapEdit_AreaGroup::OnPosEndEdit);
    endEdit(InputFieldSizeX, &Element_MapEdit_AreaGroup::OnSizeEndEdit);
    endEdit(InputFieldSizeY, &Element_MapEdit_AreaGroup::OnSizeEndEdit);
    endEdit(InputFieldUnlockTimeDay, &Element_MapEdit_AreaGroup::OnUnlockTimeEndEdit);
    endEdit(InputFieldUnlockTimeHour, &Element_MapEdit_AreaGroup::OnUnlockTimeEndEdit);
    endEdit(InputFieldUnlockTimeMinute, &Element_MapEdit_AreaGroup::OnUnlockTimeEndEdit);
    endEdit(InputFieldExp, &Element_MapEdit_AreaGroup::OnExpEndEdit);
    endEdit(InputFieldCostStamina, &Element_MapEdit_AreaGroup::OnCostStaminaEndEdit);
    endEdit(InputFieldUnlockLevel, &Element_MapEdit_AreaGroup::OnUnlockLevelEndEdit);
    if (DropdownAreaRank)
        connections_.emplace_back(DropdownAreaRank->OnValueChanged().Connect(
            [this](int index) { OnRankChanged(index); }, Lifetime()));
    if (DropdownSearchPointID)
        connections_.emplace_back(DropdownSearchPointID->OnValueChanged().Connect(
            [this](int index) { OnSearchPointChanged(index); }, Lifetime()));
}

// Empties the text fields and the list of required areas. The rank, search point and candidate
// lists keep their entries; their handlers check Held first, so a choice made there changes
// nothing while no area is bound.
void Element_MapEdit_AreaGroup::ClearFields() {
    for (auto* field : {InputFieldID.Get(), InputFieldName.Get(), InputFieldPosX.Get(), InputFieldPosY.Get(),
                        InputFieldSizeX.Get(), InputFieldSizeY.Get(), InputFieldUnlockTimeDay.Get(),
                        InputFieldUnlockTimeHour.Get(), InputFieldUnlockTimeMinute.Get(), InputFieldExp.Get(),
                        InputFieldCostStamina.Get(), InputFieldUnlockLevel.Get()})
        Show(field, "");
    Show(DropdownNeedAreaID.Get(), {}, 0);
}

// The bound area's own id is among the candidates too; ClickAddNeedAreaID refuses it when it is
// chosen. Without a document the list is empty.
void Element_MapEdit_AreaGroup::Update_DropdownNeedAreaIDInput_Option() {
    std::vector<std::string> candidates;
    if (const MapData* map = MapDataEditorSystem::Document()) {
        for (int id : map->AreaSettings.Keys())
            candidates.push_back(std::to_string(id));
    }
    // The selection is kept by position, not by id, so after areas are added or removed the same
    // position can stand for another id.
    const int keep = DropdownNeedAreaIDList ? DropdownNeedAreaIDList->Value() : 0;
    Show(DropdownNeedAreaIDList.Get(), candidates, keep);
}

void Element_MapEdit_AreaGroup::Refresh() {
    // Runs before the check for a held area, because the candidates come from the document and are
    // offered even when no area is bound.
    Update_DropdownNeedAreaIDInput_Option();
    const AreaSetting* area = Held();
    if (area == nullptr) {
        ClearFields();
        return;
    }
    Show(InputFieldID.Get(), std::to_string(ID));
    Show(InputFieldName.Get(), area->Name);
    Show(InputFieldPosX.Get(), MapEditorParse::FloatText(area->Pos.x));
    Show(InputFieldPosY.Get(), MapEditorParse::FloatText(area->Pos.y));
    Show(InputFieldSizeX.Get(), MapEditorParse::FloatText(area->Size.x));
    Show(InputFieldSizeY.Get(), MapEditorParse::FloatText(area->Size.y));

    std::vector<std::string> ranks = RankNames();
    const int rank = static_cast<int>(area->AreaRank);
    // A rank outside the named ones gets an extra entry at the end. With n names that entry has
    // index n, which OnRankChanged ignores, so showing an unknown rank cannot overwrite it.
    unknownRank_ = rank < 0 || rank >= static_cast<int>(ranks.size());
    if (unknownRank_)
        ranks.push_back(MapEditorTexts::Get("Unknown", {std::to_string(rank)}));
    Show(DropdownAreaRank.Get(), ranks, unknownRank_ ? static_cast<int>(ranks.size()) - 1 : rank);

    std::vector<std::string> needs;
    for (int id : area->NeedAreaIDList)
        needs.push_back(std::to_string(id));
    // Selects the last required area, so one just added is the one shown. An empty list gives -1.
    Show(DropdownNeedAreaID.Get(), needs, static_cast<int>(needs.size()) - 1);

    Show(InputFieldUnlockTimeDay.Get(), std::to_string(area->UnlockDay));
    Show(InputFieldUnlockTimeHour.Get(), std::to_string(area->UnlockHour));
    Show(InputFieldUnlockTimeMinute.Get(), std::to_string(area->UnlockMinute));
    Show(InputFieldExp.Get(), std::to_string(area->Exp));
    Show(InputFieldCostStamina.Get(), std::to_string(area->CostStamina));
    Show(InputFieldUnlockLevel.Get(), std::to_string(area->UnlockLevel));

    // A search point the list does not offer is shown as unknown, never replaced.
    std::vector<std::string> points = SearchPointEntries;
    int chosen = -1;
    for (size_t i = 0; i < points.size(); ++i) {
        // Int returns an optional, so an entry that is not a number compares unequal to any id and
        // is passed over.
        if (MapEditorParse::Int(points[i]) == area->SearchPointID) {
            chosen = static_cast<int>(i);
            break;
        }
    }
    unknownSearchPoint_ = chosen < 0;
    if (unknownSearchPoint_) {
        points.push_back(MapEditorTexts::Get("Unknown", {std::to_string(area->SearchPointID)}));
        chosen = static_cast<int>(points.size()) - 1;
    }
    Show(DropdownSearchPointID.Get(), points, chosen);
}

void Element_MapEdit_AreaGroup::OnNameEndEdit() {
    const std::string name = TextOf(InputFieldName);
    Store([&](AreaSetting& area) { area.Name = name; });
}

void Element_MapEdit_AreaGroup::OnPosEndEdit() {
    StorePos(InputFieldPosX, InputFieldPosY);
}

// Both sides are read again whichever field was edited, and one unreadable side means neither is
// stored. An entry of -3 by 2 is stored as 3 by 2.
void Element_MapEdit_AreaGroup::OnSizeEndEdit() {
    if (Held() == nullptr)
        return;
    const std::optional<float> width = MapEditorParse::Float(TextOf(InputFieldSizeX));
    const std::optional<float> height = MapEditorParse::Float(TextOf(InputFieldSizeY));
    if (!width || !height) {
        Tip(MapEditorTexts::Get("Tip_AreaSizeFormat"));
        return;
    }
    // A rectangle has no negative sides: the size is stored as its extent.
    Store([&](AreaSetting& area) { area.Size = {std::fabs(*width), std::fabs(*height)}; });
}

void Element_MapEdit_AreaGroup::OnRankChanged(int index) {
    const AreaSetting* area = Held();
    // Leaves out the extra entry for an unknown rank and a choice of the rank already held, so
    // neither causes a store.
    if (area == nullptr || index >= static_cast<int>(RankNames().size()) ||
        index == static_cast<int>(area->AreaRank))
        return;
    Store([&](AreaSetting& changed) { changed.AreaRank = static_cast<eAreaRank>(index); });
}

// Day, hour and minute are stored in a single Store call, and only when all three can be read. One
// bad field leaves the whole stored time as it was.
void Element_MapEdit_AreaGroup::OnUnlockTimeEndEdit() {
    if (Held() == nullptr)
        return;
    const std::optional<int> day = MapEditorParse::Int(TextOf(InputFieldUnlockTimeDay));
    const std::optional<int> hour = MapEditorParse::Int(TextOf(InputFieldUnlockTimeHour));
    const std::optional<int> minute = MapEditorParse::Int(TextOf(InputFieldUnlockTimeMinute));
    if (!day || !hour || !minute) {
        Tip(MapEditorTexts::Get("Tip_UnlockTimeFormat"));
        return;
    }
    Store([&](AreaSetting& area) {
        area.UnlockDay = *day;
        area.UnlockHour = *hour;
        area.UnlockMinute = *minute;
    });
}

// Shared by the experience, stamina and unlock level fields: the member pointer picks the int to
// write and tipKey the message for text that is not a whole number. On such text the stored value
// stays unchanged.
void Element_MapEdit_AreaGroup::EditWhole(engine::ui::InputField* field, int AreaSetting::*member,
                                          const char* tipKey) {
    if (Held() == nullptr || field == nullptr)
        return;
    const std::optional<int> value = MapEditorParse::Int(field->GetText());
    if (!value) {
        Tip(MapEditorTexts::Get(tipKey));
        return;
    }
    Store([&](AreaSetting& area) { area.*member = *value; });
}

void Element_MapEdit_AreaGroup::OnExpEndEdit() {
    EditWhole(InputFieldExp.Get(), &AreaSetting::Exp, "Tip_ExpFormat");
}

void Element_MapEdit_AreaGroup::OnCostStaminaEndEdit() {
    EditWhole(InputFieldCostStamina.Get(), &AreaSetting::CostStamina, "Tip_CostStaminaFormat");
}

void Element_MapEdit_AreaGroup::OnUnlockLevelEndEdit() {
    EditWhole(InputFieldUnlockLevel.Get(), &AreaSetting::UnlockLevel, "Tip_UnlockLevelFormat");
}

void Element_MapEdit_AreaGroup::OnSearchPointChanged(int index) {
    // An index just past SearchPointEntries is the unknown entry added by Refresh; choosing it
    // keeps the stored id.
    if (Held() == nullptr || index < 0 || index >= static_cast<int>(SearchPointEntries.size()))
        return;
    const std::optional<int> id = MapEditorParse::Int(SearchPointEntries[static_cast<size_t>(index)]);
    if (!id)
        return;
    Store([&](AreaSetting& area) { area.SearchPointID = *id; });
}

void Element_MapEdit_AreaGroup::ClickAddNeedAreaID() {
    const AreaSetting* area = Held();
    engine::ui::Dropdown* candidates = DropdownNeedAreaIDList.Get();
    // The option list must not be empty, because the selected value is used directly as an index
    // into it below.
    if (area == nullptr || candidates == nullptr || candidates->Options().empty())
        return;
    const std::optional<int> id =
        MapEditorParse::Int(candidates->Options()[static_cast<size_t>(candidates->Value())]);
    if (!id) {
        Tip(MapEditorTexts::Get("Tip_NeedAreaFormat"));
        return;
    }
    // An area cannot require itself, and the next check keeps each id from being added twice. Only
    // direct entries are compared; the requirements of the other area are not followed.
    if (*id == ID) {
        Tip(MapEditorTexts::Get("Tip_NeedAreaSelf"));
        return;
    }
    if (std::find(area->NeedAreaIDList.begin(), area->NeedAreaIDList.end(), *id) !=
        area->NeedAreaIDList.end()) {
        Tip(MapEditorTexts::Get("Tip_NeedAreaExists"));
        return;
    }
    Store([&](AreaSetting& changed) { changed.NeedAreaIDList.push_back(*id); });
    Refresh();
}

// Removes by position: Refresh lists the ids in the order of NeedAreaIDList, so the dropdown index
// is also the index in that list. The Refresh afterwards brings the two back in step and selects
// the last remaining id.
void Element_MapEdit_AreaGroup::ClickRemoveNeedAreaID() {
    const AreaSetting* area = Held();
    if (area == nullptr || area->NeedAreaIDList.empty() || DropdownNeedAreaID == nullptr)
        return;
    const int index = DropdownNeedAreaID->Value();
    if (index < 0 || index >= static_cast<int>(area->NeedAreaIDList.size()))
        return;
    Store(
        [&](AreaSetting& changed) { changed.NeedAreaIDList.erase(changed.NeedAreaIDList.begin() + index); });
    Refresh();
    Tip(MapEditorTexts::Get("Tip_NeedAreaRemoved"));
}

// The popup receives only the area's id, so it is opened only while that id stands for a held
// area.
void Element_MapEdit_AreaGroup::ClickEditUnlockItem() {
    if (Held() != nullptr)
        PopupUI_MapEditor_AreaUnlockItem::Open(ID);
}

void Element_MapEdit_AreaGroup::ClickEditRandomChooseEvent() {
    if (Held() != nullptr)
        PopupUI_MapEditor_AreaRandomChooseEventPool::Open(ID);
}

// The new area must be in the document before SetData binds its id, and the view selects it last.
// Without an area table nothing is created.
void Element_MapEdit_AreaGroup::ClickAdd() {
    const auto* areas = MapDataEditorSystem::Get_AreaSettings();
    if (areas == nullptr)
        return;
    const int id = MapEditorIds::FirstGap(areas->Keys());
    AreaSetting area;
    area.ID = id;
    area.Pos = PanelViews::ViewCentre();
    area.Size = {1.0f, 1.0f};
    MapDataEditorSystem::Set_AreaSettings(id, area);
    SetData(id);
    if (MainUI_MapEdit_View* view = PanelViews::View())
        view->SelectElementArea(id);
}

// The id comes from the text field, not from the binding. With area 3 bound and 7 in the field,
// area 7 is removed and the panel stays on 3.
void Element_MapEdit_AreaGroup::ClickRemove() {
    const std::optional<int> id = MapEditorParse::Int(TextOf(InputFieldID));
    if (!id) {
        Tip(MapEditorTexts::IdFormatError(eMapEditKind::Area));
        return;
    }
    if (!MapDataEditorSystem::Remove_AreaSettings(*id)) {
        Tip(MapEditorTexts::NotFound(eMapEditKind::Area, *id));
        return;
    }
    Tip(MapEditorTexts::Removed(eMapEditKind::Area, *id));
    // The panel is unbound only if its own area was removed; the view's selection is dropped with
    // -1 in either case.
    if (*id == ID)
        Unbind();
    if (MainUI_MapEdit_View* view = PanelViews::View())
        view->SelectElementArea(-1);
}

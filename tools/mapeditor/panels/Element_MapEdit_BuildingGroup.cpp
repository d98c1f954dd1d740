/*
 * Shows one building of the map document and writes changes of its position, type and style back
 * through Store. Refresh builds the three dropdowns from different sources: types from the
 * building marker class, styles from the pictures that exist, and levels from the building table
 * for the current island. Each list starts at 0, so an index is also the value it stands for. The
 * chosen level goes to the view instead of the document, and Refresh reads it back from there. Add
 * and Remove change the document first, then the binding, then the view's selection.
 */
#include "tools/mapeditor/panels/Element_MapEdit_BuildingGroup.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "tools/mapeditor/art/MapEditorArt.h"
#include "tools/mapeditor/panels/MainUI_MapEdit_MapBase.h"
#include "tools/mapeditor/panels/PanelViews.h"
#include "tools/mapeditor/store/MapEditorIds.h"
#include "tools/mapeditor/store/MapEditorParse.h"
#include "tools/mapeditor/store/MapEditorTables.h"
#include "tools/mapeditor/store/MapEditorTexts.h"
#include "tools/mapeditor/view/Element_MapEdit_Building.h"
#include "tools/mapeditor/view/MainUI_MapEdit_View.h"

// Counts from style 0 and stops at the first gap: level-0 pictures for styles 0, 1 and 3 give 2,
// so style 3 is not offered. MapEditorArt::Exists needs no render device, so the count is the same
// in a headless run.
int Element_MapEdit_BuildingGroup::StyleCount(int type) {
    int styles = 0;
    while (styles < MaxStyles && MapEditorArt::Exists(MapEditorArt::BuildingName(type, styles, 0)))
        ++styles;
    return styles;
}

// Takes the largest level, not the number of rows: levels 1, 2 and 5 give 5. Rows without data are
// skipped, and the result is never below 0, which Refresh relies on when it clamps.
std::optional<int> Element_MapEdit_BuildingGroup::MaxLevelOf(int mapID, int type) {
    const BuildingTable& table = MapEditorTables::Buildings();
    const std::vector<int> rows = table.GetIDList_Map_Type(mapID, type);
    if (rows.empty())
        return std::nullopt;
    int highest = 0;
    for (int row : rows) {
        if (const BuildingData* data = table.GetData(row))
            highest = std::max(highest, data->Level);
    }
    return highest;
}

void Element_MapEdit_BuildingGroup::Awake() {
    MapEditPanelOf<BuildingSetting>::Awake();
    if (ButtonAdd)
        connections_.emplace_back(ButtonAdd->OnClick().Connect([this] { ClickAdd(); }, Lifetime()));
    if (ButtonRemove)
        connections_.emplace_back(ButtonRemove->OnClick().Connect([this] { ClickRemove(); }, Lifetime()));
    // Both position fields share one handler, which passes the two fields to StorePos together.
    for (auto* field : {InputFieldPosX.Get(), InputFieldPosY.Get()}) {
        if (field != nullptr)
            connections_.emplace_back(field->OnEndEdit().Connect(
                [this](const std::string&) { OnInputFieldPos_EndEdit(); }, Lifetime()));
    }
    if (DropdownBuildingType)
        connections_.emplace_back(DropdownBuildingType->OnValueChanged().Connect(
            [this](int index) { OnDropdownBuildingType_ValueChanged(index); }, Lifetime()));
    if (DropdownBuildingStyle)
        connections_.emplace_back(DropdownBuildingStyle->OnValueChanged().Connect(
            [this](int index) { OnDropDownBuildingStyle_ValueChanged(index); }, Lifetime()));
    if (DropdownBuildingLevel)
        connections_.emplace_back(DropdownBuildingLevel->OnValueChanged().Connect(
            [this](int level) { OnDropDownBuildingLevel_ValueChanged(level); }, Lifetime()));
}

// Only the text fields are emptied. The dropdowns keep their entries, and their handlers do
// nothing while no building is held.
void Element_MapEdit_BuildingGroup::ClearFields() {
    Show(InputFieldID.Get(), "");
    Show(InputFieldPosX.Get(), "");
    Show(InputFieldPosY.Get(), "");
}

void Element_MapEdit_BuildingGroup::Refresh() {
    const BuildingSetting* building = Held();
    if (building == nullptr) {
        ClearFields();
        return;
    }
    Show(InputFieldID.Get(), std::to_string(ID));
    Show(InputFieldPosX.Get(), MapEditorParse::FloatText(building->Pos.x));
    Show(InputFieldPosY.Get(), MapEditorParse::FloatText(building->Pos.y));

    std::vector<std::string> types;
    for (int type = 0; type < Element_MapEdit_Building::TypeCount; ++type)
        types.push_back(MapEditorTexts::Get(Element_MapEdit_Building::TypeKey(type)));
    // A type without a text key gets an extra last entry at index TypeCount, so the real value
    // stays visible. The type handler ignores that index.
    unknownType_ = Element_MapEdit_Building::TypeKey(building->BuildingType).empty();
    if (unknownType_)
        types.push_back(MapEditorTexts::Get("Unknown", {std::to_string(building->BuildingType)}));
    Show(DropdownBuildingType.Get(), types,
         unknownType_ ? static_cast<int>(types.size()) - 1 : building->BuildingType);

    std::vector<std::string> styles;
    const int styleCount = StyleCount(building->BuildingType);
    for (int style = 0; style < styleCount; ++style)
        styles.push_back(std::to_string(style));
    // With 3 styles and a stored style of 7, the extra entry sits at index 3, and the style
    // handler refuses 3 because it is not below StyleCount. A type without any pictures shows only
    // this entry.
    unknownStyle_ = building->BuildingStyle < 0 || building->BuildingStyle >= styleCount;
    if (unknownStyle_)
        styles.push_back(MapEditorTexts::Get("Unknown", {std::to_string(building->BuildingStyle)}));
    Show(DropdownBuildingStyle.Get(), styles,
         unknownStyle_ ? static_cast<int>(styles.size()) - 1 : building->BuildingStyle);

    // Without a toolbar the level lookup uses island 0.
    const int island = PanelViews::Toolbar() != nullptr ? PanelViews::Toolbar()->NowMapID() : 0;
    const std::optional<int> highest = MaxLevelOf(island, building->BuildingType);
    // The levels come last, so a missing table entry stops only this step; id, position, type and
    // style are already shown.
    if (!highest) {
        engine::Log::Error("Map editor: the building table has no rows for island " + std::to_string(island) +
                           " and building type " + std::to_string(building->BuildingType));
        return;
    }
    MaxLevel = *highest;
    std::vector<std::string> levels;
    for (int level = 0; level <= MaxLevel; ++level)
        levels.push_back(std::to_string(level));
    // The level the bound building's marker previews.
    if (MainUI_MapEdit_View* view = PanelViews::View())
        UseLevel = view->BuildingLevelPreview(ID);
    // The preview may lie above what the table offers for this type and island: a preview of 6
    // with MaxLevel 4 selects 4. Without a view the previous UseLevel is clamped instead.
    UseLevel = std::clamp(UseLevel, 0, MaxLevel);
    Show(DropdownBuildingLevel.Get(), levels, UseLevel);
}

void Element_MapEdit_BuildingGroup::OnInputFieldPos_EndEdit() {
    StorePos(InputFieldPosX, InputFieldPosY);
}

void Element_MapEdit_BuildingGroup::OnDropdownBuildingType_ValueChanged(int index) {
    const BuildingSetting* building = Held();
    // Choosing the type already held returns here, before the style and level would be set back to
    // 0.
    if (building == nullptr || (unknownType_ && index >= Element_MapEdit_Building::TypeCount) ||
        index == building->BuildingType)
        return;
    UseLevel = 0;
    // Type and style change in one step, because the old style number may have no picture under
    // the new type. Style 0 is where StyleCount starts.
    Store([&](BuildingSetting& changed) {
        changed.BuildingType = index;
        changed.BuildingStyle = 0;
    });
}

void Element_MapEdit_BuildingGroup::OnDropDownBuildingStyle_ValueChanged(int index) {
    const BuildingSetting* building = Held();
    if (building == nullptr || (unknownStyle_ && index >= StyleCount(building->BuildingType)) ||
        index == building->BuildingStyle)
        return;
    Store([&](BuildingSetting& changed) { changed.BuildingStyle = index; });
}

// Sends the level to the view for this building's marker and does not call Store, so the document
// stays unchanged.
void Element_MapEdit_BuildingGroup::OnDropDownBuildingLevel_ValueChanged(int level) {
    if (Held() == nullptr)
        return;
    UseLevel = level;
    if (MainUI_MapEdit_View* view = PanelViews::View())
        view->ChangeBuildingLevel(ID, UseLevel);
}

// The first id returned by FirstGap is stored before SetData binds it, and the level goes back to
// 0 so the previous building's choice is not carried over.
void Element_MapEdit_BuildingGroup::ClickAdd() {
    const auto* buildings = MapDataEditorSystem::Get_BuildingSettings();
    if (buildings == nullptr)
        return;
    const int id = MapEditorIds::FirstGap(buildings->Keys());
    BuildingSetting building;
    building.ID = id;
    building.AreaID = 0;
    building.BuildingType = BuildingSetting::Type_House;
    building.BuildingStyle = 0;
    building.Pos = PanelViews::ViewCentre();
    MapDataEditorSystem::Set_BuildingSettings(id, building);
    UseLevel = 0;
    SetData(id);
    if (MainUI_MapEdit_View* view = PanelViews::View())
        view->SelectElementBuilding(id);
}

// Removes the building whose id is in the field, which need not be the bound one. If they differ,
// the panel keeps its binding, but the view's selection is cleared in both cases.
void Element_MapEdit_BuildingGroup::ClickRemove() {
    const std::optional<int> id = MapEditorParse::Int(InputFieldID ? InputFieldID->GetText() : "");
    if (!id) {
        Tip(MapEditorTexts::IdFormatError(eMapEditKind::Building));
        return;
    }
    if (!MapDataEditorSystem::Remove_BuildingSettings(*id)) {
        Tip(MapEditorTexts::NotFound(eMapEditKind::Building, *id));
        return;
    }
    Tip(MapEditorTexts::Removed(eMapEditKind::Building, *id));
    if (*id == ID)
        Unbind();
    if (MainUI_MapEdit_View* view = PanelViews::View())
        view->SelectElementBuilding(-1);
}

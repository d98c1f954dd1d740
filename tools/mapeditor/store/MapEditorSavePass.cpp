/*
 * Cleans the layout document before a save by editing the held tables in place and then storing
 * the records again through MapDataEditorSystem::Set. The two WrongData steps filter id lists
 * against the area keys and the editor's data tables. The AreaID steps share AssignAreas, which
 * asks PosInArea for the owner of each position. A step whose layout table is missing does
 * nothing.
 */
#include "tools/mapeditor/store/MapEditorSavePass.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "tools/mapeditor/store/MapDataEditorSystem.h"
#include "tools/mapeditor/store/MapEditorTables.h"

namespace {

// Stores every element of the kind again under its key, in the table's order.
template <typename Record>
void StoreAll() {
    // Looks each key up again instead of walking the table, so a key that no longer has a record
    // is skipped.
    auto* table = MapDataEditorSystem::Table<Record>();
    if (table == nullptr)
        return;
    for (int key : table->Keys()) {
        if (Record* record = table->Find(key))
            MapDataEditorSystem::Set(key, *record);
    }
}

template <typename Record>
void AssignAreas() {
    auto* table = MapDataEditorSystem::Table<Record>();
    if (table == nullptr)
        return;
    // Computes the owners for the whole kind first and stores afterwards, so by the first Set no
    // record of this kind still carries an outdated AreaID. A position outside all areas gets -1.
    for (auto& [key, record] : *table)
        record.AreaID = MapEditorSavePass::PosInArea(record.Pos.x, record.Pos.y);
    StoreAll<Record>();
}

}  // namespace

void MapEditorSavePass::Run() {
    MathAreaWrongData();
    MathHuntAreaWrongData();
    MathBuildingAreaID();
    MathHuntAreaID();
    MathDramaPointAreaID();
    MathAreaPointAreaID();
    MathGameTaskPointAreaID();
}

void MapEditorSavePass::MathAreaWrongData() {
    auto* areas = MapDataEditorSystem::Get_AreaSettings();
    if (areas == nullptr)
        return;
    // Asked before filtering because a table that failed to read is empty: checking against it
    // would erase all the ids in the lists.
    const bool itemsRead = MapEditorTables::ItemsLoaded();
    const bool eventsRead = MapEditorTables::OptionEventsLoaded();
    const ItemTable& items = MapEditorTables::Items();
    const OptionEventTable& events = MapEditorTables::OptionEvents();
    const std::vector<int> keys = areas->Keys();
    // The ids are compared with the keys of the area table, collected once as a set so that each
    // lookup stays cheap. An area's own key is in the set too, so a reference to itself stays.
    const std::unordered_set<int> areaIds(keys.begin(), keys.end());
    for (auto& [key, area] : *areas) {
        if (itemsRead)
            std::erase_if(area.NeedItems,
                          [&](const ItemValueStateData& need) { return !items.Contain(need.ID); });
        std::erase_if(area.NeedAreaIDList, [&](int id) { return !areaIds.contains(id); });
        if (eventsRead)
            std::erase_if(area.RandomChooseEventIDList,
                          [&](const std::string& id) { return !events.Contain(id); });
    }
    StoreAll<AreaSetting>();
}

void MapEditorSavePass::MathHuntAreaWrongData() {
    auto* hunts = MapDataEditorSystem::Get_HuntAreaSettings();
    if (hunts == nullptr)
        return;
    if (MapEditorTables::OptionEventsLoaded()) {
        const OptionEventTable& events = MapEditorTables::OptionEvents();
        for (auto& [key, hunt] : *hunts)
            std::erase_if(hunt.ChooseEventIDList, [&](const std::string& id) { return !events.Contain(id); });
    }
    // Runs even when the event table did not read: the lists are then unchanged, but the hunting
    // areas are still stored again.
    StoreAll<HuntAreaSetting>();
}

int MapEditorSavePass::PosInArea(float x, float y) {
    const auto* areas = MapDataEditorSystem::Get_AreaSettings();
    if (areas == nullptr)
        return -1;
    for (const auto& [key, area] : *areas) {
        // fabs lets a negative Size describe the same rectangle as a positive one. With Pos.x 10
        // and Size.x -4 the half width is 2, so x from 8 to 12 is inside. Where areas overlap or
        // share an edge, the first in table order wins.
        const float halfWidth = std::fabs(area.Size.x) / 2.0f;
        const float halfHeight = std::fabs(area.Size.y) / 2.0f;
        if (area.Pos.x - halfWidth <= x && x <= area.Pos.x + halfWidth && area.Pos.y - halfHeight <= y &&
            y <= area.Pos.y + halfHeight)
            return key;
    }
    return -1;
}

void MapEditorSavePass::MathBuildingAreaID() {
    AssignAreas<BuildingSetting>();
}

void MapEditorSavePass::MathHuntAreaID() {
    AssignAreas<HuntAreaSetting>();
}

void MapEditorSavePass::MathDramaPointAreaID() {
    AssignAreas<DramaPointSetting>();
}

void MapEditorSavePass::MathAreaPointAreaID() {
    AssignAreas<AreaPointSetting>();
}

void MapEditorSavePass::MathGameTaskPointAreaID() {
    AssignAreas<GameTaskPointSetting>();
}

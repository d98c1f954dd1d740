/*
 * Opens areas and hunting missions from what the save and the island's layout say, and answers
 * queries over the saved areas. A locked area gets no further than ReadyExplore here; an
 * exploration takes it to Unlock, after which MathArea has to run again for its neighbours and
 * hunting missions.
 */
#include "island/base/area/AreaManager.h"

#include "core/services/ServiceSlots.h"
#include "data/save/SaveDataSystem.h"
#include "island/base/work/IslandRecords.h"

namespace {

struct Events {
    engine::Event<int, int> areaUnlock;
};

Events& TheEvents() {
    // The slots are dropped by an engine reset, so callers should fetch the event anew and not
    // keep the reference.
    return ResettableSlots<Events>();
}

}  // namespace

engine::Event<int, int>& AreaManager::OnAreaUnlock() {
    return TheEvents().areaUnlock;
}

AreaValueStateData& AreaManager::GetAreaValueStateData(int mapID, int areaID) {
    return SaveDataSystem::Instance().Get_AreaValueStateData(mapID, areaID);
}

std::vector<AreaValueStateData> AreaManager::GetAreaUnlockList(int mapID) {
    std::vector<AreaValueStateData> open;
    for (const AreaValueStateData* area : SaveDataSystem::Instance().Get_ListAreaValueStateData(mapID)) {
        if (area != nullptr && area->IsUnlock())
            open.push_back(*area);
    }
    return open;
}

int AreaManager::GetAreaUnlockCount(int mapID) {
    return static_cast<int>(GetAreaUnlockList(mapID).size());
}

int AreaManager::GetExploreRemainSecond(int mapID, int areaID) {
    // Asking about an area without a record creates a Lock record for it, as the getter does.
    return IslandRecords::SecondsLeft(GetAreaValueStateData(mapID, areaID).EndTime);
}

void AreaManager::MathArea(int mapID) {
    MathUnlockArea(mapID);
    MathUnlcokHuntArea(mapID);
}

void AreaManager::MathUnlockArea(int mapID) {
    SaveDataSystem& save = SaveDataSystem::Instance();
    const MapData* layout = IslandRecords::Layout(mapID);
    if (layout == nullptr)
        return;
    const int level = save.Get_MapValueStateData(mapID).Level;
    // Ids are collected first, because the second loop reads and stores records in the save while
    // it works, which could disturb the list being walked.
    std::vector<int> locked;
    for (const AreaValueStateData* area : save.Get_ListAreaValueStateData(mapID)) {
        if (area != nullptr && area->State == eAreaState::Lock)
            locked.push_back(area->ID);
    }
    for (int areaID : locked) {
        const AreaSetting* setting = layout->AreaSettings.Find(areaID);
        if (setting == nullptr)
            continue;
        // One open area is enough. With UnlockLevel 3 and needed areas 4 and 7, level 3 and only 7
        // open, the walk passes 4 and opens at 7. An empty list opens nothing at any level.
        // ReadyExplore is not open, so one run cannot chain from area to area.
        for (int needed : setting->NeedAreaIDList) {
            if (level < setting->UnlockLevel)
                break;
            if (save.Get_AreaValueStateData(mapID, needed).IsUnlock()) {
                AreaValueStateData record = save.Get_AreaValueStateData(mapID, areaID);
                record.State = eAreaState::ReadyExplore;
                save.Set_AreaValueStateData(mapID, record);
                break;
            }
        }
    }
}

void AreaManager::MathUnlcokHuntArea(int mapID) {
    SaveDataSystem& save = SaveDataSystem::Instance();
    const MapData* layout = IslandRecords::Layout(mapID);
    if (layout == nullptr)
        return;
    for (const std::string& id : save.Get_MissionValueStateDataIDList(mapID)) {
        // The pointer leads to the live mission, so setting its state needs no store afterwards.
        MissionValueStateData* mission = IslandRecords::FindMission(mapID, id);
        if (mission == nullptr || mission->WorkType != eWorkType::HuntArea ||
            mission->State != eMissionPointState::Hide)
            continue;
        // The mission names only its hunting area; the layout tells which area that one belongs
        // to.
        const HuntAreaSetting* hunt = layout->HuntAreaSetting.Find(mission->HuntID);
        if (hunt == nullptr)
            continue;
        if (save.Get_AreaValueStateData(mapID, hunt->AreaID).IsUnlock())
            mission->State = eMissionPointState::Idle;
    }
}

/*
 * Filters the layout's places of one area and kind down to those no saved event or mission holds,
 * then picks one at random or by lowest ID. Both public methods share FreePlaces and, when it
 * comes back empty, the logged fallback. Nothing is reserved here: a place counts as taken once a
 * record naming it is in the save, so store one marker before asking for the next.
 */
#include "missions/points/AreaPointSystem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/util/CommonMethod.h"
#include "engine/base/Log.h"
#include "island/base/work/IslandRecords.h"

namespace {

// With MissionPoint places 3, 5 and 8 in the area and a saved mission point on 5, the result is 3
// and 8. A missing layout gives an empty list, a missing map record the unfiltered places.
std::vector<int> FreePlaces(int mapID, int areaID, eAreaPointType kind) {
    std::vector<int> candidates;
    const MapData* layout = IslandRecords::Layout(mapID);
    if (layout == nullptr)
        return candidates;
    for (const auto& [id, place] : layout->AreaPointSettings) {
        if (place.AreaID == areaID && place.AreaPointType == kind)
            candidates.push_back(id);
    }
    const MapValueStateData* map = IslandRecords::FindMap(mapID);
    if (map == nullptr)
        return candidates;
    const auto drop = [&candidates](int id) {
        candidates.erase(std::remove(candidates.begin(), candidates.end(), id), candidates.end());
    };
    if (kind == eAreaPointType::RandomDramaPoint) {
        for (const auto& [key, drama] : map->DramaRandomStateDatas)
            drop(drama.AreaPointID);
    } else if (kind == eAreaPointType::MissionPoint) {
        for (const auto& [key, mission] : map->MissionStateDatas) {
            // An AreaPID of -1 names no place, and missions of another work type do not block one.
            if (mission.WorkType != eWorkType::MissionPoint || mission.AreaPID == -1)
                continue;
            const AreaPointSetting* place = layout->AreaPointSettings.Find(mission.AreaPID);
            if (place != nullptr && place->AreaID == areaID)
                drop(mission.AreaPID);
        }
    }
    return candidates;
}

int Fallback(int mapID, int areaID, eAreaPointType kind) {
    engine::Log::Warning(std::to_string(mapID) + " " + std::to_string(areaID) + " " +
                         std::to_string(static_cast<int>(kind)) + "有鬼");
    return AreaPointSystem::FallbackAreaPointID;
}

}  // namespace

int AreaPointSystem::GetEmptyAreaPointID(int mapID, int areaID, eAreaPointType areaPointType) {
    const std::vector<int> candidates = FreePlaces(mapID, areaID, areaPointType);
    if (candidates.empty())
        return Fallback(mapID, areaID, areaPointType);
    return CommonMethod::GetRandomElement(candidates);
}

int AreaPointSystem::GetEmptyAreaPointID_ActivityTask(int mapID, int areaID) {
    const std::vector<int> candidates = FreePlaces(mapID, areaID, eAreaPointType::MissionPoint);
    // min_element on an empty list returns end(), which must not be dereferenced.
    if (candidates.empty())
        return Fallback(mapID, areaID, eAreaPointType::MissionPoint);
    return *std::min_element(candidates.begin(), candidates.end());
}

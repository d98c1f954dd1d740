/*
 * Merges a server reply into the live save in a fixed order: profile, buildings, items, player
 * missions. The places are first reduced to distinct buildings and islands, so each is merged
 * once. The first failing step ends the merge with false, and what earlier steps merged is not
 * undone here.
 */
#include "island/base/work/BatchMerge.h"

#include <algorithm>
#include <string>

#include "data/save/SaveDataSystem.h"
#include "net/wire/merge/ApiSaveTranformer.h"
#include "player/api/ServerOperation.h"

namespace {

// Every level of the reply may be absent, and an entry may exist without a value, so each is
// tested before the next is read. The keys are numbers as text: building 15 on island 2 is found
// under "2", then "15".
bool Holds(const wire::ApiSaveData& state, int mapID, int buildingID) {
    if (!state.MapValueStateDatas)
        return false;
    const auto* island = state.MapValueStateDatas->Find(std::to_string(mapID));
    if (island == nullptr || !*island || !(*island)->BuildingStateDatas)
        return false;
    const auto* building = (*island)->BuildingStateDatas->Find(std::to_string(buildingID));
    return building != nullptr && building->has_value();
}

}  // namespace

bool BatchMerge::Merge(const wire::ResponseResult& reply, const std::vector<std::pair<int, int>>& places) {
    if (!reply.ResultData)
        return false;
    if (!ApiSaveTranformer::Transform_PlayerInfo(reply.ResultData,
                                                 SaveDataSystem::Instance().Get_PlayerInfoDataShared()))
        return false;
    std::vector<std::pair<int, int>> buildings;
    std::vector<int> islands;
    for (const auto& [mapID, buildingID] : places) {
        // The places (2,15), (2,0), (2,15), (3,0) give the building (2,15) and the islands 2 and
        // 3.
        if (buildingID != 0 &&
            std::find(buildings.begin(), buildings.end(), std::pair{mapID, buildingID}) == buildings.end())
            buildings.emplace_back(mapID, buildingID);
        if (std::find(islands.begin(), islands.end(), mapID) == islands.end())
            islands.push_back(mapID);
    }
    for (const auto& [mapID, buildingID] : buildings) {
        // A building the reply leaves out is skipped and keeps its saved state; one that is held
        // but cannot be merged fails the batch.
        if (Holds(*reply.ResultData, mapID, buildingID) &&
            !ApiSaveTranformer::Transform_Building(reply.ResultData, mapID, buildingID))
            return false;
    }
    for (int mapID : islands) {
        if (!ServerOperation::MergeItems(reply, mapID))
            return false;
    }
    ApiSaveTranformer::Transform_PlayerMissionProgress(reply.ResultData);
    ApiSaveTranformer::Transform_PlayerMissionReward(reply.ResultData);
    return true;
}

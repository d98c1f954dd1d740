/*
 * Turns a game-task or activity-task row into a new mission value that the caller must store
 * itself. Both public methods share one template and differ just in where the area comes from. The
 * hunting area is looked up in the island layout of the registered seed source.
 */
#include "data/save/services/LocalMissionPointSystem.h"

#include <cstddef>

#include "data/save/services/SaveDataServices.h"

namespace {

// Lets the parallel lists of a row be shorter than its point list: a missing entry gives the
// fallback.
int At(const std::vector<int>& list, size_t index, int fallback) {
    return index < list.size() ? list[index] : fallback;
}

// The first hunting area of the island's layout that lies in the area; 0 when none does.
int HuntAreaOf(int mapID, int areaID) {
    const std::optional<IslandSeedLayout> layout = SaveDataServices::SeedSource().GetIslandLayout(mapID);
    if (!layout)
        return 0;
    for (const auto& hunt : layout->HuntAreas) {
        if (hunt.AreaID == areaID)
            return hunt.ID;
    }
    return 0;
}

// Works for both row types because they use the same member names; renaming a column in one of
// them breaks the build here.
template <typename Row>
MissionValueStateData MakeMission(int mapID, int areaID, const Row& row) {
    MissionValueStateData mission(row.Id);
    mission.MapID = mapID;
    mission.AreaPID = areaID;
    mission.HuntID = HuntAreaOf(mapID, areaID);
    mission.WorkType = eWorkType::MissionPoint;
    mission.State = eMissionPointState::Hide;
    mission.CostSta = row.Coststamina;
    mission.Attribute = row.Attributevalue;
    // Counts down with an unsigned index: the test comes before the decrement, so 3 points visit
    // 2, 1, 0 and an empty list is skipped.
    for (size_t i = row.Pointidlist.size(); i-- > 0;) {
        SearchPointWorkingData point(row.Pointidlist[i]);
        MusicChallengeData challenge;
        // The fallback is the challenge's own default, so a row without a song entry keeps SongId
        // 0.
        challenge.SongId = At(row.Songlist, i, challenge.SongId);
        challenge.Rare = At(row.Rarelist, i, challenge.Rare);
        challenge.CondMode = At(row.Condmodelist, i, challenge.CondMode);
        challenge.DiffMode = At(row.Conddifflist, i, challenge.DiffMode);
        point.MusicChallengeData = challenge;
        mission.PointDatas.push_back(std::move(point));
    }
    // Pairs ids with counts up to the shorter list; ids 5, 0, 7 with counts 2, 3 give a single
    // reward, 2 of item 5.
    for (size_t i = 0; i < row.Itemidlist.size() && i < row.Itemcountlist.size(); ++i) {
        if (row.Itemidlist[i] > 0 && row.Itemcountlist[i] > 0)
            mission.ExtraReward.emplace_back(row.Itemidlist[i], row.Itemcountlist[i]);
    }
    return mission;
}

}  // namespace

MissionValueStateData LocalMissionPointSystem::CreateMissionPoint_GameTask(int mapID, int areaID,
                                                                           const GameTaskData& row) {
    return MakeMission(mapID, areaID, row);
}

MissionValueStateData LocalMissionPointSystem::CreateMissionPoint_ActivityTask(int mapID,
                                                                               const ActivityTaskData& row) {
    // The row names its own area here, while a game task gets it from the caller.
    return MakeMission(mapID, row.Areaid, row);
}

/*
 * Fills the derived parts of a mission's progress view data: its special point and the rewards
 * collected so far. SPPointSet copies the special point from the mission record and, in two of the
 * task modes, hands over to ShowSPPointSet, which decides by route share and a roll whether it is
 * shown. SetRewardItems rebuilds the reward list from the same data, so SPClear and the special
 * point must be set before it for their rewards to count. The one state kept between calls is the
 * optional fixed roll.
 */
#include "missions/challenges/MissionProgressRules.h"

#include <algorithm>
#include <string>

#include "data/profile/LocalSaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "missions/challenges/MusicChallengeDataLocalManager.h"
#include "missions/challenges/MusicChallengeDataManager.h"
#include "missions/points/MissionPointSystem.h"
#include "rhythm/MGSysteam.h"

namespace {

std::string TrueFalse(bool value) {
    return value ? "True" : "False";
}

// Appends copies in order without merging, so the same item from two points stays as two entries.
void Append(std::vector<ItemValueStateData>& to, const std::vector<ItemValueStateData>& items) {
    to.insert(to.end(), items.begin(), items.end());
}

// The special point's row; a point the table lacks is logged.
const SearchPointData* RowOf(const SearchPointWorkingData& point) {
    const SearchPointData* row = TableManager::SearchPointTable.GetData(point.ID);
    if (row == nullptr)
        engine::Log::Warning("MissionProgress: the special point " + std::to_string(point.ID) +
                             " is not in the search-point table");
    return row;
}

// Holds the roll shared by the setter and ShowSPPointSet; while it is empty, rolls are drawn at
// random.
std::optional<int>& FixedShowRoll() {
    static std::optional<int> roll;
    return roll;
}

}  // namespace

void MissionProgressRules::SetShowRollForTests(std::optional<int> roll) {
    FixedShowRoll() = roll;
}

void MissionProgressRules::SPPointSet(MissionProgressLocalData& data, bool enable, int isClear) {
    const MissionValueStateData& mission = data.missionValueStateData;
    // A special point is a challenge point or an option event (a mission draws one or the other).
    const bool special = mission.SPPointData.has_value() || mission.SPEventData.has_value();
    if (enable && LocalSaveDataSystem::Enable_MapEventPointRandom() && special) {
        // The mission's own result wins, and isClear counts only while that is 0: a saved 0 with
        // isClear 1 gives 1.
        data.SPClear = mission.SPClear != 0 ? mission.SPClear : isClear;
        data.SPChallengePoint = mission.SPPointData;
        data.SPEventData = mission.SPEventData;
        engine::Log::Message("HaveSPChallenge__" + TrueFalse(data.HaveSPChallenge()));
        engine::Log::Message("HaveSPEventPoint__" + TrueFalse(data.HaveSPEventPoint()));
        // In other modes the special point is attached but isShowSPPoint keeps the value it had.
        if (MGSysteam::TasksMode == GameTasksMode::TimePush ||
            MGSysteam::TasksMode == GameTasksMode::GameTasks)
            ShowSPPointSet(data);
        return;
    }
    data.SPClear = 0;
    data.SPChallengePoint.reset();
    data.SPEventData.reset();
    data.isShowSPPoint = false;
    engine::Log::Message("無 SPPoint");
}

// Each call decides afresh and may draw a different challenge, so calling it again can change what
// the player sees.
void MissionProgressRules::ShowSPPointSet(MissionProgressLocalData& data) {
    const bool undecidedOnTheWay = data.HaveSPPoint() && data.SPClear == 0 &&
                                   data.PreWorkRate > SPPointFromRate && data.PreWorkRate < SPPointToRate;
    const auto roll = [] { return FixedShowRoll() ? *FixedShowRoll() : engine::Random::Range(0, 100); };
    // The roll comes last in the test, so no random number is used up when the point is already
    // decided or the share is out of range.
    data.isShowSPPoint = undecidedOnTheWay && roll() > SPPointRollAbove;
    engine::Log::Message("SPClear__" + std::to_string(data.SPClear));
    engine::Log::Message("isShowSPPoint__" + TrueFalse(data.isShowSPPoint));
    data.SPChallengeData.reset();
    // An option event leaves here still shown, since it has no song challenge to create.
    if (!data.isShowSPPoint || !data.SPChallengePoint)
        return;
    // Without a row no challenge can be made, so the point is hidden rather than shown without
    // one.
    if (const SearchPointData* row = RowOf(*data.SPChallengePoint))
        data.SPChallengeData = MusicChallengeDataLocalManager::CreationChallengeData_Hunt(*row);
    else
        data.isShowSPPoint = false;
}

void MissionProgressRules::SetRewardItems(MissionProgressLocalData& data) {
    if (data.MissionMode != 0)
        SetRewardItems_GameTasks(data);
    else
        SetRewardItems_TimePush(data);
}

void MissionProgressRules::SetRewardItems_TimePush(MissionProgressLocalData& data) {
    data.RewardItems.clear();
    // The share is cut down to whole points: 0.6 of 4 points is 2.4, so 2 have paid out. The clamp
    // covers shares below 0 or above 1; HuntPoint must hold at least PointCount entries.
    const int passed = std::clamp(static_cast<int>(data.PreWorkRate * static_cast<float>(data.PointCount())),
                                  0, data.PointCount());
    for (int i = 0; i < passed; ++i)
        Append(data.RewardItems, data.HuntPoint[static_cast<size_t>(i)].RewardItems);
    if (!data.SPChallengePoint || data.SPClear != 1)
        return;
    Append(data.RewardItems, data.SPChallengePoint->RewardItems);
    // A missing row costs only the stones, as the point's own items are already added. Rarity 2
    // brings 15 stones.
    if (const SearchPointData* row = RowOf(*data.SPChallengePoint)) {
        const int stones = MusicChallengeDataManager::GetRewardValue(row->Rare);
        if (stones >= 1)
            data.RewardItems.emplace_back(MissionPointSystem::WhiteStoneID, stones);
    }
}

void MissionProgressRules::SetRewardItems_GameTasks(MissionProgressLocalData& data) {
    data.RewardItems.clear();
    // Tasks count cleared points directly instead of deriving them from the route share.
    const int cleared = std::clamp(data.PreProgress, 0, data.PointCount());
    for (int i = 0; i < cleared; ++i)
        Append(data.RewardItems, data.HuntPoint[static_cast<size_t>(i)].RewardItems);
    // The extra rewards belong to mode 1 alone and join the list only once the task is finished.
    if (data.MissionMode == 1 && data.GameTasksFinish == 1)
        Append(data.RewardItems, data.ExtraRewardIDList());
}

/*
 * Answers the popup's questions from the filled-in fields: Progress is an index into HuntPoint,
 * and the current and next points and their challenges are derived from it. The special point and
 * the rewards are left to the missions' rules, which receive this whole object.
 */
#include "player/work/MissionProgressLocalData.h"

#include <limits>

#include "engine/base/Log.h"
#include "player/services/PlayerServices.h"

// With MissionMode -1 neither rule applies, so such a view never counts as completed.
bool MissionProgressLocalData::Completed() const {
    if (MissionMode == 1)
        return GameTasksFinish == 1 || GameTasksFinish == -1;
    if (MissionMode == 0)
        return PreWorkRate >= 1.0f;
    return false;
}

// Four points give 0.25 each.
float MissionProgressLocalData::PointDis() const {
    if (HuntPoint.empty())
        return std::numeric_limits<float>::infinity();
    return 1.0f / static_cast<float>(HuntPoint.size());
}

// With three points, Progress 3 is already past the end and gives null. The pointer leads into
// HuntPoint, so it must not be kept across a change of that list.
const SearchPointWorkingData* MissionProgressLocalData::NowHuntPoint() const {
    return Progress >= 0 && Progress < PointCount() ? &HuntPoint[static_cast<size_t>(Progress)] : nullptr;
}

const SearchPointWorkingData* MissionProgressLocalData::NextHuntPoint() const {
    return Progress + 1 >= 0 && Progress + 1 < PointCount() ? &HuntPoint[static_cast<size_t>(Progress + 1)]
                                                            : nullptr;
}

std::optional<MusicChallengeData> MissionProgressLocalData::GetNowChallengeData() const {
    const SearchPointWorkingData* now = NowHuntPoint();
    return now != nullptr ? now->MusicChallengeData : std::nullopt;
}

// The fallback depends on the next point missing, not on its challenge: a next point without one
// returns an empty value.
std::optional<MusicChallengeData> MissionProgressLocalData::GetNextChallengeData() const {
    if (const SearchPointWorkingData* next = NextHuntPoint())
        return next->MusicChallengeData;
    engine::Log::Error("NextChallengeData是空的，進行修正，取NowChallengeData");
    return GetNowChallengeData();
}

void MissionProgressLocalData::SPPointSet(bool enable, int isClear) {
    PlayerServices::Missions()->SPPointSet(*this, enable, isClear);
}

void MissionProgressLocalData::ShowSPPointSet() {
    PlayerServices::Missions()->ShowSPPointSet(*this);
}

void MissionProgressLocalData::SetRewardItems() {
    PlayerServices::Missions()->SetRewardItems(*this);
}

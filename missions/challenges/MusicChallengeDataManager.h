#pragma once

#include <optional>

#include "data/save/model/MusicChallengeData.h"
#include "data/tables/tasks/ActivityTaskData.h"
#include "data/tables/tasks/GameTaskData.h"
#include "data/tables/tasks/SearchPointData.h"

// The factories of the song challenges stored with search points, and the white-stone bonus of a
// rarity. Random draws come from engine::Random.
class MusicChallengeDataManager {
public:
    MusicChallengeDataManager() = delete;

    static constexpr int RareRewardValue[8] = {5, 10, 15, 18, 21, 24, 27, 30};

    // condMode -1 draws a mode (DrawCondModeAny).
    static MusicChallengeData CreationChallengeData(int Rare, int condMode, int Sid);
    static MusicChallengeData CreationChallengeData_Hunt(const SearchPointData& data, int SongID);
    static MusicChallengeData CreationChallengeData_Festival(const SearchPointData& data, int SongID);
    // The row's lists at the point's position; nothing when id is past the point list or a list is
    // shorter than it.
    static std::optional<MusicChallengeData> CreationChallengeData_Task(const GameTaskData& data, int id);
    static std::optional<MusicChallengeData> CreationChallengeData_Task(const ActivityTaskData& data, int id);

    // 3 for a negative rarity, else RareRewardValue at min(Rare, 7).
    static int GetRewardValue(int Rare);

    // A uniform 1..5 with 4 read as 1.
    static int DrawCondMode();
    // A uniform 1..6 with 4 read as 1.
    static int DrawCondModeAny();
};

#pragma once

#include <optional>

#include "data/save/model/MusicChallengeData.h"
#include "data/save/model/SearchPointWorkingData.h"
#include "data/tables/tasks/SearchPointData.h"
#include "missions/challenges/MusicConditionData.h"

class MusicScore;

// The challenge being played: its stored record, the song actually used, the difficulty played, how
// far the player may change it, and its concrete condition.
struct MusicChallengeLocalData {
    ::MusicChallengeData data;
    int SongId = 0;
    int SelectDiff = 1;
    // 1 fixed; 0 and 2 the condition's difficulty or a higher one; 3 any.
    int DiffChooseMode = 1;
    MusicConditionData Cond;

    explicit MusicChallengeLocalData(::MusicChallengeData record) : data(record), SongId(record.SongId) {}
    bool FreeChooseSong() const { return data.SongId < -1; }
};

// Sets up one challenge at a time for play (condition, difficulty, song), adjusts it to the assigned
// character, estimates its success share, and judges a finished play against it. Main thread only.
class MusicChallengeDataLocalManager {
public:
    MusicChallengeDataLocalManager() = delete;

    static constexpr int MinDifficulty = 1;
    static constexpr int MaxDifficulty = 5;

    static const std::optional<MusicChallengeLocalData>& ChallengeData();
    static std::optional<SearchPointWorkingData>& ChallengePointData();
    static int AbilityLv();

    // The played difficulty of a difficulty mode of 1 and above: DiffMode mod 10, kept within 1..5 so
    // that every challenge names a chart that exists.
    static int DifficultyOf(int DiffMode);
    static int DiffChooseModeOf(int DiffMode);

    // The hunt and festival challenges of a search-point row with a random song whose difficulty-2
    // chart the player has unlocked.
    static ::MusicChallengeData CreationChallengeData_Hunt(const SearchPointData& data);
    static ::MusicChallengeData CreationChallengeData_Festival(const SearchPointData& data);

    static void ChallengeDataSet(const ::MusicChallengeData& data);
    static void ChallengeCondAdjust(int CondA, int CondB, int valueA, int valueB);
    static float GetAbilityRate(int CondA, int CondB, int valueA, int valueB);
    static float CheckAbilityRate(int CondA, int CondB, int valueA, int valueB, int Rare);
    // The measured value of the condition's kind, and whether it passes.
    static double MeasuredValue(const MusicConditionData& cond, MusicScore& score);
    static bool CheckConditionResult(const MusicConditionData& cond, MusicScore& score);
    // The set-up challenge against the last play; false, logged, without one.
    static bool CheckChallengeClear();
    // Drops the set-up challenge (tests and a new profile).
    static void Clear();
};

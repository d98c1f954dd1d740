/*
 * Prepares one song challenge for play and judges the finished song against it. ChallengeDataSet
 * turns a stored record into a condition, a difficulty and a song, and writes the last two to
 * MGSysteam, where the play result is also read from. ChallengeCondAdjust then shifts the
 * threshold by the assigned character's strength, and CheckChallengeClear compares the score with
 * it. All calls share one static state, so setting a new challenge replaces the previous one.
 * CheckAbilityRate stands apart: it uses only its arguments and gives a chance of success.
 */
#include "missions/challenges/MusicChallengeDataLocalManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "missions/challenges/MusicChallengeDataManager.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/MusicScore.h"
#include "songs/SongLib.h"
#include "songs/SongRecordManager.h"

namespace {

// The three parts are set independently: a new challenge leaves point and abilityLv as they were,
// and only Clear resets them together.
struct State {
    std::optional<MusicChallengeLocalData> challenge;
    std::optional<SearchPointWorkingData> point;
    int abilityLv = 0;
};

State& Current() {
    static State state;
    return state;
}

// Counts notes judged at the given grade or higher, from 5 for Perfect_P alone down to 1 for every
// note, misses included. Selector 0 is the longest combo instead.
int AtOrBetter(const MusicScore& s, int which) {
    switch (which) {
        case 0:
            return s.MaxCombo;
        case 1:
            return s.Perfect_P + s.Perfect + s.Great + s.Good + s.Miss;
        case 2:
            return s.Good + s.Great + s.Perfect + s.Perfect_P;
        case 3:
            return s.Great + s.Perfect + s.Perfect_P;
        case 4:
            return s.Perfect + s.Perfect_P;
        case 5:
            return s.Perfect_P;
        default:
            return 0;
    }
}

// The mirror of AtOrBetter: 1 counts misses alone and 5 every note. With 3 Good and 2 Miss,
// selector 2 gives 5.
int AtOrWorse(const MusicScore& s, int which) {
    switch (which) {
        case 0:
            return s.MaxCombo;
        case 1:
            return s.Miss;
        case 2:
            return s.Good + s.Miss;
        case 3:
            return s.Great + s.Good + s.Miss;
        case 4:
            return s.Perfect + s.Great + s.Good + s.Miss;
        case 5:
            return s.Perfect_P + s.Perfect + s.Great + s.Good + s.Miss;
        default:
            return 0;
    }
}

// A percentage; a play without notes gives 0 instead of dividing by zero.
double Share(int count, int total) {
    return total > 0 ? static_cast<double>(count) * 100.0 / total : 0.0;
}

// The surplus over the requirement, relative to it and times scale: value 150 against 100 at scale
// 10 gives 5. A requirement below 1 means there is no such condition; it returns none and also
// avoids the division by zero.
float SideRate(int requirement, int value, float none, float low, float high, float scale) {
    if (requirement < 1)
        return none;
    return std::clamp(static_cast<float>(value - requirement) * scale / static_cast<float>(requirement), low,
                      high);
}

void CondDiffSet(MusicChallengeLocalData& c) {
    int difficulty = 1;
    // A mode below 1 names no difficulty, so the player's current rating picks it: below 3 gives
    // 1, below 6 gives 2, otherwise 3. A mode of 14 gives choose mode 2 and difficulty 4.
    if (c.data.DiffMode < 1) {
        c.DiffChooseMode = 0;
        const float rating = SongRecordManager::UpdateNowRating();
        difficulty = rating < 3.0f ? 1 : rating < 6.0f ? 2 : 3;
    } else {
        c.DiffChooseMode = MusicChallengeDataLocalManager::DiffChooseModeOf(c.data.DiffMode);
        difficulty = MusicChallengeDataLocalManager::DifficultyOf(c.data.DiffMode);
    }
    c.Cond.CondDiff = difficulty;
    c.SelectDiff = difficulty;
}

// Writes the replacement to both the challenge and MGSysteam, so the two name the same song.
void AdjustSongId(MusicChallengeLocalData& c) {
    const int id = SongLib::GetChallengeSong(c.SongId, c.Cond.CondDiff);
    MGSysteam::SongID = id;
    c.SongId = id;
    engine::Log::Warning("修正歌曲ID > " + std::to_string(id));
}

void SongSet(MusicChallengeLocalData& c) {
    c.SongId = c.data.SongId;
    if (c.FreeChooseSong()) {
        // A free choice keeps the song already selected in MGSysteam if its chart at this
        // difficulty is open. The cap at 3 must come before that check, which uses it.
        c.Cond.CondDiff = std::min(c.Cond.CondDiff, 3);
        if (SongLib::CheckIsChartOpen(MGSysteam::SongID, c.Cond.CondDiff))
            return;
        MGSysteam::SongID = SongLib::GetChallengeSong(c.SongId, c.Cond.CondDiff);
        engine::Log::Warning("修正歌曲ID > " + std::to_string(static_cast<int>(MGSysteam::SongID)));
        return;
    }
    if (c.SongId >= 0) {
        const bool songOpen = SongLib::CheckIsSongOpen(c.SongId);
        if (songOpen && SongLib::CheckIsChartOpen(c.SongId, c.Cond.CondDiff)) {
            MGSysteam::SongID = c.SongId;
            return;
        }
        engine::Log::Warning(songOpen ? "歌曲" + std::to_string(c.SongId) + "譜面" +
                                            std::to_string(c.Cond.CondDiff) + "_未開放"
                                      : "歌曲未開放:" + std::to_string(c.SongId));
    }
    // Reached by a song id of -1, which asks for a pick, and by a named song that is closed or
    // lacks an open chart.
    AdjustSongId(c);
}

}  // namespace

const std::optional<MusicChallengeLocalData>& MusicChallengeDataLocalManager::ChallengeData() {
    return Current().challenge;
}

std::optional<SearchPointWorkingData>& MusicChallengeDataLocalManager::ChallengePointData() {
    return Current().point;
}

int MusicChallengeDataLocalManager::AbilityLv() {
    return Current().abilityLv;
}

int MusicChallengeDataLocalManager::DifficultyOf(int DiffMode) {
    // Mode 17 has last digit 7 and gives 5; mode 20 has last digit 0 and gives 1.
    return std::clamp(DiffMode % 10, MinDifficulty, MaxDifficulty);
}

int MusicChallengeDataLocalManager::DiffChooseModeOf(int DiffMode) {
    if (DiffMode < 1)
        return 0;
    return DiffMode < 10 ? 1 : DiffMode < 20 ? 2 : 3;
}

::MusicChallengeData MusicChallengeDataLocalManager::CreationChallengeData_Hunt(const SearchPointData& data) {
    // The record leaves the difficulty open, so ChallengeDataSet takes it from the rating later
    // and may replace this song if its chart at that difficulty is not open.
    return MusicChallengeDataManager::CreationChallengeData_Hunt(data, SongLib::GetChallengeSong(-1, 2));
}

::MusicChallengeData MusicChallengeDataLocalManager::CreationChallengeData_Festival(
    const SearchPointData& data) {
    return MusicChallengeDataManager::CreationChallengeData_Festival(data, SongLib::GetChallengeSong(-1, 2));
}

// The order matters: the threshold depends on the condition kind, and the song check on the
// difficulty. The threshold assumes ability level 0 until ChallengeCondAdjust is called, which
// therefore has to follow.
void MusicChallengeDataLocalManager::ChallengeDataSet(const ::MusicChallengeData& data) {
    MusicChallengeLocalData& c = Current().challenge.emplace(data);
    c.Cond.CondModeSet(data.CondMode);
    c.Cond.CondValue1Adjust(data.Rare, 0);
    CondDiffSet(c);
    SongSet(c);
    MGSysteam::Difficulty = c.SelectDiff;
}

float MusicChallengeDataLocalManager::GetAbilityRate(int CondA, int CondB, int valueA, int valueB) {
    // The side limits are wide open so that only the final clamp to -200..200 applies. An absent
    // condition counts as 200 and so never is the weaker side.
    const float rateA = SideRate(CondA, valueA, 200.0f, -1e9f, 1e9f, 100.0f);
    const float rateB = SideRate(CondB, valueB, 200.0f, -1e9f, 1e9f, 100.0f);
    engine::Log::Message("RateA:" + std::to_string(rateA));
    engine::Log::Message("RateB:" + std::to_string(rateB));
    return std::clamp(std::min(rateA, rateB), -200.0f, 200.0f);
}

void MusicChallengeDataLocalManager::ChallengeCondAdjust(int CondA, int CondB, int valueA, int valueB) {
    State& state = Current();
    // Ten percent of surplus is one level, cut toward zero: 135 against 100 is 35 percent and
    // level 3. The range is -20..20, and a higher level lowers the threshold index. The level is
    // kept even when no challenge is set.
    state.abilityLv = static_cast<int>(GetAbilityRate(CondA, CondB, valueA, valueB) / 10.0f);
    if (state.challenge)
        state.challenge->Cond.CondValue1Adjust(state.challenge->data.Rare, state.abilityLv);
}

// The weaker side decides. With rarity 2, value 150 against 100 gives a side rate of 5, diffLv is
// 12 - 5 = 7, and the chance is 1 - 7 / 20 = 0.65.
float MusicChallengeDataLocalManager::CheckAbilityRate(int CondA, int CondB, int valueA, int valueB,
                                                       int Rare) {
    const float rateA = SideRate(CondA, valueA, 20.0f, -20.0f, 30.0f, 10.0f);
    const float rateB = SideRate(CondB, valueB, 20.0f, -20.0f, 30.0f, 10.0f);
    const float diffLv = static_cast<float>(Rare + 10) - std::min(rateA, rateB);
    // The value at which a side alone reaches a chance of 1, used only for the log: condition 100
    // at rarity 2 needs 220.
    const auto maxRate = [Rare](int requirement) {
        return requirement < 1 ? 0 : (Rare + 20) * requirement / 10;
    };
    engine::Log::Message("MaxRateAbilityA: " + std::to_string(maxRate(CondA)));
    engine::Log::Message("MaxRateAbilityB: " + std::to_string(maxRate(CondB)));
    engine::Log::Message("DiffLv: " + std::to_string(diffLv) + "/20");
    const float d = diffLv / 20.0f;
    return d < 0.0f ? 1.0f : 1.0f - std::min(d, 1.0f);
}

// Kinds 3 and 4 give counts, 5 and 6 the same counts as percentages of all notes. CondValue2
// selects the grade, or the longest combo when 0.
double MusicChallengeDataLocalManager::MeasuredValue(const MusicConditionData& cond, MusicScore& score) {
    switch (cond.CondType) {
        case 1:
            return score.Rank();
        case 2:
            return std::trunc(static_cast<double>(score.TotolScore()));
        case 3:
            return AtOrBetter(score, cond.CondValue2);
        case 4:
            return AtOrWorse(score, cond.CondValue2);
        case 5:
            return Share(AtOrBetter(score, cond.CondValue2), score.NoteTotal());
        case 6:
            return Share(AtOrWorse(score, cond.CondValue2), score.NoteTotal());
        case 7:
            return score.IsFullCombo();
        default:
            return 0.0;
    }
}

bool MusicChallengeDataLocalManager::CheckConditionResult(const MusicConditionData& cond, MusicScore& score) {
    const double value = MeasuredValue(cond, score);
    engine::Log::Message("過關條件:" + std::to_string(cond.CondValue1) + " kind " +
                         std::to_string(cond.CondType) + " measured " + std::to_string(value));
    // A play without notes measures 0 percent, which would pass the upper limit of kind 6, so both
    // percentage kinds also require notes.
    const bool judged = score.NoteTotal() > 0;
    switch (cond.CondType) {
        case 0:
            return true;
        case 1:
        case 2:
        case 3:
            return value >= cond.CondValue1;
        case 4:
            return value <= cond.CondValue1;
        case 5:
            return judged && value >= cond.CondValue1;
        case 6:
            return judged && value <= cond.CondValue1;
        case 7:
            return value >= 1;
        default:
            return false;
    }
}

bool MusicChallengeDataLocalManager::CheckChallengeClear() {
    State& state = Current();
    MusicScore& score = MGSysteam::musicScore();
    // An unplayed song is refused here first, since a condition of kind 0 or an upper limit could
    // otherwise pass with no notes.
    if (!state.challenge || score.NowNoteTotal() == 0) {
        engine::Log::Message("無挑戰資料!");
        return false;
    }
    return CheckConditionResult(state.challenge->Cond, score);
}

void MusicChallengeDataLocalManager::Clear() {
    Current() = State{};
}

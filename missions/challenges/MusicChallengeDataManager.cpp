/*
 * Builds the challenge records stored with search points and tasks, and looks up the stone bonus
 * of a rarity. A record holds only song, rarity, condition mode and difficulty mode; the concrete
 * threshold is worked out when the challenge is set up for play. Nothing is kept between calls.
 */
#include "missions/challenges/MusicChallengeDataManager.h"

#include <algorithm>
#include <cstddef>

#include "engine/base/Random.h"

namespace {

// One template serves both task tables, whose rows use the same list names.
template <typename Row>
std::optional<MusicChallengeData> FromTaskRow(const Row& row, int id) {
    if (id < 0)
        return std::nullopt;
    const size_t at = static_cast<size_t>(id);
    // All five lists are checked before any is read, so a short list gives no record instead of a
    // partly filled one.
    if (at >= row.Pointidlist.size() || at >= row.Songlist.size() || at >= row.Rarelist.size() ||
        at >= row.Condmodelist.size() || at >= row.Conddifflist.size())
        return std::nullopt;
    MusicChallengeData data;
    data.SongId = row.Songlist[at];
    data.Rare = row.Rarelist[at];
    data.CondMode =
        row.Condmodelist[at] == -1 ? MusicChallengeDataManager::DrawCondModeAny() : row.Condmodelist[at];
    data.DiffMode = row.Conddifflist[at];
    return data;
}

}  // namespace

// The upper bound is exclusive. Reading 4 as 1 makes mode 1 twice as likely: 2 in 5, against 1 in
// 5 for 2, 3 and 5.
int MusicChallengeDataManager::DrawCondMode() {
    const int drawn = engine::Random::Range(1, 6);
    return drawn == 4 ? 1 : drawn;
}

// Adds mode 6, the combo share, which DrawCondMode cannot give.
int MusicChallengeDataManager::DrawCondModeAny() {
    const int drawn = engine::Random::Range(1, 7);
    return drawn == 4 ? 1 : drawn;
}

MusicChallengeData MusicChallengeDataManager::CreationChallengeData(int Rare, int condMode, int Sid) {
    MusicChallengeData data;
    data.SongId = Sid;
    data.Rare = Rare;
    data.CondMode = condMode == -1 ? DrawCondModeAny() : condMode;
    // 0 leaves the difficulty to the player's rating at set-up.
    data.DiffMode = 0;
    return data;
}

MusicChallengeData MusicChallengeDataManager::CreationChallengeData_Hunt(const SearchPointData& data,
                                                                         int SongID) {
    MusicChallengeData challenge;
    challenge.SongId = SongID;
    challenge.Rare = data.Rare;
    challenge.CondMode = DrawCondMode();
    challenge.DiffMode = 0;
    return challenge;
}

MusicChallengeData MusicChallengeDataManager::CreationChallengeData_Festival(const SearchPointData& data,
                                                                             int SongID) {
    return CreationChallengeData_Hunt(data, SongID);
}

std::optional<MusicChallengeData> MusicChallengeDataManager::CreationChallengeData_Task(
    const GameTaskData& data, int id) {
    return FromTaskRow(data, id);
}

std::optional<MusicChallengeData> MusicChallengeDataManager::CreationChallengeData_Task(
    const ActivityTaskData& data, int id) {
    return FromTaskRow(data, id);
}

int MusicChallengeDataManager::GetRewardValue(int Rare) {
    if (Rare < 0)
        return 3;
    // Rarities above 7 share the last entry: 9 reads index 7 and gives 30.
    return RareRewardValue[std::min(Rare, 7)];
}

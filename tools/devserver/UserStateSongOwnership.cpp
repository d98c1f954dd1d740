/*
 * Answers the unlock questions of the song catalogue from the live save, so it must be asked while
 * the user's state is the one loaded there. Each answer searches the profile's lists anew and
 * keeps nothing between calls. Songs and charts can also come from finished game tasks, and songs
 * from bought packs, which are looked up in the data tables.
 */
#include "tools/devserver/UserStateSongOwnership.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"

namespace {

// The reward kinds a game task gives a song or a chart by (its count is the song id).
constexpr int RewardSong = 4;
constexpr int RewardChartN = 5;

const PlayerInfoData& Profile() {
    return SaveDataSystem::Instance().Get_PlayerInfoData();
}

template <typename T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A completed game task paid this reward kind for the song.
bool WonByGameTask(int rewardKind, int songId) {
    // A finished task whose id the table no longer holds is passed over, so it grants nothing.
    for (const std::string& id : Profile().FinishGameTaskList) {
        const GameTaskData* task = TableManager::GameTaskTable.GetData(id);
        if (task == nullptr)
            continue;
        // Kinds and counts are paired by index; the shorter list sets the limit, so a kind without
        // a count is ignored.
        const size_t count = std::min(task->Itemidlist.size(), task->Itemcountlist.size());
        for (size_t i = 0; i < count; ++i) {
            if (task->Itemidlist[i] == rewardKind && task->Itemcountlist[i] == songId)
                return true;
        }
    }
    return false;
}

bool InBoughtSongPack(int songId) {
    for (const std::string& id : Profile().PurchasedIDList) {
        const IAP_SongPackData* pack = TableManager::IAP_SongPackTable.GetData(id);
        if (pack == nullptr)
            continue;
        // A negative slot never matches, even when the id asked for is the same negative number.
        for (const int song : {pack->Song1, pack->Song2, pack->Song3, pack->Song4}) {
            if (song >= 0 && song == songId)
                return true;
        }
    }
    return false;
}

}  // namespace

bool UserStateSongOwnership::Have_SongUnlock(int songId) const {
    return Contains(Profile().SongUnlockList, songId) || InBoughtSongPack(songId) ||
           WonByGameTask(RewardSong, songId);
}

bool UserStateSongOwnership::Have_ChartUnlock(int songId, int difficulty) const {
    const PlayerInfoData& profile = Profile();
    // Difficulties 2 to 5 each have a list of their own; any other value gets null and is answered
    // with false before the tasks are searched.
    const std::vector<int>* bought = difficulty == 2   ? &profile.ChartNUnlockList
                                     : difficulty == 3 ? &profile.ChartHUnlockList
                                     : difficulty == 4 ? &profile.ChartMUnlockList
                                     : difficulty == 5 ? &profile.ChartSPUnlockList
                                                       : nullptr;
    if (bought == nullptr)
        return false;
    // Reward kinds run in step with the difficulties: 2 gives 5, 3 gives 6, 4 gives 7 and 5 gives
    // 8.
    return Contains(*bought, songId) || WonByGameTask(RewardChartN + difficulty - 2, songId);
}

bool UserStateSongOwnership::Have_ChartUnlockMap(int songId, int difficulty) const {
    // Song 12 at difficulty 3 is looked up as "S12_D3"; the text must match the stored entry
    // exactly.
    return Contains(Profile().DialogueUnlcokList,
                    "S" + std::to_string(songId) + "_D" + std::to_string(difficulty));
}

bool UserStateSongOwnership::Have_EventUnlock(const std::string& eventId) const {
    return Contains(Profile().DialogueUnlcokList, eventId);
}

// LocalSaveDataSystem: the merge with the live save, ownership checks, feature gates and the
// main-progress steps.
#include <algorithm>
#include <memory>
#include <string>

#include "core/settings/BaseSetting.h"
#include "core/settings/TestModeSetting.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/profile/services/ProfileServices.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/storage/KeptAside.h"
#include "engine/text/JsonText.h"
#include "ui/services/UiServices.h"

namespace {

template <typename List, typename Value>
bool Contains(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Test mode opens the gates that ask this, whatever the main progress is.
bool MainTest() {
    return TestModeSetting::Instance().MainTest();
}

// Reward item ids of game tasks that grant a song (4) or a chart of N, H, M, SP (5 to 8).
constexpr int RewardSong = 4;
constexpr int RewardChartN = 5;
constexpr int RewardChartH = 6;
constexpr int RewardChartM = 7;
constexpr int RewardChartSP = 8;

// One step of the main progress taken from the map: the value it starts at, the value it sets, the
// notice shown first and the tutorial opened after it.
struct MapStep {
    int from;
    int to;
    const char* notice;  // null: no notice
    int tutorial;
};

// These steps interleave with BuildingSteps: 1 to 2 is a building step, 2 to 3 a map step, 3 to 4
// a building step again, up to 10 to 11. The pair at the end works alike, 998 to 999 and then 999
// to 1000. No start value may stand in both tables, or two different events could move the same
// step.
constexpr MapStep MapSteps[] = {
    {2, 3, "MTip2", 1}, {4, 5, "MTip3", 3},   {6, 7, "MTip4", 4},
    {8, 9, "MTip5", 7}, {10, 11, "MTip6", 2}, {999, 1000, nullptr, 7},
};

constexpr std::pair<int, int> BuildingSteps[] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {998, 999}};

}  // namespace

// The flag goes up before Load, so a nested call returns at once. The song lists are built last
// because they are derived from the record Load brings in.
void LocalSaveDataSystem::initialization() {
    EnsureResetHook();
    if (Isinitialized)
        return;
    Isinitialized = true;
    Load();
    ResetSongPageSong();
    ResetEventSongChart();
}

// The order matters: the record is swapped first, so that the saved text and the rebuilt song
// lists both come from the merged one. The unlock service is told last, when the lists are ready;
// it gets a reset on the first merge and a replace on later ones.
void LocalSaveDataSystem::MergeLocalData() {
    initialization();
    PlayerInfoDataUpdate(false);
    Save();
    ResetSongPageSong();
    ResetEventSongChart();
    if (IsInitialMerge) {
        IsInitialMerge = false;
        ProfileServices::SongUnlocks().UnlockEventReset();
    } else {
        ProfileServices::SongUnlocks().UnlockEventReplace();
    }
}

// Offers the stored record for the first merge only; after that the answer is null. An empty id on
// either side counts as a match, so a profile without an account can be taken over by the user who
// signs in.
std::shared_ptr<::PlayerInfoData> LocalSaveDataSystem::StoredPlayerInfoData(const std::string& userID) {
    initialization();
    if (!IsInitialMerge || !data || !data->PlayerInfoData)
        return nullptr;
    const std::string& owner = data->accountData.AccountID;
    if (userID.empty() || owner.empty() || owner == userID)
        return data->PlayerInfoData;
    // The merge will replace another account's record: its document is kept first.
    if (*data->PlayerInfoData != ::PlayerInfoData{}) {
        const engine::KeptAsideResult kept =
            engine::KeptAside::Keep(AsideBase(), engine::JsonText::Write(*data), OtherAccountKind);
        engine::Log::Warning("The profile belongs to another account; " +
                             (kept ? "kept as " + kept.path.string() : "not kept aside: " + kept.error));
    }
    return nullptr;
}

// Takes over the pointer, not a copy: from then on a change made through the save or through the
// profile shows in both. When the save has no record, the profile keeps its own. The result is
// true in every case.
bool LocalSaveDataSystem::PlayerInfoDataUpdate(bool isSave) {
    if (data) {
        if (auto shared = SaveDataSystem::Instance().Get_PlayerInfoDataShared())
            data->PlayerInfoData = std::move(shared);
    }
    if (isSave)
        Save();
    return true;
}

::PlayerInfoData& LocalSaveDataSystem::PlayerInfoData() {
    // Once this flag is set the live save's record answers, so the profile's copy is neither read
    // nor changed through here.
    if (SaveDataSystem::IsInitialReplace)
        return SaveDataSystem::Instance().Get_PlayerInfoData();
    if (data && data->PlayerInfoData)
        return *data->PlayerInfoData;
    // Read before the profile was loaded: an empty record, never a crash.
    static ::PlayerInfoData unloaded;
    // Emptied on each call, so a value written through an earlier reference does not show up in a
    // later read.
    unloaded = ::PlayerInfoData{};
    return unloaded;
}

std::string LocalSaveDataSystem::NickName() {
    return PlayerInfoData().NickName;
}
// Changes whichever record PlayerInfoData picks at this moment; before the profile is loaded that
// is the throwaway record, and the name is lost.
void LocalSaveDataSystem::SetNickName(std::string name) {
    PlayerInfoData().NickName = std::move(name);
}
int LocalSaveDataSystem::PlayerHeadId() {
    return PlayerInfoData().PlayerHeadId;
}
void LocalSaveDataSystem::SetPlayerHeadId(int id) {
    PlayerInfoData().PlayerHeadId = id;
}

// Rebuilds the list from the purchases, so running it again adds no duplicates from earlier runs.
// Purchases without a song pack row are skipped.
void LocalSaveDataSystem::ResetSongPageSong() {
    SongPackSong.clear();
    const auto purchased = PlayerInfoData().PurchasedIDList;
    for (const std::string& id : purchased) {
        const IAP_SongPackData* pack = TableManager::IAP_SongPackTable.GetData(id);
        if (pack == nullptr)
            continue;
        for (int song : {pack->Song1, pack->Song2, pack->Song3, pack->Song4}) {
            // A negative id marks an unused place in the pack: songs 12, 15, -1, -1 add only 12
            // and 15. An id of 0 is accepted here.
            if (song >= 0)
                SongPackSong.push_back(song);
        }
    }
}

// Rebuilds the five event lists from the finished game tasks. For the reward ids 4 to 8 the count
// column holds a song id, not an amount: item 5 with count 31 puts song 31 into EventChartN. Other
// reward ids are passed over.
void LocalSaveDataSystem::ResetEventSongChart() {
    EventSong.clear();
    EventChartN.clear();
    EventChartH.clear();
    EventChartM.clear();
    EventChartSP.clear();
    const auto finished = PlayerInfoData().FinishGameTaskList;
    for (const std::string& id : finished) {
        const GameTaskData* task = TableManager::GameTaskTable.GetData(id);
        if (task == nullptr)
            continue;
        // The two columns are read in pairs, so the shorter one sets the limit and a surplus entry
        // is ignored.
        const size_t count = std::min(task->Itemidlist.size(), task->Itemcountlist.size());
        for (size_t i = 0; i < count; ++i) {
            const int songID = task->Itemcountlist[i];
            if (songID <= 0)
                continue;
            switch (task->Itemidlist[i]) {
                case RewardSong:
                    EventSong.push_back(songID);
                    break;
                case RewardChartN:
                    EventChartN.push_back(songID);
                    break;
                case RewardChartH:
                    EventChartH.push_back(songID);
                    break;
                case RewardChartM:
                    EventChartM.push_back(songID);
                    break;
                case RewardChartSP:
                    EventChartSP.push_back(songID);
                    break;
                default:
                    break;
            }
        }
    }
}

bool LocalSaveDataSystem::Have_PlayerHead(int ID) {
    return Contains(PlayerHeadList(), ID);
}

// A song is open through a bought pack, a finished task or the player's own unlock list. The first
// two come from the derived lists, which must be rebuilt after purchases or finished tasks change.
bool LocalSaveDataSystem::Have_SongUnlock(int ID) {
    return Contains(SongPackSong, ID) || Contains(EventSong, ID) || Contains(SongUnlockList(), ID);
}

// Diff 2 to 5 stand for the N, H, M and SP charts; other values are answered with false. Each
// chart is looked up in the player's unlock list and in the list derived from finished tasks.
bool LocalSaveDataSystem::Have_ChartUnlock(int sid, int Diff) {
    switch (Diff) {
        case 2:
            return Contains(ChartNUnlockList(), sid) || Contains(EventChartN, sid);
        case 3:
            return Contains(ChartHUnlockList(), sid) || Contains(EventChartH, sid);
        case 4:
            return Contains(ChartMUnlockList(), sid) || Contains(EventChartM, sid);
        case 5:
            return Contains(ChartSPUnlockList(), sid) || Contains(EventChartSP, sid);
        default:
            return false;
    }
}

bool LocalSaveDataSystem::Have_ChartUnlockMap(int sid, int Diff) {
    // Chart marks share the list that Have_EventUnlock searches: song 12 at Diff 3 is stored as
    // "S12_D3", and the spelling must match exactly.
    const std::string mark = "S" + std::to_string(sid) + "_D" + std::to_string(Diff);
    return Contains(DialogueUnlcokList(), mark);
}

bool LocalSaveDataSystem::Have_EventUnlock(const std::string& ID) {
    return Contains(DialogueUnlcokList(), ID);
}

// Once the main progress has left 0 the gate stays open even if the rating is below the threshold.
bool LocalSaveDataSystem::Enable_Exploration() {
    return MainTest() || ProfileServices::SongUnlocks().HighestRating() >= ExplorationRating ||
           MainProgress() > 0;
}
bool LocalSaveDataSystem::Enable_Store() {
    return BaseSetting::Instance().EnableStore();
}
// The thresholds of this gate and the ones below are inclusive: reaching the value itself opens
// the feature.
bool LocalSaveDataSystem::Enable_GameTasks() {
    return MainTest() || MainProgress() >= ProgressGameTasks;
}
bool LocalSaveDataSystem::Enable_MissionPoint() {
    return MainTest() || MainProgress() >= ProgressMissionPoint;
}
bool LocalSaveDataSystem::Enable_BuildingCampfire() {
    return MainTest() || MainProgress() >= ProgressCampfire;
}
bool LocalSaveDataSystem::Enable_ExploreAreas() {
    return MainTest() || MainProgress() >= ProgressExploreAreas;
}
bool LocalSaveDataSystem::Enable_BuildingFarmland() {
    return MainTest() || MainProgress() >= ProgressFarmland;
}
bool LocalSaveDataSystem::Enable_MapEventPointRandom() {
    return MainTest() || MainProgress() >= ProgressMapEventPointRandom;
}
bool LocalSaveDataSystem::Enable_BuildingHouse() {
    return MainTest() || MainProgress() >= ProgressHouse;
}

// Starts the change and returns without waiting for its task, so callers must not rely on its
// being finished when the next line runs.
void LocalSaveDataSystem::SetProgress(int target) {
    ProfileServices::DialogueManager().SetMainProgress(target, false).Forget();
}

bool LocalSaveDataSystem::CanAdvance() {
    return ProfileServices::Network().IsReachable() && SaveDataSystem::IsLogged();
}

// Plays the first lobby story and leaves step 0. A refusal calls back with false and returns
// false. A true result means the story was started; the callback with true is left to the popup.
engine::Task<bool> LocalSaveDataSystem::MainProgressNextLobby(std::function<void(bool)> callback) {
    auto answer = [&callback](bool played) {
        if (callback)
            callback(played);
    };
    if (!CanAdvance() || MainProgress() != 0 || !Enable_Exploration()) {
        answer(false);
        co_return false;
    }
    SetProgress(1);
    // The popup's function holds its own copy of the callback, because it may run after this
    // coroutine and its parameters are gone.
    ProfileServices::DialoguePopup().Show(FirstLobbyDialogue, false, false, [callback] {
        if (callback)
            callback(true);
    });
    co_return true;
}

// Takes the map step that starts at the current progress, if there is one. At progress 4 it sets
// 5, shows notice "MTip3", then opens tutorial 3, which receives the callback. With no step or no
// way to advance, the callback runs at once, so a waiting caller is not left hanging.
void LocalSaveDataSystem::MainProgressNextMap(std::function<void()> callback) {
    auto finish = [callback] {
        if (callback)
            callback();
    };
    if (!CanAdvance()) {
        finish();
        return;
    }
    const int progress = MainProgress();
    engine::Log::Message(std::string(MainProgressLog) + std::to_string(progress));
    const MapStep* step = nullptr;
    for (const MapStep& candidate : MapSteps) {
        if (candidate.from == progress)
            step = &candidate;
    }
    if (step == nullptr) {
        finish();
        return;
    }
    SetProgress(step->to);
    const int tutorial = step->tutorial;
    auto openTutorial = [tutorial, finish] { ProfileServices::TutorialPopup().Tutorial(tutorial, finish); };
    // A step without a notice, such as 999 to 1000, goes straight to its tutorial and plays no
    // notice sound.
    if (step->notice == nullptr) {
        openTutorial();
        return;
    }
    ProfileServices::PlayNoticeSound();
    UiServices::Messages()->Notice("UI", step->notice, openTutorial);
}

// Moves on only from a value that starts a building step: 5 becomes 6, while at 6 nothing happens
// until the map step has been taken. Repeated finish events therefore cannot skip a map step.
void LocalSaveDataSystem::PushProgressBuilding() {
    const int progress = MainProgress();
    for (const auto& [from, to] : BuildingSteps) {
        if (from == progress) {
            SetProgress(to);
            return;
        }
    }
}

// Only step 1 is moved, so a late call cannot set a further progress back.
void LocalSaveDataSystem::PushProgressGameTasks() {
    if (MainProgress() == 1)
        SetProgress(ProgressGameTasks);
}

// Finishing a mission point counts at step 3 too, where finishing a hunt does not.
void LocalSaveDataSystem::MissionPointFinishEvent() {
    PushProgressBuilding();
}

bool LocalSaveDataSystem::AnyoneHunting() {
    for (const auto& [id, work] : SaveDataSystem::Instance().GetSaveData().WorkValueStateDatas) {
        if (work.WorkType == eWorkType::HuntArea)
            return true;
    }
    return false;
}

// Picks the text key for what the player has to do next. Map steps ask for a return to the map,
// building steps for work, and null means that no step starts at this progress, as at 11.
const char* LocalSaveDataSystem::NextStepKey() {
    const int progress = MainProgress();
    // Step 0 moves on with the lobby's first story.
    if (progress == 0)
        return "MNext_Return";
    for (const MapStep& step : MapSteps) {
        if (step.from == progress)
            return "MNext_Return";
    }
    for (const auto& [from, to] : BuildingSteps) {
        if (from != progress)
            continue;
        // At step 1 only hunts are open; at step 3 a hunt does not count.
        if (progress == 1)
            return AnyoneHunting() ? "MNext_HuntUnderWay" : "MNext_Hunt";
        return progress == 3 ? "MNext_GameTask" : "MNext_Work";
    }
    return nullptr;
}

// Step 3 waits for a game task, as NextStepKey tells the player, so a finished hunt must not
// complete it. At step 1 a hunt does move the progress to 2.
void LocalSaveDataSystem::HuntAreaFinishEvent() {
    if (MainProgress() == 3)
        return;
    PushProgressBuilding();
}

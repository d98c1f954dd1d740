#pragma once

#include "core/gameapi/GameAPI.h"
#include "data/save/getters/AchievementManager_Getter_Client.h"
#include "data/save/getters/ActivityTaskManager_Getter_Client.h"
#include "data/save/getters/FestivalManager_Getter_Client.h"
#include "data/save/getters/GameTaskManager_Getter_Client.h"
#include "data/save/getters/HuntAreaManager_Getter_Client.h"
#include "data/save/getters/MissionPointManager_Getter_Client.h"
#include "data/save/getters/RewardCodeManager_Getter_Client.h"

// The mission families' slots while the missions subsystem has not registered its managers: every
// operation logs "[default] <slot>.<operation>" and fails with code 0 and "<slot> is not available" (a
// collect tells its reward callback false); the reads go to the live save.

class UnavailableMissionPointManager final : public IMissionPointManager {
public:
    // The reference points into this object, so it must not be kept after the manager is destroyed
    // or replaced.
    IMissionPointManager_Getter& MissionPointManager_Getter() override { return getter_; }
    engine::Task<ServerAPIResult> DoMissionPoint(int mapID, std::string missionPointID, int CharID,
                                                 int selectPropsID, int songID, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> CheckMissionPointFInish(int mapID, std::string missionPointID,
                                                          bool isRepeatApi) override;
    // Besides the failed result, the callback is called once with false if it isn't empty, so a
    // caller that handles both hears of the same refusal twice.
    engine::Task<ServerAPIResult> FinishMissionPoint(int mapID, std::string missionPointID,
                                                     RewardCallBack rewardCallBack,
                                                     bool isRepeatApi) override;
    engine::Task<ServerAPIResult> SkipMissionPoint(int CharID, int SkipSec, bool isRepeatApi) override;
    // Takes a character ID and the song's outcome instead of a map and mission-point ID; neither
    // changes the refusal.
    engine::Task<ServerAPIResult> FinishMissionPoint_Song(int CharID, bool isEndClear,
                                                          RewardCallBack rewardCallBack,
                                                          bool isRepeatApi) override;
    engine::Task<ServerAPIResult> WorkProgressPush(int CharID, bool isClear, bool isRepeatApi) override;

private:
    // Held by value, which is why the header includes the full getter classes; a forward
    // declaration would not be enough.
    MissionPointManager_Getter_Client getter_;
};

// Has no check or skip operation, unlike the mission-point and hunt-area slots. Starting a task
// reports only through its result, while both ways of finishing one also answer the callback.
class UnavailableGameTaskManager final : public IGameTaskManager {
public:
    IGameTaskManager_Getter& GameTaskManager_Getter() override { return getter_; }
    engine::Task<ServerAPIResult> DoGameTask(int mapID, std::string gameTaskID, int CharID, int selectPropsID,
                                             std::vector<int> SongIds, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishGameTask(int mapID, std::string gameTaskID,
                                                 RewardCallBack rewardCallBack, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishGameTask_Song(int CharID, bool isEndClear,
                                                      RewardCallBack rewardCallBack,
                                                      bool isRepeatApi) override;

private:
    GameTaskManager_Getter_Client getter_;
};

// Hunt areas are identified by an int, where mission points, game tasks and activity tasks use a
// string, so the ID arguments of these classes are not interchangeable.
class UnavailableHuntAreaManager final : public IHuntAreaManager {
public:
    IHuntAreaManager_Getter& HuntAreaManager_Getter() override { return getter_; }
    engine::Task<ServerAPIResult> DoHuntArea(int mapID, int huntAreaID, int CharID, int selectPropsID,
                                             int SongId, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> CheckHuntAreaFInish(int mapID, int huntAreaID, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishHuntArea(int mapID, int huntAreaID, RewardCallBack rewardCallBack,
                                                 bool isRepeatApi) override;
    // Takes the character and a number of seconds, not a hunt-area ID; no value, zero and negative
    // included, changes the refusal.
    engine::Task<ServerAPIResult> SkipHuntArea(int CharID, int SkipSec, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishHuntArea_Song(int CharID, bool isEndClear,
                                                      RewardCallBack rewardCallBack,
                                                      bool isRepeatApi) override;

private:
    HuntAreaManager_Getter_Client getter_;
};

// Its operations have the same parameter types in the same order as those of the game-task slot,
// so the compiler won't notice a mixed-up call; the manager name in the log and in the result
// shows which slot was reached.
class UnavailableActivityTaskManager final : public IActivityTaskManager {
public:
    IActivityTaskManager_Getter& ActivityTaskManager_Getter() override { return getter_; }
    engine::Task<ServerAPIResult> DoActivityTask(int mapID, std::string activityTaskID, int CharID,
                                                 int selectPropsID, std::vector<int> SongIds,
                                                 bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishActivityTask(int mapID, std::string activityTaskID,
                                                     RewardCallBack rewardCallBack,
                                                     bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishActivityTask_Song(int CharID, bool isEndClear,
                                                          RewardCallBack rewardCallBack,
                                                          bool isRepeatApi) override;

private:
    ActivityTaskManager_Getter_Client getter_;
};

// Here the callback belongs to the start of a festival and not to its end: StartFestival answers
// it with false, while the other two operations report only through their results.
class UnavailableFestivalManager final : public IFestivalManager {
public:
    IFestivalManager_Getter& FestivalManager_Getter() override { return getter_; }
    engine::Task<ServerAPIResult> StartFestival(int CharID, bool isEndClear, RewardCallBack rewardCallBack,
                                                bool isRepeatApi) override;
    // Four of the six ints are IDs of different kinds and all convert freely, so the argument
    // order must follow the interface exactly.
    engine::Task<ServerAPIResult> DoFestival(int mapID, int buildingID, int festivalID, int CharID,
                                             int propsID, int SongId, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> CheckFestivalEnd(int mapID, int buildingID, bool isRepeatApi) override;

private:
    FestivalManager_Getter_Client getter_;
};

// Its single operation has no reward callback; the failed result alone tells the caller that
// nothing was granted.
class UnavailableRewardCodeManager final : public IRewardCodeManager {
public:
    IRewardCodeManager_Getter& RewardCodeManager_Getter() override { return getter_; }
    engine::Task<ServerAPIResult> UseRewardCode(std::string rewardCodeID, bool isRepeatApi) override;

private:
    RewardCodeManager_Getter_Client getter_;
};

// The getter method has the same name as the interface type it returns. The leading `::` on the
// return type names the global type, since inside the class the plain name means the method.
class UnavailableAchievementManager final : public IAchievementManager {
public:
    ::IAchievementManager_Getter& IAchievementManager_Getter() override { return getter_; }
    engine::Task<ServerAPIResult> GetReward(std::string achievementID, bool isRepeatApi) override;
    // `progress` is not examined, so every step of an achievement is refused alike.
    engine::Task<ServerAPIResult> GetReward_Singer(std::string achievementID, int progress,
                                                   bool isRepeatApi) override;

private:
    AchievementManager_Getter_Client getter_;
};

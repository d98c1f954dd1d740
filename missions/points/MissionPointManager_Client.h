#pragma once

#include <memory>

#include "core/gameapi/IMissionPointManager.h"
#include "data/save/getters/MissionPointManager_Getter_Client.h"

// Mission points on the device: the rules of MissionPointRules on the live save. A refused operation
// fails with a code of PlayerFailCodes and changes nothing (a refused collect also tells its reward
// callback false).
class MissionPointManager_Client : public IMissionPointManager {
public:
    explicit MissionPointManager_Client(std::shared_ptr<MissionPointManager_Getter_Client> getter);

    IMissionPointManager_Getter& MissionPointManager_Getter() override { return *getter_; }

    engine::Task<ServerAPIResult> DoMissionPoint(int mapID, std::string missionPointID, int CharID,
                                                 int selectPropsID, int songID, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> CheckMissionPointFInish(int mapID, std::string missionPointID,
                                                          bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishMissionPoint(int mapID, std::string missionPointID,
                                                     RewardCallBack rewardCallBack,
                                                     bool isRepeatApi) override;
    engine::Task<ServerAPIResult> SkipMissionPoint(int CharID, int SkipSec, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishMissionPoint_Song(int CharID, bool isEndClear,
                                                          RewardCallBack rewardCallBack,
                                                          bool isRepeatApi) override;
    engine::Task<ServerAPIResult> WorkProgressPush(int CharID, bool isClear, bool isRepeatApi) override;

private:
    std::shared_ptr<MissionPointManager_Getter_Client> getter_;
};

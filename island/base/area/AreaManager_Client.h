#pragma once

#include <memory>

#include "core/gameapi/IAreaManager.h"
#include "island/base/area/AreaManager_Getter_Client.h"

// Exploration on the device: the rules of AreaExploreRules on the live save. A refused operation fails
// with a code of PlayerFailCodes and changes nothing (a refused collect also tells its reward callback
// false). A push must come from a song played since the last push.
class AreaManager_Client : public IAreaManager {
public:
    explicit AreaManager_Client(std::shared_ptr<AreaManager_Getter_Client> getter);

    IAreaManager_Getter& AreaManager_Getter() override { return *getter_; }

    engine::Task<ServerAPIResult> DoAreaExplore(int mapID, int areaID, int CharID, int selectPropsID,
                                                bool isRepeatApi) override;
    engine::Task<ServerAPIResult> CheckExploreFinish(int mapID, int areaID, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishExplore(int mapID, int areaID, RewardCallBack rewardCallBack,
                                                bool isRepeatApi) override;
    engine::Task<ServerAPIResult> SkipExplore(int CharID, int SkipSec, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishExplore_Song(int CharID, RewardCallBack rewardCallBack,
                                                     bool isRepeatApi) override;

private:
    std::shared_ptr<AreaManager_Getter_Client> getter_;
};

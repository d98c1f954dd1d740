#pragma once

#include <memory>

#include "core/gameapi/IHuntAreaManager.h"
#include "data/save/getters/HuntAreaManager_Getter_Client.h"

// Hunting areas on the device: the rules of HuntAreaRules on the live save. A refused operation fails
// with a code of PlayerFailCodes and changes nothing (a refused collect also tells its reward callback
// false).
class HuntAreaManager_Client : public IHuntAreaManager {
public:
    explicit HuntAreaManager_Client(std::shared_ptr<HuntAreaManager_Getter_Client> getter);

    IHuntAreaManager_Getter& HuntAreaManager_Getter() override { return *getter_; }

    engine::Task<ServerAPIResult> DoHuntArea(int mapID, int huntAreaID, int CharID, int selectPropsID,
                                             int SongId, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> CheckHuntAreaFInish(int mapID, int huntAreaID, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishHuntArea(int mapID, int huntAreaID, RewardCallBack rewardCallBack,
                                                 bool isRepeatApi) override;
    engine::Task<ServerAPIResult> SkipHuntArea(int CharID, int SkipSec, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishHuntArea_Song(int CharID, bool isEndClear,
                                                      RewardCallBack rewardCallBack,
                                                      bool isRepeatApi) override;

private:
    std::shared_ptr<HuntAreaManager_Getter_Client> getter_;
};

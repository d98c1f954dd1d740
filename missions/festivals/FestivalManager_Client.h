#pragma once

#include <memory>

#include "core/gameapi/IFestivalManager.h"
#include "data/save/getters/FestivalManager_Getter_Client.h"

// Festivals on the device: the rules of FestivalRules on the live save; a started festival restarts
// the island's countdown. A refused operation fails with a code of PlayerFailCodes and changes nothing
// (a refused start also tells its reward callback false).
class FestivalManager_Client : public IFestivalManager {
public:
    explicit FestivalManager_Client(std::shared_ptr<FestivalManager_Getter_Client> getter);

    IFestivalManager_Getter& FestivalManager_Getter() override { return *getter_; }

    engine::Task<ServerAPIResult> StartFestival(int CharID, bool isEndClear, RewardCallBack rewardCallBack,
                                                bool isRepeatApi) override;
    engine::Task<ServerAPIResult> DoFestival(int mapID, int buildingID, int festivalID, int CharID,
                                             int propsID, int SongId, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> CheckFestivalEnd(int mapID, int buildingID, bool isRepeatApi) override;

private:
    std::shared_ptr<FestivalManager_Getter_Client> getter_;
};

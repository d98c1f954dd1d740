#pragma once

#include <memory>
#include <string>

#include "core/gameapi/IBuildingWorkPlaceManager.h"
#include "island/base/workplace/BuildingWorkPlaceManager_Getter_Client.h"

// The workplaces on the device: the rules of WorkPlaceRules on the live save. A refused operation
// fails with a code of PlayerFailCodes (101 for gems short) and changes nothing; FinishMake before the
// end changes nothing and succeeds.
class BuildingWorkPlaceManager_Client : public IBuildingWorkPlaceManager {
public:
    explicit BuildingWorkPlaceManager_Client(std::shared_ptr<BuildingWorkPlaceManager_Getter_Client> getter);

    IBuildingWorkPlaceManager_Getter& BuildingWorkPlaceManager_Getter() override { return *getter_; }
    engine::Task<ServerAPIResult> MakeItem(int mapID, int buildingID, int productID,
                                           bool isRepeatApi) override;
    engine::Task<ServerAPIResult> RewardMakeItem(int mapID, int buildingID, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> MakeEquipage(int mapID, int buildingID, int productID,
                                               bool isRepeatApi) override;
    engine::Task<ServerAPIResult> RewardMakeEquipage(int mapID, int buildingID, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishMake(int mapID, int buildingID, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> GemSkipMake(int mapID, int buildingID, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> TicketSkipMake(int mapID, int buildingID, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> AdsSkipMake(int mapID, int buildingID, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> ReinforceEquipage(int mapID, std::string equipageID,
                                                    bool isRepeatApi) override;

private:
    std::shared_ptr<BuildingWorkPlaceManager_Getter_Client> getter_;
};

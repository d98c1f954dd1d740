/*
 * Declares the manager that turns workplace operations into service calls. Reads go through the
 * getter to the same local save that the merged replies are written to, so a caller sees the new
 * state after awaiting the task, not right after the call.
 */
#pragma once

#include <memory>
#include <string>

#include "core/gameapi/IBuildingWorkPlaceManager.h"
#include "island/base/workplace/BuildingWorkPlaceManager_Getter_Client.h"
#include "net/services/BuildingWorkPlaceServiceClient.h"

// The workplaces in server mode: the workplace service applies each operation; the records of its reply
// are merged. FinishMake sends nothing while the local job is not over.
class BuildingWorkPlaceManager_Server : public IBuildingWorkPlaceManager {
public:
    BuildingWorkPlaceManager_Server(std::shared_ptr<BuildingWorkPlaceManager_Getter_Client> getter,
                                    const std::string& serverUrl, int port);
    // Takes a ready-made client and becomes its only owner; the other constructor ends in this
    // one.
    BuildingWorkPlaceManager_Server(std::shared_ptr<BuildingWorkPlaceManager_Getter_Client> getter,
                                    std::unique_ptr<Service::BuildingWorkPlaceServiceClient> client);

    // Answers from the local save without asking the server.
    IBuildingWorkPlaceManager_Getter& BuildingWorkPlaceManager_Getter() override { return *getter_; }
    // In this and the other operations isRepeatApi goes only into the request for a token,
    // together with the operation's key.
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

    // Must stay in place while an operation is awaited, because the send lambda works on a
    // reference to this client.
    std::unique_ptr<Service::BuildingWorkPlaceServiceClient> mServiceClient;

private:
    // Shared ownership: the getter can also be held elsewhere and outlive the manager.
    std::shared_ptr<BuildingWorkPlaceManager_Getter_Client> getter_;
};

#pragma once

#include <memory>
#include <string>

#include "island/base/make/BuildingMakeManagerQueue.h"
#include "island/base/make/BuildingMakeManager_Getter_Client.h"
#include "net/services/BuildingMakeServiceClient.h"

// Production in server mode: the batch goes to the production service as one payload; on success the
// events sent leave the queue (those queued during the call stay) and every building and island the
// batch names is merged back with the profile and the player missions. A failure keeps the queue for
// the repeat, which sends the same events under the same request token.
class BuildingMakeManager_Server : public BuildingMakeManagerQueue {
public:
    BuildingMakeManager_Server(std::shared_ptr<BuildingMakeManager_Getter_Client> getter,
                               const std::string& serverUrl, int port);
    BuildingMakeManager_Server(std::shared_ptr<BuildingMakeManager_Getter_Client> getter,
                               std::unique_ptr<Service::BuildingMakeServiceClient> client);

    IBuildingMakeManager_Getter& BuildingMakeManager_Getter() override { return *getter_; }
    engine::Task<ServerAPIResult> GetAllFinishProduct(int mapID, int buildingID, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> DoAllEventList(int mapID, int buildingID, bool isRepeatApi) override;

    std::unique_ptr<Service::BuildingMakeServiceClient> mServiceClient;

private:
    std::shared_ptr<BuildingMakeManager_Getter_Client> getter_;
};

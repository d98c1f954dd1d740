#pragma once

#include <memory>
#include <string>

#include "core/gameapi/IBuildingStorageManager.h"
#include "data/save/getters/IBuildingStorageManager_Getter_Client.h"
#include "net/services/BuildingStorageServiceClient.h"

// The storage sale in server mode: the server sells; the reply's items are merged (and a sold piece is
// removed here, since the merge does not touch pieces).
class BuildingStorageManager_Server : public IBuildingStorageManager {
public:
    BuildingStorageManager_Server(std::shared_ptr<IBuildingStorageManager_Getter_Client> getter,
                                  const std::string& serverUrl, int port);
    BuildingStorageManager_Server(std::shared_ptr<IBuildingStorageManager_Getter_Client> getter,
                                  std::unique_ptr<Service::BuildingStorageServiceClient> client);

    IBuildingStorageManager_Getter& BuildingStorageManager_Getter() override { return *getter_; }

    engine::Task<ServerAPIResult> SellItem(int mapID, int itemID, int sellCount, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> SellEquipage(int mapID, std::string equipageID, bool isRepeatApi) override;

    std::unique_ptr<Service::BuildingStorageServiceClient> mServiceClient;

private:
    std::shared_ptr<IBuildingStorageManager_Getter_Client> getter_;
};

#pragma once

#include <memory>

#include "island/base/make/BuildingMakeManagerQueue.h"
#include "island/base/make/BuildingMakeManager_Getter_Client.h"

// Production on the device: the batch replays through the rules of BuildingMakeManagerBase.
class BuildingMakeManager_Client : public BuildingMakeManagerQueue {
public:
    explicit BuildingMakeManager_Client(std::shared_ptr<BuildingMakeManager_Getter_Client> getter);

    IBuildingMakeManager_Getter& BuildingMakeManager_Getter() override { return *getter_; }
    // Brings the building's products up to now and collects the finished ones the storage has room for.
    engine::Task<ServerAPIResult> GetAllFinishProduct(int mapID, int buildingID, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> DoAllEventList(int mapID, int buildingID, bool isRepeatApi) override;

private:
    std::shared_ptr<BuildingMakeManager_Getter_Client> getter_;
};

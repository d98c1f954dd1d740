#pragma once

#include <memory>
#include <string>

#include "island/base/campfire/CampfireQuestCreatorQueue.h"
#include "island/base/campfire/CampfireQuestCreator_Getter_Client.h"
#include "net/services/CampfireQuestServiceClient.h"

// The campfire in server mode: the batch goes to the campfire service as one payload; on success the
// events sent leave the queue, the profile, the campfires and islands the batch names and the player
// missions are merged, and the island's level-up (if any) is recorded for its popup. A failure keeps
// the queue for the repeat.
class CampfireQuestCreator_Server : public CampfireQuestCreatorQueue {
public:
    CampfireQuestCreator_Server(std::shared_ptr<CampfireQuestCreator_Getter_Client> getter,
                                const std::string& serverUrl, int port);
    CampfireQuestCreator_Server(std::shared_ptr<CampfireQuestCreator_Getter_Client> getter,
                                std::unique_ptr<Service::CampfireQuestServiceClient> client);

    ICampfireQuestCreator_Getter& CampfireQuestCreator_Getter() override { return *getter_; }
    engine::Task<ServerAPIResult> DoAllEventList(int mapID, int buildingID, bool isRepeatApi) override;

    std::unique_ptr<Service::CampfireQuestServiceClient> mServiceClient;

private:
    std::shared_ptr<CampfireQuestCreator_Getter_Client> getter_;
};

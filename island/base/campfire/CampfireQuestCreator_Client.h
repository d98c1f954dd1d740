#pragma once

#include <memory>

#include "island/base/campfire/CampfireQuestCreatorQueue.h"
#include "island/base/campfire/CampfireQuestCreator_Getter_Client.h"

// The campfire on the device: the batch replays through the rules of CampfireQuestCreatorBase.
class CampfireQuestCreator_Client : public CampfireQuestCreatorQueue {
public:
    explicit CampfireQuestCreator_Client(std::shared_ptr<CampfireQuestCreator_Getter_Client> getter);

    ICampfireQuestCreator_Getter& CampfireQuestCreator_Getter() override { return *getter_; }
    engine::Task<ServerAPIResult> DoAllEventList(int mapID, int buildingID, bool isRepeatApi) override;

private:
    std::shared_ptr<CampfireQuestCreator_Getter_Client> getter_;
};

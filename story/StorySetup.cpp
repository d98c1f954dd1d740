/*
 * Puts the story's services, manager factories and popup templates into the registries that other
 * modules read. The full registration runs the two partial ones first and then fills the profile
 * and island slots. The factories only build a manager when they are called.
 */
#include "story/StorySetup.h"

#include <memory>

#include "core/services/CoreServices.h"
#include "data/profile/services/ProfileServices.h"
#include "island/map/ports/IslandMapPorts.h"
#include "net/api/APIManager.h"
#include "story/IslandStoryPort.h"
#include "story/dialogue/DialoguePopupService.h"
#include "story/dialogue/PopupUI_Dialogue.h"
#include "story/events/ChooseEventPopups.h"
#include "story/operations/DialogueManager_Client.h"
#include "story/operations/DialogueManager_Server.h"
#include "story/scheduler/StoryPoints.h"

void StorySetup::RegisterRules() {
    CoreServices::SetStoryPoints(std::make_shared<StoryPoints>());
}

void StorySetup::RegisterFactories() {
    // Both modes read through the same kind of client getter; the server manager additionally
    // takes the address and port given at the time of the call.
    GameApiFactories& factories = APIManager::Factories();
    factories.DialogueManager.local = []() -> std::shared_ptr<IDialogueManager> {
        return std::make_shared<DialogueManager_Client>(std::make_shared<DialogueManager_Getter_Client>());
    };
    factories.DialogueManager.server = [](const std::string& url,
                                          int port) -> std::shared_ptr<IDialogueManager> {
        return std::make_shared<DialogueManager_Server>(std::make_shared<DialogueManager_Getter_Client>(),
                                                        url, port);
    };
}

void StorySetup::Register() {
    // This has to come first, because the provisional dialogue manager below is built by calling
    // the local factory.
    RegisterFactories();
    RegisterRules();
    GameApiFactories& factories = APIManager::Factories();
    // Until the game-API choice hands over the manager of the chosen mode.
    ProfileServices::SetDialogueManager(factories.DialogueManager.local());
    ProfileServices::SetDialoguePopup(std::make_shared<DialoguePopupService>());
    IslandMapPorts::SetStory(std::make_shared<IslandStoryPort>());
    PopupUI_Dialogue::RegisterTemplate();
    ChooseEventPopups::RegisterTemplates();
}

/*
 * Connects the missions code to the service slots of other subsystems. Some slots are simply
 * filled; others are wrapped, the new object receiving what the slot held before. That makes order
 * matter: the earlier service must be in place first, and a second run would wrap the wrapper.
 */
#include "missions/MissionsSetup.h"

#include <memory>

#include "account/page/AccountPageServices.h"
#include "core/services/CoreServices.h"
#include "data/save/services/SaveDataServices.h"
#include "island/base/services/IslandBaseServices.h"
#include "missions/achievements/SocialManager.h"
#include "missions/achievements/SocialPlatform_Desktop.h"
#include "missions/api/MissionsGameAPI.h"
#include "missions/challenges/MusicChallengeDataLocalManager.h"
#include "missions/services/MissionAccountPageServices.h"
#include "missions/services/MissionIslandBaseHooks.h"
#include "missions/services/MissionLobbyServices.h"
#include "missions/services/MissionRewardPopup.h"
#include "missions/services/MissionRules.h"
#include "missions/services/MissionWorkFamilyOperations.h"
#include "missions/services/TaskMissionBuilder.h"
#include "missions/services/WidgetRewardPresenter.h"
#include "player/services/PlayerServices.h"
#include "rhythm/ChallengeConditionSource.h"
#include "songs/SongServices.h"
#include "ui/services/UiServices.h"

void MissionsSetup::RegisterRules() {
    PlayerServices::SetMissions(std::make_shared<MissionRules>());
    // The argument is read before the slot is replaced, so the new hooks receive the earlier ones.
    IslandBaseServices::SetHooks(std::make_shared<MissionIslandBaseHooks>(IslandBaseServices::Hooks()));
    SaveDataServices::SetMissionPointSystem(std::make_shared<TaskMissionBuilder>());
    MissionRewardPopup::SetPresenter(std::make_shared<WidgetRewardPresenter>());
}

void MissionsSetup::Register() {
    MissionsGameAPI::RegisterFactories();
    RegisterRules();
    PlayerServices::SetWorkFamilies(
        std::make_shared<MissionWorkFamilyOperations>(PlayerServices::WorkFamilies()));
    // One SocialManager goes to the core, song, lobby and account page services, so they share the
    // same object and its state.
    auto social = std::make_shared<SocialManager>(std::make_shared<SocialPlatform_Desktop>());
    CoreServices::SetSocialManager(social);
    SongServices::SetMissionReports(social);
    UiServices::SetLobbyServices(std::make_shared<MissionLobbyServices>(UiServices::LobbyServices(), social));
    AccountPageServices::Set(
        std::make_shared<MissionAccountPageServices>(AccountPageServices::Held(), social));
    // The play screen's condition panel shows the condition the challenge popup set up and showed.
    ChallengeConditionSource::Set([]() -> std::optional<ChallengeConditionSource::Condition> {
        // Looked up each time the source is asked, so the answer follows the challenge data of
        // that moment and not of start-up.
        const std::optional<MusicChallengeLocalData>& challenge =
            MusicChallengeDataLocalManager::ChallengeData();
        if (!challenge)
            return std::nullopt;
        // Copies the three values out, so the result does not depend on the local challenge data
        // staying in place.
        return ChallengeConditionSource::Condition{challenge->Cond.CondType, challenge->Cond.CondValue1,
                                                   challenge->Cond.CondValue2};
    });
}

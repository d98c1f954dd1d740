/*
 * Drives the island's feature bar: its buttons, and the badge that counts finished missions. Awake
 * wires the clicks, and InitSet subscribes to mission changes and makes the first count. The click
 * handlers below ignore a tap unless the bar is shown, and those that open something over the
 * island also need the island to be idle. These put the island on wait first and pass on a
 * callback that brings it back, while the lobby and song buttons leave for another scene.
 */
#include "screens/hud/MainUI_MainGameFeature.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/scenes/BRIMSceneManager.h"
#include "core/sound/SoundManager.h"
#include "data/save/SaveDataSystem.h"
#include "data/save/model/PlayerMissionRewardData.h"
#include "data/tables/manager/TableManager.h"
#include "engine/tasks/RunOwned.h"
#include "net/api/APIManager.h"
#include "net/wire/merge/services/PlayerMissionEvents.h"
#include "screens/hud/HudButtons.h"
#include "screens/hud/HudSongSwitch.h"
#include "screens/hud/MainUI_PlayerMIssion.h"
#include "screens/hud/services/HudServices.h"
#include "ui/station/UIStation.h"

namespace {

void Click() {
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
}

// The achievement slot's record of the mission (made in state 0 when missing); the save's before the
// game-API choice.
int RewardState(IAchievementManager* manager, const std::string& achievementID) {
    if (manager != nullptr)
        return manager->IAchievementManager_Getter().GetPlayerMissionRewardData(achievementID).RewardState;
    return SaveDataSystem::Instance().Get_PlayerMissionRewardData(achievementID).RewardState;
}

}  // namespace

void MainUI_MainGameFeature::Awake() {
    // Shared by the character and work popups as their way back: it undoes the MainGameWait of the
    // click that opened them.
    callbackBack = [] { HudServices::Island()->MainGameShow(); };
    WireButton(*this, connections_, ButtonPlayMusic, &MainUI_MainGameFeature::ClickPlayMusic);
    WireButton(*this, connections_, ButtonBackMainLobby, &MainUI_MainGameFeature::ClickBackMainLobby);
    WireButton(*this, connections_, ButtonCharacter, &MainUI_MainGameFeature::ClickCharacter);
    WireButton(*this, connections_, ButtonWork, &MainUI_MainGameFeature::ClickWork);
    WireButton(*this, connections_, ButtonMission, &MainUI_MainGameFeature::ClickMission);
    WireButton(*this, connections_, ButtonTreasure, &MainUI_MainGameFeature::ClickTreasure);
}

void MainUI_MainGameFeature::InitSet() {
    // The event names one mission, but the handler ignores the name and counts all of them again,
    // so the badge cannot drift from the records.
    connections_.emplace_back(PlayerMissionEvents::OnPlayerMissionRewardStateChange().Connect(
        [this](const std::string&) { OnPlayerMissionRewardStateChange(); }, Lifetime()));
    OnPlayerMissionRewardStateChange();
}

void MainUI_MainGameFeature::OnPlayerMissionRewardStateChange() {
    int count = 0;
    // Held for the whole loop, so the raw pointer passed to RewardState stays valid.
    const std::shared_ptr<IAchievementManager> manager = APIManager::GameAPI().AchievementManager;
    for (const std::string& id : TableManager::AchievementTable.ListID()) {
        // Only missions in the Finish state count; those in another state add nothing.
        if (RewardState(manager.get(), id) == PlayerMissionRewardData::RewardState_Finish)
            ++count;
    }
    // The cap limits the number shown, not the loop: with BadgeCap + 3 finished missions the badge
    // shows BadgeCap. At 0 the badge is hidden, though its text is still set.
    finishCount_ = std::min(count, BadgeCap);
    if (ObjectFinish)
        ObjectFinish->SetActive(finishCount_ > 0);
    if (TextFinishCount)
        TextFinishCount->SetText(std::to_string(finishCount_));
}

void MainUI_MainGameFeature::ClickPlayMusic() {
    if (!IsShow())
        return;
    // The task refers to this bar across a wait, so it is bound to the bar's lifetime.
    engine::RunOwned(Lifetime(), [this] { return HudSongSwitch::Run(*this); }).Forget();
}

void MainUI_MainGameFeature::ClickBackMainLobby() {
    if (!IsShow())
        return;
    Click();
    // Saved before the screens are hidden and the scene changes, unlike the way to the songs,
    // which writes no save.
    SaveDataSystem::Instance().Save();
    HudServices::Island()->HideUI();
    BRIMSceneManager::ToScene(BRIMSceneManager::Scene::MainLobby);
}

void MainUI_MainGameFeature::ClickCharacter() {
    if (!IsShow() || !HudServices::Island()->IsIdle())
        return;
    // The idle check has to come before this call, as the wait is meant for an island that is idle
    // now.
    HudServices::Island()->MainGameWait();
    Click();
    HudServices::Popups()->ShowCharacter(callbackBack);
}

void MainUI_MainGameFeature::ClickWork() {
    if (!IsShow() || !HudServices::Island()->IsIdle())
        return;
    HudServices::Island()->MainGameWait();
    Click();
    HudServices::Popups()->ShowCharacterWorkState(callbackBack);
}

void MainUI_MainGameFeature::ClickMission() {
    if (!IsShow() || !HudServices::Island()->IsIdle())
        return;
    HudServices::Island()->MainGameWait();
    Click();
    // HudHandOff::Run waits before it opens the target, so the task is bound to this bar, whose
    // Hooks it reads.
    engine::RunOwned(Lifetime(), [this] {
        return HudHandOff::Run(Hooks, [](HudHandOff::Action before, HudHandOff::Action after) {
            // The callbacks are parameters of the inner coroutine, so they live in its frame until
            // the mission screen is made.
            [](HudHandOff::Action b, HudHandOff::Action a) -> engine::Task<void> {
                MainUI_PlayerMIssion* missions =
                    co_await UIStation::Instance().CallMainUI<MainUI_PlayerMIssion>();
                // Show takes the callback for after closing first, the reverse of the order in
                // which HudHandOff hands them over.
                if (missions != nullptr)
                    missions->Show(std::move(a), std::move(b));
            }(std::move(before), std::move(after))
                                                                  .Forget();
        });
    }).Forget();
}

/*
 * Shows one achievement as a row and lets the player claim its reward. SetData loads the table
 * rows, subscribes to progress, reward and language events, and calls each mission handler once by
 * hand so the row is right before an event arrives. The handlers filter by condition or id and
 * then read the current values again, with the event serving just as a signal. ClickGet starts a
 * claim task, guarded by claiming_; success refreshes the reward state, while failure goes to the
 * shared error handling with a retry and a return to the lobby.
 */
#include "screens/hud/ElementPlayerMIssionProgress.h"

#include <cstdio>
#include <utility>

#include "core/localization/LocalizationManager.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "data/tables/missions/AchievementTable.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/RunOwned.h"
#include "net/api/APIManager.h"
#include "net/wire/merge/services/PlayerMissionEvents.h"
#include "screens/hud/services/HudServices.h"
#include "widgets/cells/ElementMissionAward2.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

namespace {

constexpr const char* Table = "PlayerMission";

// "yyyy/MM/dd" of the UTC time.
std::string DateText(const engine::DateTime& time) {
    // The usual text, such as "2024/03/07", needs 11 bytes with its terminator; snprintf cuts
    // anything longer to fit.
    char text[16];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", time.Year(), time.Month(), time.Day());
    return text;
}

}  // namespace

PlayerMissionRewardData ElementPlayerMIssionProgress::RewardData(const std::string& achievementID) {
    // The local shared_ptr keeps the manager alive for the length of the call.
    if (std::shared_ptr<IAchievementManager> manager = APIManager::GameAPI().AchievementManager)
        return manager->IAchievementManager_Getter().GetPlayerMissionRewardData(achievementID);
    return SaveDataSystem::Instance().Get_PlayerMissionRewardData(achievementID);
}

int ElementPlayerMIssionProgress::Progress(int conditionID, const std::string& conditionSubID) {
    return SaveDataSystem::Instance().Get_PlayerMissionProgress(conditionID, conditionSubID);
}

void ElementPlayerMIssionProgress::Awake() {
    if (ButtonGet)
        click_ = ButtonGet->OnClick().Connect([this] { ClickGet(); }, Lifetime());
}

std::string ElementPlayerMIssionProgress::MissionName(const std::string& achievementID) {
    return LocalizationManager::GetTranslation("Achievement", "AchName_" + achievementID);
}

// Holds the texts that depend on the language but not on progress or state, so a language change
// can run it again alone.
void ElementPlayerMIssionProgress::SetTexts() {
    if (TextTitle)
        TextTitle->SetText(MissionName(AchievementID));
    if (ElementMissionAward2)
        ElementMissionAward2->SetData_Item(achievementData.Reward, achievementData.Rewardvalue);
    if (TextContent)
        TextContent->SetText(LocalizationManager::GetCountTranslation("Achievement", AchievementTypeContent,
                                                                      achievementData.Targetvalue));
}

void ElementPlayerMIssionProgress::SetData(const std::string& achievementID) {
    AchievementID = achievementID;
    if (const AchievementData* row = TableManager::AchievementTable.GetData(achievementID))
        achievementData = *row;
    // Uses the condition pair of the row just copied, so it has to follow that lookup.
    if (const AchievementTypeData* type = TableManager::AchievementTypeTable.GetAchievementTypeData(
            achievementData.Condition, achievementData.Conditionsub))
        AchievementTypeContent = type->Localcontent;
    if (SliderProgress) {
        // The range is set before the progress handler below writes the value, so the value meets
        // this mission's target and not an earlier one's.
        SliderProgress->SetMinValue(0.0f);
        SliderProgress->SetMaxValue(static_cast<float>(achievementData.Targetvalue));
    }
    SetTexts();
    // Drops the handlers of an earlier SetData; otherwise a reused row would handle each event
    // twice.
    connections_.clear();
    connections_.emplace_back(PlayerMissionEvents::OnPlayerMissionProgressUpdate().Connect(
        [this](int condition, const std::string& sub) { OnPlayerMissionProgressUpdate(condition, sub); },
        Lifetime()));
    // Passes the mission's own condition, so the filter lets it through and the current progress
    // appears at once.
    OnPlayerMissionProgressUpdate(achievementData.Condition, achievementData.Conditionsub);
    connections_.emplace_back(PlayerMissionEvents::OnPlayerMissionRewardStateChange().Connect(
        [this](const std::string& id) { OnPlayerMissionRewardStateChange(id); }, Lifetime()));
    OnPlayerMissionRewardStateChange(achievementID);
    // A second handler on the same event: the one above waits for this mission's id, this one for
    // the id of its prerequisite.
    connections_.emplace_back(PlayerMissionEvents::OnPlayerMissionRewardStateChange().Connect(
        [this](const std::string& id) { OnPlayerMissionRewardStateChange_Prerequisites(id); }, Lifetime()));
    OnPlayerMissionRewardStateChange_Prerequisites(achievementData.Prerequisites);
    // Assigning replaces the connection of an earlier SetData, which is why it needs no place in
    // connections_.
    language_ = LocalizationManager::LanguageChangeEvent().Connect(
        [this] {
            // The reward state is refreshed too, since its label is translated there and not in
            // SetTexts.
            SetTexts();
            OnPlayerMissionRewardStateChange(AchievementID);
        },
        Lifetime());
}

void ElementPlayerMIssionProgress::OnPlayerMissionProgressUpdate(int conditionID,
                                                                 const std::string& conditionSubID) {
    // Both parts must match, so several rows with the same condition all react to one event.
    if (conditionID != achievementData.Condition || conditionSubID != achievementData.Conditionsub)
        return;
    const int progress = Progress(conditionID, conditionSubID);
    // Progress isn't capped in the text: 12 against a target of 10 reads "12/10".
    if (TextProgress)
        TextProgress->SetText(std::to_string(progress) + "/" + std::to_string(achievementData.Targetvalue));
    if (SliderProgress)
        SliderProgress->SetValue(static_cast<float>(progress));
}

void ElementPlayerMIssionProgress::OnPlayerMissionRewardStateChange(const std::string& achievementID) {
    if (achievementID != AchievementID)
        return;
    playerMissionRewardData = RewardData(achievementID);
    const int state = playerMissionRewardData.RewardState;
    // The state indexes SpritesGet and keys below, each with three entries, so a value outside the
    // known states leaves before any control is touched.
    if (state < PlayerMissionRewardData::RewardState_Progress ||
        state > PlayerMissionRewardData::RewardState_GetReward)
        return;
    const bool inProgress = state == PlayerMissionRewardData::RewardState_Progress;
    if (SliderProgress)
        SliderProgress->GetGameObject().SetActive(inProgress);
    if (TextProgress)
        TextProgress->GetGameObject().SetActive(inProgress);
    if (TextFinishTime) {
        // A mission in progress shows its bar and count; once finished, the date takes their
        // place.
        TextFinishTime->SetText(inProgress ? std::string() : DateText(playerMissionRewardData.FinishTime));
        TextFinishTime->GetGameObject().SetActive(!inProgress);
    }
    if (ButtonGet)
        ButtonGet->SetInteractable(state == PlayerMissionRewardData::RewardState_Finish);
    // A state without a sprite keeps the image already shown.
    if (ImageGet && SpritesGet[static_cast<size_t>(state)])
        ImageGet->SetSprite(SpritesGet[static_cast<size_t>(state)]);
    static constexpr const char* keys[3] = {"NotFinish", "Reward", "Rewarded"};
    if (TextRewardState)
        TextRewardState->SetText(LocalizationManager::GetTranslation(Table, keys[state]));
}

void ElementPlayerMIssionProgress::OnPlayerMissionRewardStateChange_Prerequisites(
    const std::string& achievementID) {
    // A mission without a prerequisite returns here, so its visibility is never changed by this
    // handler.
    if (achievementData.Prerequisites.empty() || achievementData.Prerequisites != achievementID)
        return;
    // A prerequisite that is finished but unclaimed still hides the row. The connection stays in
    // connections_ meanwhile, so the later claim can show it.
    GetGameObject().SetActive(RewardData(achievementID).RewardState ==
                              PlayerMissionRewardData::RewardState_GetReward);
}

void ElementPlayerMIssionProgress::ClickGet() {
    if (claiming_ || playerMissionRewardData.RewardState != PlayerMissionRewardData::RewardState_Finish)
        return;
    // Set before the task starts, so a second tap during the request returns above.
    claiming_ = true;
    if (achievementData.Missiontype == AchievementTable::MissionType_Singer) {
        // Read once at the tap and captured by value, so a retry sends the same progress as the
        // first request.
        const int progress = Progress(achievementData.Condition, achievementData.Conditionsub);
        engine::RunOwned(Lifetime(), [this, progress] {
            return DoGetReward_Singer(AchievementID, progress, false);
        }).Forget();
    } else {
        engine::RunOwned(Lifetime(), [this] { return DoGetReward(AchievementID, false); }).Forget();
    }
}

// Takes the id by value because the coroutine goes on after its caller's string may be gone.
engine::Task<void> ElementPlayerMIssionProgress::DoGetReward(std::string achievementID, bool isRepeatApi) {
    // The local shared_ptr holds the manager across the co_await.
    std::shared_ptr<IAchievementManager> manager = APIManager::GameAPI().AchievementManager;
    if (!manager) {
        engine::Log::Error("ElementPlayerMIssionProgress: no achievement manager");
        // Without this reset, ClickGet would ignore all later taps.
        claiming_ = false;
        co_return;
    }
    const ServerAPIResult result = co_await manager->GetReward(achievementID, isRepeatApi);
    // The answer is in, so the flag is cleared for both outcomes before the row refreshes or the
    // error handling starts.
    claiming_ = false;
    if (result.IsSuccess) {
        DoGetReward_End();
        co_return;
    }
    // The retry callback may run after the row is destroyed, so it holds an ObjRef and checks it
    // instead of capturing this.
    engine::ObjRef<ElementPlayerMIssionProgress> self(*this);
    ScreenWidgetServices::Failures()->DoError(
        result.FailCode, result.FailMessage,
        [self, achievementID] {
            if (ElementPlayerMIssionProgress* row = self.Get())
                engine::RunOwned(row->Lifetime(), [row, achievementID] {
                    // The true flag marks the request as a repeat of the one that failed.
                    return row->DoGetReward(achievementID, true);
                }).Forget();
        },
        [] { HudServices::Island()->ForceBackToLobby(); });
}

// Follows the same steps as DoGetReward, with progress carried along to the request and its retry;
// a change to one flow usually belongs in both.
engine::Task<void> ElementPlayerMIssionProgress::DoGetReward_Singer(std::string achievementID, int progress,
                                                                    bool isRepeatApi) {
    std::shared_ptr<IAchievementManager> manager = APIManager::GameAPI().AchievementManager;
    if (!manager) {
        engine::Log::Error("ElementPlayerMIssionProgress: no achievement manager");
        claiming_ = false;
        co_return;
    }
    const ServerAPIResult result = co_await manager->GetReward_Singer(achievementID, progress, isRepeatApi);
    claiming_ = false;
    if (result.IsSuccess) {
        DoGetReward_Singer_End();
        co_return;
    }
    engine::ObjRef<ElementPlayerMIssionProgress> self(*this);
    ScreenWidgetServices::Failures()->DoError(
        result.FailCode, result.FailMessage,
        [self, achievementID, progress] {
            if (ElementPlayerMIssionProgress* row = self.Get())
                engine::RunOwned(row->Lifetime(), [row, achievementID, progress] {
                    return row->DoGetReward_Singer(achievementID, progress, true);
                }).Forget();
        },
        [] { HudServices::Island()->ForceBackToLobby(); });
}

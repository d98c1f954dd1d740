#include "story/operations/DialogueManager_Client.h"

#include <utility>

#include "data/save/model/MissionValueStateData.h"
#include "data/save/model/PlayerInfoData.h"
#include "data/save/model/WorkValueStateData.h"
#include "data/tables/manager/TableManager.h"
#include "player/api/PlayerFailCodes.h"
#include "player/character/CharacterStaminaSystem.h"
#include "player/items/ItemManager.h"
#include "player/map/MapManager.h"
#include "player/profile/PlayerInfoManager.h"
#include "story/operations/DialogueManager.h"
#include "ui/services/UiServices.h"

DialogueManager_Client::DialogueManager_Client(std::shared_ptr<::DialogueManager_Getter_Client> getter)
    : getter_(std::move(getter)) {}

engine::Task<void> DialogueManager_Client::AddDialogueUnlock(std::string dialogueID, bool /*isRepeatApi*/) {
    PlayerInfoManager::AddDialogueUnlock(dialogueID);
    co_return;
}

engine::Task<void> DialogueManager_Client::SetMainProgress(int ToProgress, bool /*isRepeatApi*/) {
    engine::Task<void> stored = getter_->SetMainProgress(ToProgress);
    co_await std::move(stored);
}

engine::Task<void> DialogueManager_Client::FinishMainStory(int mapID, int progress, bool /*isRepeatApi*/) {
    StoryGrant(mapID, progress);
    co_return;
}

engine::Task<void> DialogueManager_Client::SetMainStoryProgress(int mapID, int progress,
                                                                std::string dialogueID,
                                                                bool /*isRepeatApi*/) {
    PlayerInfoManager::AddDialogueUnlock(dialogueID);
    StoryGrant(mapID, progress);
    UiServices::LobbyServices()->ReportProgress_StoryClear();
    co_return;
}

void DialogueManager_Client::StoryGrant(int mapID, int progress) {
    const int step = getter_->GetMapValueStateData(mapID).MainStoryProgress;
    const int next = DialogueManager::StepAfterGrant(step, progress);
    if (next != step)
        MapManager::SetMainStoryProgress(mapID, next);
    std::vector<ItemValueStateData> rewards = DialogueManager::StepRewards(mapID, progress);
    const std::string mark = DialogueManager::RewardMark(mapID, progress);
    if (rewards.empty() || PlayerInfoManager::HaveDialogueUnlock(mark))
        return;
    PlayerInfoManager::AddDialogueUnlock(mark);
    for (const ItemValueStateData& reward : rewards)
        ItemManager::AddItem(mapID, reward);
    rewards_.Replace(std::move(rewards));
    rewards_.ShowExtraRewardInfo();
}

bool DialogueManager_Client::IsRequirementHeld(int mapID, int CharID, const ItemValueStateData& requirement) {
    switch (requirement.ID) {
        case OptionEventTable::NotItemID_None:
        case OptionEventTable::NotItemID_MapExp:
            return true;
        case OptionEventTable::NotItemID_CharacterStamina:
            return CharacterStaminaSystem::HasStamina(CharID, requirement.Cnt);
        default:
            return ItemManager::IsEnoughItem(mapID, {requirement});
    }
}

void DialogueManager_Client::ReduceItem(int mapID, int CharID, const ItemValueStateData& entry) {
    if (entry.ID == OptionEventTable::NotItemID_None)
        return;
    if (entry.ID == OptionEventTable::NotItemID_CharacterStamina) {
        CharacterStaminaSystem::ReduceStamina(CharID, entry.Cnt);
        return;
    }
    ItemManager::ReduceItem(mapID, entry.ID, entry.Cnt);
}

void DialogueManager_Client::AddItem(int mapID, int CharID, const ItemValueStateData& entry) {
    if (entry.ID == OptionEventTable::NotItemID_None)
        return;
    if (entry.ID == OptionEventTable::NotItemID_CharacterStamina) {
        CharacterStaminaSystem::RecoverStamina(CharID, entry.Cnt, false);
        return;
    }
    ItemManager::AddItem(mapID, entry, CharID);
}

ServerAPIResult DialogueManager_Client::ApplyOption(int mapID, int CharID, const std::string& optionEventID,
                                                    int chooseIndex) {
    const OptionEventData* row = DialogueManager::OptionEvent(optionEventID);
    if (row == nullptr)
        return ServerAPIResult::Fail(PlayerFailCodes::NotAllowed, "no option event " + optionEventID);
    if (!DialogueManager::IsOption(chooseIndex))
        return ServerAPIResult::Fail(PlayerFailCodes::NotAllowed,
                                     "no option " + std::to_string(chooseIndex) + " of " + optionEventID);
    const size_t k = static_cast<size_t>(chooseIndex);
    const ItemValueStateData requirement = DialogueManager::MathRequire(*row)[k];
    const ItemValueStateData award = DialogueManager::MathAward(*row)[k];
    if (!IsRequirementHeld(mapID, CharID, requirement))
        return ServerAPIResult::Fail(PlayerFailCodes::NotEnough, "the requirement of option " +
                                                                     std::to_string(chooseIndex) + " of " +
                                                                     optionEventID + " is not held");
    ReduceItem(mapID, CharID, requirement);
    AddItem(mapID, CharID, award);
    PlayerInfoManager::AddDialogueUnlock(optionEventID);
    return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> DialogueManager_Client::FinishRandomDrama(int mapID, int CharID,
                                                                        std::string optionEventID,
                                                                        int chooseIndex,
                                                                        bool /*isRepeatApi*/) {
    const ServerAPIResult applied = ApplyOption(mapID, CharID, optionEventID, chooseIndex);
    if (applied.IsSuccess)
        getter_->RemoveDramaRandomValueStateData(mapID, optionEventID);
    co_return applied;
}

engine::Task<ServerAPIResult> DialogueManager_Client::FinishSPEvent(int mapID, int CharID,
                                                                    std::string optionEventID,
                                                                    int chooseIndex, bool /*isRepeatApi*/) {
    // A character without a mission, or a mission without a special event: nothing to apply.
    const WorkValueStateData* work = getter_->FindWork(CharID);
    const MissionValueStateData* found =
        work != nullptr ? getter_->FindMission(mapID, work->MissionID) : nullptr;
    if (found == nullptr || !found->SPEventData)
        co_return ServerAPIResult::Success();
    MissionValueStateData mission = *found;
    const ServerAPIResult applied = ApplyOption(mapID, CharID, optionEventID, chooseIndex);
    if (!applied.IsSuccess)
        co_return applied;
    mission.SPClear = 1;
    mission.SPEventData->ChooseResult = chooseIndex;
    const int missionMap = mission.MapID;
    const std::string key = mission.ID;
    getter_->SetMissionValueStateData(missionMap, key, std::move(mission));
    co_return ServerAPIResult::Success();
}

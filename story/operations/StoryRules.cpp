#include "story/operations/StoryRules.h"

#include <algorithm>

#include "data/save/SaveDataSystem.h"
#include "data/save/model/MissionValueStateData.h"
#include "data/save/model/WorkValueStateData.h"
#include "data/tables/manager/TableManager.h"
#include "player/api/PlayerFailCodes.h"
#include "player/character/CharacterStaminaSystem.h"
#include "player/items/ItemManager.h"
#include "player/map/MapManager.h"
#include "player/profile/PlayerInfoManager.h"
#include "story/operations/DialogueManager.h"

namespace {

SaveDataSystem& Save() {
    return SaveDataSystem::Instance();
}

}  // namespace

ServerAPIResult StoryRules::CheckStoryGrant(int mapID, int progress) {
    const int step = Save().Get_MapValueStateData(mapID).MainStoryProgress;
    if (progress > step + 1)
        return ServerAPIResult::Fail(PlayerFailCodes::NotAllowed, "story step " + std::to_string(progress) +
                                                                      " of island " + std::to_string(mapID) +
                                                                      " lies ahead of step " +
                                                                      std::to_string(step));
    return ServerAPIResult::Success();
}

std::vector<ItemValueStateData> StoryRules::StoryGrant(int mapID, int progress) {
    const int step = Save().Get_MapValueStateData(mapID).MainStoryProgress;
    const int next = DialogueManager::StepAfterGrant(step, progress);
    if (next != step)
        MapManager::SetMainStoryProgress(mapID, next);
    std::vector<ItemValueStateData> rewards = DialogueManager::StepRewards(mapID, progress);
    const std::string mark = DialogueManager::RewardMark(mapID, progress);
    if (rewards.empty() || PlayerInfoManager::HaveDialogueUnlock(mark))
        return {};
    PlayerInfoManager::AddDialogueUnlock(mark);
    for (const ItemValueStateData& reward : rewards)
        ItemManager::AddItem(mapID, reward);
    return rewards;
}

void StoryRules::RaiseMainProgress(int ToProgress) {
    PlayerInfoData& profile = Save().Get_PlayerInfoData();
    profile.MainProgress = std::max(profile.MainProgress, ToProgress);
}

bool StoryRules::IsRequirementHeld(int mapID, int CharID, const ItemValueStateData& requirement) {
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

void StoryRules::ReduceItem(int mapID, int CharID, const ItemValueStateData& entry) {
    if (entry.ID == OptionEventTable::NotItemID_None)
        return;
    if (entry.ID == OptionEventTable::NotItemID_CharacterStamina) {
        CharacterStaminaSystem::ReduceStamina(CharID, entry.Cnt);
        return;
    }
    ItemManager::ReduceItem(mapID, entry.ID, entry.Cnt);
}

void StoryRules::AddItem(int mapID, int CharID, const ItemValueStateData& entry) {
    if (entry.ID == OptionEventTable::NotItemID_None)
        return;
    if (entry.ID == OptionEventTable::NotItemID_CharacterStamina) {
        CharacterStaminaSystem::RecoverStamina(CharID, entry.Cnt, false);
        return;
    }
    ItemManager::AddItem(mapID, entry, CharID);
}

ServerAPIResult StoryRules::CheckOption(int mapID, int CharID, const std::string& optionEventID,
                                        int chooseIndex) {
    const OptionEventData* row = DialogueManager::OptionEvent(optionEventID);
    if (row == nullptr)
        return ServerAPIResult::Fail(PlayerFailCodes::NotAllowed, "no option event " + optionEventID);
    if (!DialogueManager::IsOption(chooseIndex))
        return ServerAPIResult::Fail(PlayerFailCodes::NotAllowed,
                                     "no option " + std::to_string(chooseIndex) + " of " + optionEventID);
    const ItemValueStateData requirement =
        DialogueManager::MathRequire(*row)[static_cast<size_t>(chooseIndex)];
    if (!IsRequirementHeld(mapID, CharID, requirement))
        return ServerAPIResult::Fail(PlayerFailCodes::NotEnough, "the requirement of option " +
                                                                     std::to_string(chooseIndex) + " of " +
                                                                     optionEventID + " is not held");
    return ServerAPIResult::Success();
}

void StoryRules::ApplyOption(int mapID, int CharID, const std::string& optionEventID, int chooseIndex) {
    const OptionEventData& row = *DialogueManager::OptionEvent(optionEventID);
    const size_t k = static_cast<size_t>(chooseIndex);
    ReduceItem(mapID, CharID, DialogueManager::MathRequire(row)[k]);
    AddItem(mapID, CharID, DialogueManager::MathAward(row)[k]);
    PlayerInfoManager::AddDialogueUnlock(optionEventID);
}

void StoryRules::FinishRandomDrama(int mapID, int CharID, const std::string& optionEventID, int chooseIndex) {
    ApplyOption(mapID, CharID, optionEventID, chooseIndex);
    Save().Remove_DramaRandomValueStateData(mapID, optionEventID);
}

const MissionValueStateData* StoryRules::SPEventMission(int mapID, int CharID) {
    const WorkValueStateData* work = Save().SaveData.WorkValueStateDatas.Find(CharID);
    const MapValueStateData* island = Save().SaveData.MapValueStateDatas.Find(mapID);
    const MissionValueStateData* mission =
        work != nullptr && island != nullptr ? island->MissionStateDatas.Find(work->MissionID) : nullptr;
    return mission != nullptr && mission->SPEventData ? mission : nullptr;
}

void StoryRules::FinishSPEvent(int mapID, int CharID, const std::string& optionEventID, int chooseIndex) {
    const MissionValueStateData* found = SPEventMission(mapID, CharID);
    if (found == nullptr)
        return;
    MissionValueStateData mission = *found;
    ApplyOption(mapID, CharID, optionEventID, chooseIndex);
    mission.SPClear = 1;
    mission.SPEventData->ChooseResult = chooseIndex;
    const int missionMap = mission.MapID;
    const std::string key = mission.ID;
    Save().Set_MissionValueStateData(missionMap, key, std::move(mission));
}

/*
 * Turns the story reward and option event tables into item stacks, and decides whether a
 * requirement is met. Nothing here changes a save; amounts held are passed in by the caller.
 */
#include "story/operations/DialogueManager.h"

#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"

// Island 2 at step 5 gives "StoryReward_2_5". The second underscore keeps island 1, step 12 apart
// from island 11, step 2.
std::string DialogueManager::RewardMark(int mapID, int progress) {
    return "StoryReward_" + std::to_string(mapID) + "_" + std::to_string(progress);
}

std::vector<ItemValueStateData> DialogueManager::StepRewards(int mapID, int progress) {
    std::vector<ItemValueStateData> rewards;
    for (int id : TableManager::StoryRewardTable.GetListID_Map_StoryProgress(mapID, progress)) {
        // Ids without a row are skipped, and stacks of the same item are not merged.
        if (const StoryRewardData* row = TableManager::StoryRewardTable.GetData(id))
            rewards.push_back(ItemValueStateData{row->Item, row->Itemvalue});
    }
    return rewards;
}

std::array<ItemValueStateData, DialogueManager::OptionCount> DialogueManager::MathRequire(
    const OptionEventData& row) {
    // Places count from 0 and columns from 1. MathAward uses the same order, so one option index
    // picks a requirement and its own award.
    return {ItemValueStateData{row.Require1, row.Requirevalue1},
            ItemValueStateData{row.Require2, row.Requirevalue2},
            ItemValueStateData{row.Require3, row.Requirevalue3},
            ItemValueStateData{row.Require4, row.Requirevalue4}};
}

std::array<ItemValueStateData, DialogueManager::OptionCount> DialogueManager::MathAward(
    const OptionEventData& row) {
    return {ItemValueStateData{row.Award1, row.Awardvalue1}, ItemValueStateData{row.Award2, row.Awardvalue2},
            ItemValueStateData{row.Award3, row.Awardvalue3}, ItemValueStateData{row.Award4, row.Awardvalue4}};
}

const OptionEventData* DialogueManager::OptionEvent(const std::string& optionEventID) {
    const OptionEventData* row = TableManager::OptionEventTable.GetData(optionEventID);
    if (row == nullptr)
        engine::Log::Warning("DialogueManager: no option event " + optionEventID);
    return row;
}

bool DialogueManager::RequirementMet(const ItemValueStateData& requirement, int staminaHeld, int itemHeld) {
    switch (requirement.ID) {
        case OptionEventTable::NotItemID_None:
        case OptionEventTable::NotItemID_MapExp:
            return true;
        case OptionEventTable::NotItemID_CharacterStamina:
            return staminaHeld >= requirement.Cnt;
        default:
            // An amount of 0 or less passes whatever is held; with 3 needed, 2 fail and 3 pass.
            // Any id not named above is treated as an item.
            return requirement.Cnt <= 0 || itemHeld >= requirement.Cnt;
    }
}

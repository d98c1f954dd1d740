/*
 * Holds the story's rules on the live save: checks that say whether a step, dialogue or option is
 * allowed, and the changes that follow. The Check methods only read and return a result with a
 * reason, while the others change the save and mostly rely on the matching check having passed. A
 * main-story dialogue is checked against the dialogue table, its step and the island's state.
 * Random dramas and special events have their own conditions and then share CheckOption and
 * ApplyOption.
 */
#include "story/operations/StoryRules.h"

#include <algorithm>
#include <optional>

#include "data/map/MapData.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "data/save/model/MissionValueStateData.h"
#include "data/save/model/WorkValueStateData.h"
#include "data/tables/manager/TableManager.h"
#include "island/base/work/IslandRecords.h"
#include "missions/challenges/MissionProgressRules.h"
#include "player/api/PlayerFailCodes.h"
#include "player/character/CharacterStaminaSystem.h"
#include "player/items/ItemManager.h"
#include "player/map/MapManager.h"
#include "player/profile/PlayerInfoManager.h"
#include "player/work/CharacterWorkManager.h"
#include "story/StoryText.h"
#include "story/operations/DialogueManager.h"
#include "story/scheduler/DialogueManagerBase.h"

namespace {

SaveDataSystem& Save() {
    return SaveDataSystem::Instance();
}

ServerAPIResult NotDue(const std::string& dialogueID, const std::string& why) {
    return ServerAPIResult::Fail(PlayerFailCodes::NotAllowed,
                                 "the dialogue " + dialogueID + " is not due: " + why);
}

bool AreaUnlocked(int mapID, int areaID) {
    const AreaValueStateData* area = IslandRecords::FindArea(mapID, areaID);
    return area != nullptr && area->IsUnlock();
}

// Whether the scheduler would queue the main-story dialogue on the island's state; the reason when not.
std::optional<std::string> WhyNotQueued(int mapID, const std::string& dialogueID) {
    const std::vector<std::string> parts = StoryText::Split(dialogueID);
    // The first part is compared whole, so island 1 does not accept a dialogue whose first part is
    // "M12".
    if (parts.size() != 3 || parts[0] != "M" + std::to_string(mapID))
        return "no main-story dialogue of island " + std::to_string(mapID);
    // The last part must be a number for every kind, even where its value is not used further
    // down.
    const std::optional<int> number = StoryText::Integer(parts[2]);
    if (!number)
        return "no main-story dialogue id";
    // Parts "M2", "0", "5" ask for level 5 on island 2: level 4 is refused, while 5 and above
    // pass.
    if (parts[1] == "0") {
        if (Save().Get_MapValueStateData(mapID).Level < *number)
            return "island level " + std::to_string(*number) + " is not reached";
        return std::nullopt;
    }
    if (parts[1] == "1") {
        if (!AreaUnlocked(mapID, *number))
            return "area " + std::to_string(*number) + " is not unlocked";
        return std::nullopt;
    }
    // This dialogue hangs on the player's main progress and not on an area, so it is settled
    // before the drama points are searched.
    if (dialogueID == LocalSaveDataSystem::FirstLobbyDialogue) {
        if (Save().Get_PlayerInfoData().MainProgress < 1)
            return "the lobby's first story has not begun";
        return std::nullopt;
    }
    if (const MapData* layout = IslandRecords::Layout(mapID)) {
        for (const auto& [id, point] : layout->DramaPointSettings) {
            // The first drama point that names the dialogue decides, by whether its area is
            // unlocked.
            if (point.DialogueID == dialogueID)
                return AreaUnlocked(mapID, point.AreaID)
                           ? std::nullopt
                           : std::optional<std::string>("the area of its drama point is not unlocked");
        }
    }
    return "no drama point of island " + std::to_string(mapID) + " plays it";
}

}  // namespace

// Goes from fixed data to current state: the table, the dialogue's own step, the distance to the
// island's step, and last the scheduler's condition. The first failure gives the reason that is
// returned.
ServerAPIResult StoryRules::CheckStoryDialogue(int mapID, int progress, const std::string& dialogueID) {
    if (!TableManager::DialogueTable.Contain(dialogueID))
        return NotDue(dialogueID, "not in the dialogue table");
    const std::optional<int> step = DialogueManagerBase::StoryStep(dialogueID);
    if (!step || *step != progress)
        return NotDue(dialogueID, "it is not the dialogue of story step " + std::to_string(progress));
    if (ServerAPIResult grant = CheckStoryGrant(mapID, progress); !grant.IsSuccess)
        return grant;
    if (const std::optional<std::string> why = WhyNotQueued(mapID, dialogueID))
        return NotDue(dialogueID, *why);
    return ServerAPIResult::Success();
}

// Answers for a step when no dialogue is named: it gathers the dialogues that could be due on the
// island and succeeds as soon as one passes CheckStoryDialogue. The list may be broad, because
// dialogues of other steps or missing from the table are dropped by that check.
ServerAPIResult StoryRules::CheckStoryStepDue(int mapID, int progress) {
    // Checked up front so that a step too far ahead gets its own reason and not the general one at
    // the end.
    if (ServerAPIResult grant = CheckStoryGrant(mapID, progress); !grant.IsSuccess)
        return grant;
    std::vector<std::string> candidates;
    // Runs from level 0 up to and including the present level, so dialogues of levels passed long
    // ago are candidates too.
    for (int level = 0; level <= Save().Get_MapValueStateData(mapID).Level; ++level)
        candidates.push_back(DialogueManagerBase::MapLevelUpID(mapID, level));
    for (const AreaValueStateData* area : Save().Get_ListAreaValueStateData(mapID)) {
        if (area != nullptr && area->IsUnlock())
            candidates.push_back(DialogueManagerBase::AreaUnlockID(mapID, area->ID));
    }
    candidates.push_back(LocalSaveDataSystem::FirstLobbyDialogue);
    if (const MapData* layout = IslandRecords::Layout(mapID)) {
        for (const auto& [id, point] : layout->DramaPointSettings)
            candidates.push_back(point.DialogueID);
    }
    for (const std::string& candidate : candidates) {
        if (CheckStoryDialogue(mapID, progress, candidate).IsSuccess)
            return ServerAPIResult::Success();
    }
    return ServerAPIResult::Fail(PlayerFailCodes::NotAllowed, "no main-story dialogue of step " +
                                                                  std::to_string(progress) + " of island " +
                                                                  std::to_string(mapID) + " is due");
}

// Limits only how far ahead a step may be. On step 4, progress 5 passes and 6 is refused; 4 and
// below pass as well, so a repeated grant is no error here.
ServerAPIResult StoryRules::CheckStoryGrant(int mapID, int progress) {
    const int step = Save().Get_MapValueStateData(mapID).MainStoryProgress;
    if (progress > step + 1)
        return ServerAPIResult::Fail(PlayerFailCodes::NotAllowed, "story step " + std::to_string(progress) +
                                                                      " of island " + std::to_string(mapID) +
                                                                      " lies ahead of step " +
                                                                      std::to_string(step));
    return ServerAPIResult::Success();
}

// Moves the island's step and pays the step's rewards once. It makes no check itself, so
// CheckStoryGrant belongs before it. The returned list holds what was added now; it is empty when
// the step has no rewards or was paid before.
std::vector<ItemValueStateData> StoryRules::StoryGrant(int mapID, int progress) {
    const int step = Save().Get_MapValueStateData(mapID).MainStoryProgress;
    const int next = DialogueManager::StepAfterGrant(step, progress);
    if (next != step)
        MapManager::SetMainStoryProgress(mapID, next);
    std::vector<ItemValueStateData> rewards = DialogueManager::StepRewards(mapID, progress);
    const std::string mark = DialogueManager::RewardMark(mapID, progress);
    // The mark is kept among the unlocked dialogues and is what stops a second payment. The step
    // cannot do that, since a repeated step is allowed. A step without rewards leaves no mark.
    if (rewards.empty() || PlayerInfoManager::HaveDialogueUnlock(mark))
        return {};
    PlayerInfoManager::AddDialogueUnlock(mark);
    for (const ItemValueStateData& reward : rewards)
        ItemManager::AddItem(mapID, reward);
    return rewards;
}

// From progress 3, a target of 4 passes and 5 is refused. Equal or lower targets pass too;
// RaiseMainProgress then leaves the value as it is.
ServerAPIResult StoryRules::CheckMainProgress(int ToProgress) {
    const int progress = Save().Get_PlayerInfoData().MainProgress;
    if (ToProgress > progress + 1)
        return ServerAPIResult::Fail(PlayerFailCodes::NotAllowed,
                                     "main progress " + std::to_string(ToProgress) +
                                         " lies more than one step above " + std::to_string(progress));
    return ServerAPIResult::Success();
}

// Accepts only a building's dialogue, whose parts are "T" with the island, the building and the
// level. Parts "T2", "7", "3" need building 7 on island 2 to have reached level 3.
ServerAPIResult StoryRules::CheckDialogueUnlock(const std::string& dialogueID) {
    const std::vector<std::string> parts = StoryText::Split(dialogueID);
    // The length test makes sure something follows the "T" before it is cut off. From here each
    // value is read only if the one before it was, so the single test of level below covers all
    // three.
    const std::optional<int> mapID = parts.size() == 3 && parts[0].size() > 1 && parts[0][0] == 'T'
                                         ? StoryText::Integer(parts[0].substr(1))
                                         : std::nullopt;
    const std::optional<int> buildingID = mapID ? StoryText::Integer(parts[1]) : std::nullopt;
    const std::optional<int> level = buildingID ? StoryText::Integer(parts[2]) : std::nullopt;
    if (!level)
        return NotDue(dialogueID, "no building's dialogue");
    if (!TableManager::DialogueTable.Contain(dialogueID))
        return NotDue(dialogueID, "not in the dialogue table");
    const BuildingValueStateData* building = IslandRecords::FindBuilding(*mapID, *buildingID);
    // A building that does not exist counts as level 0: dialogues of level 1 and up are refused,
    // one of level 0 passes.
    if ((building != nullptr ? building->Level : 0) < *level)
        return NotDue(dialogueID, "the building has not reached level " + std::to_string(*level));
    return ServerAPIResult::Success();
}

// Keeps the higher value, so a late or repeated call cannot take progress back: 5 stays 5 when 3
// is asked for.
void StoryRules::RaiseMainProgress(int ToProgress) {
    PlayerInfoData& profile = Save().Get_PlayerInfoData();
    profile.MainProgress = std::max(profile.MainProgress, ToProgress);
}

// Some IDs stand for something other than an item. None and island experience are met without a
// look at the holdings, stamina is checked on the character, and any other ID is checked as an
// item of the island.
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

// Takes an option's cost. Stamina comes from the character and must not reach ItemManager, so the
// special IDs are sorted out first; an entry of None costs nothing.
void StoryRules::ReduceItem(int mapID, int CharID, const ItemValueStateData& entry) {
    if (entry.ID == OptionEventTable::NotItemID_None)
        return;
    if (entry.ID == OptionEventTable::NotItemID_CharacterStamina) {
        CharacterStaminaSystem::ReduceStamina(CharID, entry.Cnt);
        return;
    }
    ItemManager::ReduceItem(mapID, entry.ID, entry.Cnt);
}

// The counterpart of ReduceItem for awards: None gives nothing and stamina goes back to the
// character. Everything else, island experience included, goes to ItemManager together with the
// character.
void StoryRules::AddItem(int mapID, int CharID, const ItemValueStateData& entry) {
    if (entry.ID == OptionEventTable::NotItemID_None)
        return;
    if (entry.ID == OptionEventTable::NotItemID_CharacterStamina) {
        CharacterStaminaSystem::RecoverStamina(CharID, entry.Cnt, false);
        return;
    }
    ItemManager::AddItem(mapID, entry, CharID);
}

// The part shared by random dramas and special events: the event must exist, the option must be
// one of its choices and the requirement must be held. Nothing is taken here.
ServerAPIResult StoryRules::CheckOption(int mapID, int CharID, const std::string& optionEventID,
                                        int chooseIndex) {
    const OptionEventData* row = DialogueManager::OptionEvent(optionEventID);
    if (row == nullptr)
        return ServerAPIResult::Fail(PlayerFailCodes::NotAllowed, "no option event " + optionEventID);
    if (!DialogueManager::IsOption(chooseIndex))
        return ServerAPIResult::Fail(PlayerFailCodes::NotAllowed,
                                     "no option " + std::to_string(chooseIndex) + " of " + optionEventID);
    // The index is used only after IsOption has accepted it, so a negative number is not turned
    // into a huge size_t.
    const ItemValueStateData requirement =
        DialogueManager::MathRequire(*row)[static_cast<size_t>(chooseIndex)];
    if (!IsRequirementHeld(mapID, CharID, requirement))
        return ServerAPIResult::Fail(PlayerFailCodes::NotEnough, "the requirement of option " +
                                                                     std::to_string(chooseIndex) + " of " +
                                                                     optionEventID + " is not held");
    return ServerAPIResult::Success();
}

// The drama must still stand on the island. FinishRandomDrama removes it, so a second choice for
// the same drama is refused here until it stands there again.
ServerAPIResult StoryRules::CheckRandomDrama(int mapID, int CharID, const std::string& optionEventID,
                                             int chooseIndex) {
    const MapValueStateData* island = IslandRecords::FindMap(mapID);
    if (island == nullptr || island->DramaRandomStateDatas.Find(optionEventID) == nullptr)
        return ServerAPIResult::Fail(
            PlayerFailCodes::NotAllowed,
            "no drama " + optionEventID + " stands on island " + std::to_string(mapID));
    return CheckOption(mapID, CharID, optionEventID, chooseIndex);
}

// Needs a passed CheckOption: the event is dereferenced without a null test and the index is used
// as it comes. The requirement is taken before the award is given, and the event is then marked as
// an unlocked dialogue.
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

// Follows the character's work to its mission and returns it only if it carries special-event
// data. Null covers every break on the way: no work, work on another island, no such island or no
// such mission. The pointer leads into the save, so use it before the save changes.
const MissionValueStateData* StoryRules::SPEventMission(int mapID, int CharID) {
    const WorkValueStateData* work = Save().SaveData.WorkValueStateDatas.Find(CharID);
    const MapValueStateData* island = Save().SaveData.MapValueStateDatas.Find(mapID);
    const MissionValueStateData* mission = work != nullptr && work->MapID == mapID && island != nullptr
                                               ? island->MissionStateDatas.Find(work->MissionID)
                                               : nullptr;
    return mission != nullptr && mission->SPEventData ? mission : nullptr;
}

ServerAPIResult StoryRules::CheckSPEvent(int mapID, int CharID, const std::string& optionEventID,
                                         int chooseIndex) {
    const WorkValueStateData* work = Save().SaveData.WorkValueStateDatas.Find(CharID);
    const std::string who = "character " + std::to_string(CharID);
    // Tested before SPEventMission, which also gives null for work on another island; without this
    // line such a call would succeed below as having nothing to decide.
    if (work != nullptr && work->MapID != mapID)
        return ServerAPIResult::Fail(PlayerFailCodes::NotAllowed,
                                     "the work of " + who + " is not on island " + std::to_string(mapID));
    const MissionValueStateData* mission = SPEventMission(mapID, CharID);
    // No special event is a success and not a failure. FinishSPEvent does nothing in the same
    // case, so the pair stays harmless for a work without one.
    if (mission == nullptr)
        return ServerAPIResult::Success();
    // FinishSPEvent sets this to 1, so an event can be decided only once.
    if (mission->SPClear != 0)
        return ServerAPIResult::Fail(PlayerFailCodes::NotAllowed,
                                     "the special event of " + who + " is decided already");
    if (mission->SPEventData->ChoosetEventID != optionEventID)
        return ServerAPIResult::Fail(PlayerFailCodes::NotAllowed,
                                     optionEventID + " is not the special event of " + who);
    // The comparison is strict: a work rate exactly at the threshold is still too early.
    if (!(CharacterWorkManager::Get_WorkRate(CharID) > MissionProgressRules::SPPointFromRate))
        return ServerAPIResult::Fail(PlayerFailCodes::NotAllowed,
                                     "the work of " + who + " has not reached its special event");
    return CheckOption(mapID, CharID, optionEventID, chooseIndex);
}

// Applies the chosen option and records the decision in the mission. It looks the mission up again
// and returns without a change when there is none.
void StoryRules::FinishSPEvent(int mapID, int CharID, const std::string& optionEventID, int chooseIndex) {
    const MissionValueStateData* found = SPEventMission(mapID, CharID);
    if (found == nullptr)
        return;
    // A copy is edited because ApplyOption changes the save, after which found is no longer relied
    // on. The copy is written back whole at the end.
    MissionValueStateData mission = *found;
    ApplyOption(mapID, CharID, optionEventID, chooseIndex);
    mission.SPClear = 1;
    mission.SPEventData->ChooseResult = chooseIndex;
    // Island and key are read out before the mission is moved. Arguments may be evaluated in any
    // order, so taking them from the mission inside the call could read a record already moved
    // from.
    const int missionMap = mission.MapID;
    const std::string key = mission.ID;
    Save().Set_MissionValueStateData(missionMap, key, std::move(mission));
}

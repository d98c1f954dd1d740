/*
 * Applies story changes to a user's server state: unlocked dialogues, progress, the rewards of a
 * story step, and the cost and award of a chosen option. The finishing calls share two paths,
 * StoryGrant for step rewards and ApplyOption for options. Both hand what is given to AddItem,
 * which sorts it into items, island experience, stamina, unlock lists or characters. ApplyOption
 * makes its checks before it takes or gives anything, so callers must do their own follow-up
 * changes only after it has succeeded.
 */
#include "tools/devserver/DialogueRules.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "data/merge/ApiResponseDataHelper.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/text/DateTime.h"
#include "player/api/PlayerFailCodes.h"
#include "player/character/CharacterStaminaSystem.h"
#include "player/character/IAttributeGrowStrategy.h"
#include "player/items/EtcItemManager.h"
#include "player/map/MapManager.h"
#include "story/operations/DialogueManager.h"
#include "tools/devserver/PlayerFamilyRules.h"

namespace {

using Refusal = DialogueRules::Refusal;

// Makes an empty profile when the user has none, so callers can write through the reference at
// once.
wire::PlayerInfoData& Profile(wire::ApiSaveData& state) {
    if (!state.PlayerInfoData)
        state.PlayerInfoData.emplace();
    return *state.PlayerInfoData;
}

// A null list holds nothing, and null entries are skipped, so they do not match even an empty
// value.
bool Holds(const wire::NullableList<wire::NullableString>& list, const std::string& value) {
    return list && std::any_of(list->begin(), list->end(),
                               [&](const wire::NullableString& entry) { return entry && *entry == value; });
}

// Makes a null list first, then appends the value only when it is absent, so repeating a request
// does not grow the list.
void AddOnce(wire::NullableList<wire::NullableString>& list, const std::string& value) {
    if (!list)
        list.emplace();
    if (!Holds(list, value))
        list->push_back(value);
}

// The same for numbers: {3, 7} given 7 stays as it is, and given 9 becomes {3, 7, 9}.
void AddOnce(wire::NullableList<int32_t>& list, int32_t value) {
    if (!list)
        list.emplace();
    if (std::find(list->begin(), list->end(), value) == list->end())
        list->push_back(value);
}

// The map is keyed by the ID in decimal text. Null stands for a missing map, a missing key and an
// empty entry alike; otherwise the pointer leads into the state, so writes through it change the
// user's record.
wire::CharacterValueStateData* Character(wire::ApiSaveData& state, int32_t CharID) {
    if (!state.CharacterValueStateDatas)
        return nullptr;
    std::optional<wire::CharacterValueStateData>* entry =
        state.CharacterValueStateDatas->Find(std::to_string(CharID));
    return entry != nullptr && *entry ? &**entry : nullptr;
}

// A time the wire form cannot hold becomes the earliest wire time instead of failing the whole
// change.
wire::UtcTime Wire(engine::DateTime time) {
    return wire::UtcTime::FromTicks(time.Ticks()).value_or(wire::UtcTime::Min());
}

// The stamina rule of the device on a copy of the character, written back.
template <class Change>
void ChangeStamina(wire::CharacterValueStateData& character, Change change) {
    // The stamina rules work on the device's record type, so the character is converted first.
    // When the conversion gives nothing, the change is not run and the character stays as it was.
    std::optional<CharacterValueStateData> local =
        ApiResponseDataHelper::TransformCharacterValueStateData(character);
    if (!local)
        return;
    // The maximum depends on the character's level, so it is worked out for each call and not read
    // from the record.
    const int max = AttributeGrowStrategy_Stamina().MathAttributeValue(character.ID, character.Level);
    change(*local, max, engine::DateTime::UtcNow());
    // Only stamina and the two recovery times go back; anything else `change` does to the local
    // record is lost.
    character.Stamina = local->Stamina;
    character.RecoverTimeS = Wire(local->RecoverTimeS);
    character.RecoverTimeE = Wire(local->RecoverTimeE);
}

int StaminaHeld(wire::ApiSaveData& state, int32_t CharID) {
    const wire::CharacterValueStateData* character = Character(state, CharID);
    if (character == nullptr)
        return 0;
    // Works on a copy, so asking for the stamina held does not write new recovery times into the
    // user's state. A missing character counts as 0.
    wire::CharacterValueStateData copy = *character;
    int held = 0;
    ChangeStamina(copy, [&held](CharacterValueStateData& record, int max, engine::DateTime now) {
        held = CharacterStaminaSystem::RealStaminaOf(record, max, now);
    });
    return held;
}

void AddMapExp(wire::ApiSaveData& state, int32_t mapID, int32_t exp) {
    wire::MapValueStateData& island = PlayerFamilyRules::Island(state, mapID);
    int level = island.Level;
    int total = island.Exp + exp;
    // At the cap the level is pinned and the experience is dropped. With a MaxLevel of 10, level 9
    // still walks with its old experience plus the new, while level 10 stays at 10 with 0.
    if (level > MapManager::MaxLevel - 1) {
        level = MapManager::MaxLevel;
        total = 0;
    } else {
        MapManager::WalkLevels(level, total, true);
    }
    island.Level = level;
    island.Exp = total;
}

// Handles three cases: no entry makes one with this ID, an entry not yet owned is turned into an
// owned one and keeps its level, and an owned character is left alone.
void AddCharacter(wire::ApiSaveData& state, int32_t CharID) {
    if (!state.CharacterValueStateDatas)
        state.CharacterValueStateDatas.emplace();
    std::optional<wire::CharacterValueStateData>& entry =
        (*state.CharacterValueStateDatas)[std::to_string(CharID)];
    if (!entry) {
        entry.emplace();
        entry->ID = CharID;
    } else if (entry->IsHave) {
        // Leaving here keeps a repeated grant from refilling the stamina of a character the user
        // already has.
        return;
    }
    entry->IsHave = true;
    // A new character starts with the full stamina of its level.
    entry->Stamina = AttributeGrowStrategy_Stamina().MathAttributeValue(CharID, entry->Level);
}

// Takes the cost of an option and does not test whether enough is held; RequirementHeld must have
// passed first.
void ReduceEntry(wire::ApiSaveData& state, int32_t mapID, int32_t CharID, const ItemValueStateData& entry) {
    if (entry.ID == OptionEventTable::NotItemID_None)
        return;
    if (entry.ID == OptionEventTable::NotItemID_CharacterStamina) {
        // A character the user lacks is skipped here.
        if (wire::CharacterValueStateData* character = Character(state, CharID)) {
            ChangeStamina(*character, [&](CharacterValueStateData& record, int max, engine::DateTime now) {
                CharacterStaminaSystem::ReduceOn(record, max, entry.Cnt, now);
            });
        }
        return;
    }
    // Only items of the table are taken (island experience as a requirement takes nothing).
    if (TableManager::ItemTable.GetData(entry.ID) != nullptr && entry.Cnt > 0)
        PlayerFamilyRules::AddItem(state, mapID, entry.ID, -entry.Cnt);
}

bool RequirementHeld(wire::ApiSaveData& state, int32_t mapID, int32_t CharID,
                     const ItemValueStateData& requirement) {
    const bool item = TableManager::ItemTable.GetData(requirement.ID) != nullptr;
    // An ID outside the item table gets the largest int as its held count, so a comparison with
    // the needed count cannot fail for want of items. Stamina is judged by its own value, which is
    // 0 for other requirements.
    const int itemHeld =
        item ? PlayerFamilyRules::ItemCount(state, mapID, requirement.ID) : std::numeric_limits<int>::max();
    const int stamina =
        requirement.ID == OptionEventTable::NotItemID_CharacterStamina ? StaminaHeld(state, CharID) : 0;
    return DialogueManager::RequirementMet(requirement, stamina, itemHeld);
}

std::optional<Refusal> ApplyOption(wire::ApiSaveData& state, int32_t mapID, int32_t CharID,
                                   const std::string& optionEventID, int32_t chooseIndex) {
    const OptionEventData* row = DialogueManager::OptionEvent(optionEventID);
    if (row == nullptr)
        return Refusal{PlayerFailCodes::NotAllowed, "no option event " + optionEventID};
    // The index comes with the request and picks from the requirement and award lists below, so it
    // must be checked before it is used.
    if (!DialogueManager::IsOption(chooseIndex))
        return Refusal{PlayerFailCodes::NotAllowed,
                       "no option " + std::to_string(chooseIndex) + " of " + optionEventID};
    const size_t k = static_cast<size_t>(chooseIndex);
    // One index picks both: option 1 costs entry 1 of the requirements and gives entry 1 of the
    // awards.
    const ItemValueStateData requirement = DialogueManager::MathRequire(*row)[k];
    const ItemValueStateData award = DialogueManager::MathAward(*row)[k];
    if (!RequirementHeld(state, mapID, CharID, requirement))
        return Refusal{PlayerFailCodes::NotEnough, "the requirement of option " +
                                                       std::to_string(chooseIndex) + " of " + optionEventID +
                                                       " is not held"};
    // The cost is taken before the award is given, so an award of the same item cannot help to pay
    // for its own option.
    ReduceEntry(state, mapID, CharID, requirement);
    if (award.ID != OptionEventTable::NotItemID_None)
        DialogueRules::AddItem(state, mapID, CharID, award.ID, award.Cnt);
    // The option event is recorded in the same list as finished dialogues.
    AddOnce(Profile(state).DialogueUnlcokList, optionEventID);
    return std::nullopt;
}

void StoryGrant(wire::ApiSaveData& state, int32_t mapID, int32_t progress) {
    wire::MapValueStateData& island = PlayerFamilyRules::Island(state, mapID);
    // The step is updated before the reward check, so it is set even when the rewards were given
    // earlier or there are none.
    island.MainStoryProgress = DialogueManager::StepAfterGrant(island.MainStoryProgress, progress);
    const std::vector<ItemValueStateData> rewards = DialogueManager::StepRewards(mapID, progress);
    const std::string mark = DialogueManager::RewardMark(mapID, progress);
    wire::PlayerInfoData& profile = Profile(state);
    // The mark in the unlock list is what makes the grant happen once. A step without rewards
    // leaves no mark.
    if (rewards.empty() || Holds(profile.DialogueUnlcokList, mark))
        return;
    AddOnce(profile.DialogueUnlcokList, mark);
    // The -1 means no character, so a stamina reward of a step has no one to go to and AddItem
    // passes over it.
    for (const ItemValueStateData& reward : rewards)
        DialogueRules::AddItem(state, mapID, -1, reward.ID, reward.Cnt);
}

}  // namespace

void DialogueRules::AddItem(wire::ApiSaveData& state, int32_t mapID, int32_t CharID, int32_t itemID,
                            int32_t count) {
    // The item table is asked first; only an ID it does not hold is tried as one of the special
    // IDs below.
    if (const ItemData* row = TableManager::ItemTable.GetData(itemID)) {
        if (row->Typeid == ItemTable::Type_Equipage) {
            engine::Log::Warning("DialogueRules: equipment " + std::to_string(itemID) +
                                 " is not handed out here");
            // Returns without a refusal, so the other rewards of the same grant are still given.
            return;
        }
        PlayerFamilyRules::AddItem(state, mapID, itemID, count);
        return;
    }
    // An ID of neither kind is ignored without a message.
    if (!EtcItemManager::CheckIsEtcItem(itemID))
        return;
    wire::PlayerInfoData& profile = Profile(state);
    switch (itemID) {
        case EtcItemManager::ID_MapExp:
            AddMapExp(state, mapID, count);
            break;
        case EtcItemManager::ID_Stamina:
            if (CharID < 0)
                break;
            if (wire::CharacterValueStateData* character = Character(state, CharID)) {
                ChangeStamina(*character,
                              [count](CharacterValueStateData& record, int max, engine::DateTime now) {
                                  CharacterStaminaSystem::RecoverOn(record, max, count, false, now);
                              });
            }
            break;
        // From here on `count` is not an amount but the ID of the thing unlocked: ID_Song with a
        // count of 12 adds song 12 once, not twelve songs.
        case EtcItemManager::ID_PlayerHead:
            AddOnce(profile.PlayerHeadList, count);
            break;
        case EtcItemManager::ID_Song:
            AddOnce(profile.SongUnlockList, count);
            break;
        case EtcItemManager::ID_SongSheet_N:
            AddOnce(profile.ChartNUnlockList, count);
            break;
        case EtcItemManager::ID_SongSheet_H:
            AddOnce(profile.ChartHUnlockList, count);
            break;
        case EtcItemManager::ID_SongSheet_M:
            AddOnce(profile.ChartMUnlockList, count);
            break;
        case EtcItemManager::ID_SongSheet_S:
            AddOnce(profile.ChartSPUnlockList, count);
            break;
        case EtcItemManager::ID_Character:
            AddCharacter(state, count);
            break;
        default:
            break;
    }
}

std::optional<Refusal> DialogueRules::AddDialogueUnlock(wire::ApiSaveData& state,
                                                        const std::string& dialogueID) {
    AddOnce(Profile(state).DialogueUnlcokList, dialogueID);
    return std::nullopt;
}

std::optional<Refusal> DialogueRules::SetMainProgress(wire::ApiSaveData& state, int32_t ToProgress) {
    wire::PlayerInfoData& profile = Profile(state);
    // Progress never goes back: with 5 stored, a request for 3 leaves 5 and one for 8 stores 8.
    profile.MainProgress = std::max(profile.MainProgress, ToProgress);
    return std::nullopt;
}

std::optional<Refusal> DialogueRules::FinishMainStory(wire::ApiSaveData& state, int32_t mapID,
                                                      int32_t progress) {
    StoryGrant(state, mapID, progress);
    return std::nullopt;
}

std::optional<Refusal> DialogueRules::SetMainStoryProgress(wire::ApiSaveData& state, int32_t mapID,
                                                           int32_t progress, const std::string& dialogueID) {
    // The dialogue is recorded even when the step's rewards were granted before.
    AddOnce(Profile(state).DialogueUnlcokList, dialogueID);
    StoryGrant(state, mapID, progress);
    return std::nullopt;
}

std::optional<Refusal> DialogueRules::FinishRandomDrama(wire::ApiSaveData& state, int32_t mapID,
                                                        int32_t CharID, const std::string& optionEventID,
                                                        int32_t chooseIndex) {
    // A refusal leaves here before the drama is removed, so the player can still finish it later.
    if (std::optional<Refusal> refusal = ApplyOption(state, mapID, CharID, optionEventID, chooseIndex))
        return refusal;
    // The island is fetched after the option is applied, because giving items may replace its
    // record.
    wire::MapValueStateData& island = PlayerFamilyRules::Island(state, mapID);
    if (island.DramaRandomStateDatas)
        island.DramaRandomStateDatas->Remove(optionEventID);
    return std::nullopt;
}

std::optional<Refusal> DialogueRules::FinishSPEvent(wire::ApiSaveData& state, int32_t mapID, int32_t CharID,
                                                    const std::string& optionEventID, int32_t chooseIndex) {
    // The mission is found through the character's current work, not through the option event.
    // When the work, island, mission or its special event is missing, there is nothing to do and
    // the answer is success without a change.
    const std::optional<wire::WorkValueStateData>* work =
        state.WorkValueStateDatas ? state.WorkValueStateDatas->Find(std::to_string(CharID)) : nullptr;
    if (work == nullptr || !*work || !(*work)->MissionID)
        return std::nullopt;
    // A copy, since the option is applied to the state this text lives in and the ID is needed
    // again afterwards.
    const std::string missionID = *(*work)->MissionID;
    wire::MapValueStateData* island = nullptr;
    if (state.MapValueStateDatas) {
        // Looked up with Find and not with Island, so that a request with nothing to do goes no
        // further than reading.
        std::optional<wire::MapValueStateData>* entry = state.MapValueStateDatas->Find(std::to_string(mapID));
        island = entry != nullptr && *entry ? &**entry : nullptr;
    }
    std::optional<wire::MissionValueStateData>* mission =
        island != nullptr && island->MissionStateDatas ? island->MissionStateDatas->Find(missionID) : nullptr;
    if (mission == nullptr || !*mission || !(*mission)->SPEventData)
        return std::nullopt;
    if (std::optional<Refusal> refusal = ApplyOption(state, mapID, CharID, optionEventID, chooseIndex))
        return refusal;
    // ApplyOption may have made the island anew; find the mission again.
    std::optional<wire::MissionValueStateData>& record =
        *PlayerFamilyRules::Island(state, mapID).MissionStateDatas->Find(missionID);
    // Reached only once the option has been applied, so a refused choice leaves the event open and
    // without a result.
    record->SPClear = 1;
    record->SPEventData->ChooseResult = chooseIndex;
    return std::nullopt;
}

/*
 * Moves records from a server reply's state into the live save that SaveDataSystem holds. The
 * shared path is: SafeState refuses a state that cannot be merged, a lookup or Carried confirms
 * that the wanted part is there, the device's copy fills in what the server record left out, and a
 * setter of the live save stores the result. The checks come before the first store, so a call
 * that answers false has stored nothing. The item and player-mission calls also raise an event
 * after each store, so listeners find the new value in the save.
 */
#include "net/wire/merge/ApiSaveTranformer.h"

#include <algorithm>

#include "data/save/SaveDataSystem.h"
#include "engine/base/Log.h"
#include "net/wire/ReplyValidation.h"
#include "net/wire/merge/ApiResponseDataHelper.h"
#include "net/wire/merge/WireReading.h"
#include "net/wire/merge/services/ApiMergeServices.h"
#include "net/wire/merge/services/PlayerMissionEvents.h"

using wire_reading::FindPresent;
using wire_reading::ForEachConverted;
using wire_reading::ForEachPresent;

namespace {

using Helper = ApiResponseDataHelper;

// Call it before any setter has run, or the closing words of the message would be untrue. A
// missing area 7 logs "ApiSaveTranformer.Transform_Area: area 7 is not in the server state;
// nothing changed".
void WarnNothingChanged(const char* operation, const std::string& reason) {
    engine::Log::Warning(std::string("ApiSaveTranformer.") + operation + ": " + reason + "; nothing changed");
}

// The server's state when it is present and safe to convert; otherwise null after a warning.
const wire::ApiSaveData* SafeState(const std::optional<wire::ApiSaveData>& apiSaveData,
                                   const char* operation) {
    if (!apiSaveData) {
        WarnNothingChanged(operation, "no server state");
        return nullptr;
    }
    // The whole state goes through the check, not just the part asked for, so a nil member
    // reported in an island also stops a call about one character.
    if (std::optional<std::string> nilMember = wire::FindNilMemberForMerge(*apiSaveData)) {
        WarnNothingChanged(operation, "the server state is not safe to merge (" + *nilMember + " is nil)");
        return nullptr;
    }
    // The pointer aims into the caller's optional, so it is good only as long as that argument
    // lives.
    return &*apiSaveData;
}

// Whether the reply carried the member a transform applies; a warning when it did not.
bool Carried(bool sent, const char* member, const char* operation) {
    if (!sent)
        WarnNothingChanged(operation, std::string("the reply carries no ") + member);
    // The flag comes back unchanged, so a caller can test and warn in one condition.
    return sent;
}

// Island mapID of the server's state, or null after a warning.
const std::optional<wire::MapValueStateData>* ServerIsland(const wire::ApiSaveData& state, int mapID,
                                                           const char* operation) {
    // Wire dictionaries have text keys, so island 3 is looked up as "3". An absent dictionary, a
    // missing key and a nil entry all give null and the same warning; a non-null result therefore
    // holds a record, and callers dereference it without another test.
    const auto* island = FindPresent(state.MapValueStateDatas, std::to_string(mapID));
    if (island == nullptr)
        WarnNothingChanged(operation, "island " + std::to_string(mapID) + " is not in the server state");
    return island;
}

// The island of a state that passed the merge checks, or null after a warning.
const std::optional<wire::MapValueStateData>* ServerIsland(
    const std::optional<wire::ApiSaveData>& apiSaveData, int mapID, const char* operation) {
    const wire::ApiSaveData* state = SafeState(apiSaveData, operation);
    // SafeState has already warned when it gives null, so no second message is logged. The
    // argument *state is a plain ApiSaveData, which selects the overload above and not this one
    // again.
    return state == nullptr ? nullptr : ServerIsland(*state, mapID, operation);
}

// The entry under key of a dictionary of the server's state, or null after a warning.
template <class T>
const std::optional<T>* ServerEntry(const wire::NullableDictionary<std::optional<T>>& dictionary,
                                    const std::string& key, const char* what, const char* operation) {
    // As with the islands, a nil entry counts as missing, so a non-null result can be dereferenced
    // twice. The what text only names the kind of record in the warning.
    const auto* entry = FindPresent(dictionary, key);
    if (entry == nullptr)
        WarnNothingChanged(operation, std::string(what) + " " + key + " is not in the server state");
    return entry;
}

// Returns the shared instance by reference, so what one record's setter stores is already visible
// when the device's copy of the next record is looked up.
SaveDataSystem& LiveSave() {
    return SaveDataSystem::Instance();
}

// The device's island mapID, or null.
const MapValueStateData* DeviceIsland(int mapID) {
    // The result points into the live dictionary. Look it up again for each record and do not hold
    // it across a setter, which may change that dictionary.
    return LiveSave().SaveData.MapValueStateDatas.Find(mapID);
}

// The device's record under id in a dictionary of its island mapID, or null.
template <class Local, class Key, class Id>
const Local* DeviceEntry(int mapID, engine::OrderedDictionary<Key, Local> MapValueStateData::*dictionary,
                         const Id& id) {
    // The member pointer chooses which dictionary of the island is searched:
    // &MapValueStateData::AreaStateDatas with id 4 looks for area 4. Null covers both an island
    // the device does not have and a record that is new to it.
    const MapValueStateData* island = DeviceIsland(mapID);
    return island == nullptr ? nullptr : (island->*dictionary).Find(id);
}

// A progress row that carries its progress; a row without it leaves the device's count as it is.
std::optional<PlayerMissionProgressData> TransformSentProgress(
    const std::optional<wire::PlayerMissionProgressData>& record) {
    // The setter that follows takes the bare count, not a record to be merged, so a missing count
    // has to be caught before conversion. With 5 on the device, a row without Progress gives
    // nullopt, ForEachConverted skips it and 5 stays; a row that sends 7 stores 7.
    if (!record || !wire::Sent<&wire::PlayerMissionProgressData::Progress>(*record))
        return std::nullopt;
    return Helper::TransformPlayerMissionProgressData(record);
}

}  // namespace

bool ApiSaveTranformer::Transform_All(const std::optional<wire::ApiSaveData>& apiSaveData,
                                      SaveData& oldSaveData) {
    // Presence is tested first because SafeState also answers null for an absent state. Here only
    // a state that is present and fails the check stops the call; an absent one goes on to Replace
    // without a warning.
    if (apiSaveData && !SafeState(apiSaveData, "Transform_All"))
        return false;
    Helper::MergeApiSaveData(oldSaveData, apiSaveData);
    // This has to follow the merge, since the contents of oldSaveData are given away here. A
    // caller that passed a save other than the live one should not read it afterwards.
    LiveSave().Replace(std::move(oldSaveData));
    return true;
}

bool ApiSaveTranformer::Transform_PlayerInfo(const std::optional<wire::ApiSaveData>& apiSaveData,
                                             std::shared_ptr<PlayerInfoData> oldPlayerInfoData) {
    const wire::ApiSaveData* state = SafeState(apiSaveData, "Transform_PlayerInfo");
    if (state == nullptr)
        return false;
    if (!Carried(wire::Sent<&wire::ApiSaveData::PlayerInfoData>(*state), "PlayerInfoData",
                 "Transform_PlayerInfo"))
        return false;
    // The merge writes into an existing record and does not create one, so a null pointer must be
    // turned away before it is dereferenced below.
    if (!oldPlayerInfoData) {
        WarnNothingChanged("Transform_PlayerInfo", "no local profile record");
        return false;
    }
    // The record is changed in place, so everyone who shares this pointer sees the new values. The
    // pointer is handed on only after this use, because the move may leave it null.
    Helper::MergeApiPlayerInfoData(*oldPlayerInfoData, state->PlayerInfoData);
    LiveSave().Set_PlayerInfoData(std::move(oldPlayerInfoData));
    return true;
}

bool ApiSaveTranformer::Transform_ItemInfo(const std::optional<wire::ApiSaveData>& apiSaveData) {
    const wire::ApiSaveData* state = SafeState(apiSaveData, "Transform_ItemInfo");
    // The order matters: each test makes the next dereference valid. A member may be left out of
    // the reply or sent as nil, so both cases are tested, for the profile and again for its item
    // dictionary.
    if (state == nullptr || !wire::Sent<&wire::ApiSaveData::PlayerInfoData>(*state) ||
        !state->PlayerInfoData ||
        !wire::Sent<&wire::PlayerInfoData::ItemInfoStateDatas>(*state->PlayerInfoData) ||
        !state->PlayerInfoData->ItemInfoStateDatas)
        return false;
    // This is the live profile itself, not a copy, so each Set in the loop below takes effect at
    // once.
    std::shared_ptr<PlayerInfoData> profile = LiveSave().Get_PlayerInfoDataShared();
    if (!profile)
        return false;
    bool changed = false;
    for (const auto& [key, info] : *state->PlayerInfoData->ItemInfoStateDatas) {
        if (!info)
            continue;
        ItemInfoStateData server{info->ID, info->RewardTimes};
        const ItemInfoStateData* local = profile->ItemInfoStateDatas.Find(key);
        // An entry without its count keeps the device's.
        if (local != nullptr)
            ApiResponseDataHelper::KeepMembersNotSent(server, *local, *info);
        // Equal entries are passed over so that the answer reports real differences. With a count
        // of 2 on the device, a server count of 2 is skipped, while 3 is stored and makes the call
        // answer true. An entry without its count has just taken over the 2, so it is skipped as
        // well if its ID matches.
        if (local != nullptr && *local == server)
            continue;
        // Stored under the dictionary key that was used for the lookup, not under info->ID, so an
        // existing entry is overwritten and not doubled.
        profile->ItemInfoStateDatas.Set(key, server);
        changed = true;
    }
    // The entries are already in the profile; the setter runs once for the whole batch, and not at
    // all when nothing differed.
    if (changed)
        LiveSave().Set_PlayerInfoData(std::move(profile));
    return changed;
}

bool ApiSaveTranformer::Transform_Character(const std::optional<wire::ApiSaveData>& apiSaveData, int CharID) {
    constexpr const char* operation = "Transform_Character";
    const wire::ApiSaveData* state = SafeState(apiSaveData, operation);
    if (state == nullptr)
        return false;
    const auto* character =
        ServerEntry(state->CharacterValueStateDatas, std::to_string(CharID), "character", operation);
    if (character == nullptr)
        return false;
    // Merged gets the server record, the device's copy (null for a character new to the device)
    // and the converter. Its result is dereferenced without a test, which relies on ServerEntry
    // having found a record that is present.
    LiveSave().Set_CharacterValueStateData(
        *Helper::Merged(*character, LiveSave().SaveData.CharacterValueStateDatas.Find(CharID),
                        Helper::TransformCharacterValueStateData));
    return true;
}

bool ApiSaveTranformer::Transform_Character_All(const std::optional<wire::ApiSaveData>& apiSaveData) {
    const wire::ApiSaveData* state = SafeState(apiSaveData, "Transform_Character_All");
    if (state == nullptr)
        return false;
    // Needed because ForEachPresent treats an absent dictionary as an empty one: without this
    // test, a reply lacking the characters would change nothing and still answer true.
    if (!Carried(wire::Sent<&wire::ApiSaveData::CharacterValueStateDatas>(*state), "CharacterValueStateDatas",
                 "Transform_Character_All"))
        return false;
    // The device's copy is found by the record's own ID and the dictionary key is ignored. Nil
    // entries are not visited, so character-> is valid here.
    ForEachPresent(state->CharacterValueStateDatas, [](const std::string&, const auto& character) {
        LiveSave().Set_CharacterValueStateData(
            *Helper::Merged(character, LiveSave().SaveData.CharacterValueStateDatas.Find(character->ID),
                            Helper::TransformCharacterValueStateData));
    });
    return true;
}

bool ApiSaveTranformer::Transform_Work(const std::optional<wire::ApiSaveData>& apiSaveData, int CharID) {
    constexpr const char* operation = "Transform_Work";
    const wire::ApiSaveData* state = SafeState(apiSaveData, operation);
    if (state == nullptr)
        return false;
    const auto* work = ServerEntry(state->WorkValueStateDatas, std::to_string(CharID), "work", operation);
    if (work == nullptr)
        return false;
    // Works are filed by character, so CharID serves for the server lookup, the device lookup and
    // the store. The setter takes it as a separate argument, unlike the character setter, which
    // gets the record alone.
    LiveSave().Set_WorkValueStateData(
        CharID, *Helper::Merged(*work, LiveSave().SaveData.WorkValueStateDatas.Find(CharID),
                                Helper::TransformApiWorkValueStateData));
    return true;
}

bool ApiSaveTranformer::Transform_Map(const std::optional<wire::ApiSaveData>& apiSaveData, int /*mapID*/) {
    const wire::ApiSaveData* state = SafeState(apiSaveData, "Transform_Map");
    if (state == nullptr)
        return false;
    if (!Carried(wire::Sent<&wire::ApiSaveData::MapValueStateDatas>(*state), "MapValueStateDatas",
                 "Transform_Map"))
        return false;
    // Each island is converted first and then completed from the device's copy inside the
    // callback, where the entry time is settled too. An island the device does not hold is stored
    // as converted.
    ForEachConverted(
        state->MapValueStateDatas, Helper::TransformMapValueStateData,
        [&](const std::string& key, MapValueStateData map) {
            // The entry time is the device's own: the later one stays. A member the island record left
            // out keeps the device's copy.
            if (const MapValueStateData* held = LiveSave().SaveData.MapValueStateDatas.Find(map.ID)) {
                // The converted island no longer shows which members were sent, so the wire record
                // is fetched again by its key. The key comes from this same dictionary, so Find
                // succeeds; one star unwraps its pointer and the other the optional.
                Helper::KeepMembersNotSent(map, *held, **state->MapValueStateDatas->Find(key));
                // With 500 on the device, a server time of 450 leaves 500 and a server time of 620
                // gives 620.
                map.EnterMapTime = std::max(map.EnterMapTime, held->EnterMapTime);
            }
            // The island is moved away here, so this has to stay the last use of map, and held
            // must not be read after it.
            LiveSave().Set_MapValueStateData(std::move(map));
        });
    return true;
}

bool ApiSaveTranformer::Transform_Area(const std::optional<wire::ApiSaveData>& apiSaveData, int mapID,
                                       int areaID) {
    constexpr const char* operation = "Transform_Area";
    const auto* island = ServerIsland(apiSaveData, mapID, operation);
    if (island == nullptr)
        return false;
    const auto* area = ServerEntry((*island)->AreaStateDatas, std::to_string(areaID), "area", operation);
    if (area == nullptr)
        return false;
    // The area is found by number on the device and by text in the reply, both made from the same
    // areaID, so the two copies being merged belong together.
    LiveSave().Set_AreaValueStateData(
        mapID, *Helper::Merged(*area, DeviceEntry(mapID, &MapValueStateData::AreaStateDatas, areaID),
                               Helper::TransformAreaValueStateData));
    return true;
}

bool ApiSaveTranformer::Transform_Area_All(const std::optional<wire::ApiSaveData>& apiSaveData, int mapID) {
    constexpr const char* operation = "Transform_Area_All";
    const auto* island = ServerIsland(apiSaveData, mapID, operation);
    if (island == nullptr)
        return false;
    // An island whose area dictionary is absent or empty has nothing to visit; the call then
    // stores nothing, logs nothing and still answers true. The same holds for the other calls that
    // walk one dictionary of an island.
    ForEachPresent((*island)->AreaStateDatas, [&](const std::string&, const auto& area) {
        LiveSave().Set_AreaValueStateData(
            mapID, *Helper::Merged(area, DeviceEntry(mapID, &MapValueStateData::AreaStateDatas, area->ID),
                                   Helper::TransformAreaValueStateData));
    });
    return true;
}

bool ApiSaveTranformer::Transform_Building(const std::optional<wire::ApiSaveData>& apiSaveData, int mapID,
                                           int buildingID) {
    constexpr const char* operation = "Transform_Building";
    const auto* island = ServerIsland(apiSaveData, mapID, operation);
    if (island == nullptr)
        return false;
    const auto* building =
        ServerEntry((*island)->BuildingStateDatas, std::to_string(buildingID), "building", operation);
    if (building == nullptr)
        return false;
    // Only this building is written; its neighbours on the island are not touched, even if the
    // reply holds newer copies of them.
    LiveSave().Set_BuildingValueStateData(
        mapID,
        *Helper::Merged(*building, DeviceEntry(mapID, &MapValueStateData::BuildingStateDatas, buildingID),
                        Helper::TransformBuildingValueStateData));
    return true;
}

bool ApiSaveTranformer::Transform_Mission(const std::optional<wire::ApiSaveData>& apiSaveData, int mapID,
                                          const std::string& missionID) {
    constexpr const char* operation = "Transform_Mission";
    const auto* island = ServerIsland(apiSaveData, mapID, operation);
    if (island == nullptr)
        return false;
    // Mission ids are text on both sides, so missionID is used as it stands for the server lookup,
    // the device lookup and the store.
    const auto* mission = ServerEntry((*island)->MissionStateDatas, missionID, "mission", operation);
    if (mission == nullptr)
        return false;
    LiveSave().Set_MissionValueStateData(
        mapID, missionID,
        *Helper::Merged(*mission, DeviceEntry(mapID, &MapValueStateData::MissionStateDatas, missionID),
                        Helper::TransformMissionValueStateData));
    return true;
}

bool ApiSaveTranformer::Transform_Mission_All(const std::optional<wire::ApiSaveData>& apiSaveData,
                                              int mapID) {
    constexpr const char* operation = "Transform_Mission_All";
    const auto* island = ServerIsland(apiSaveData, mapID, operation);
    if (island == nullptr)
        return false;
    ForEachPresent((*island)->MissionStateDatas, [&](const std::string&, const auto& record) {
        // The id is taken from the record and not from the dictionary key. Text turns the nullable
        // wire string into a plain one, which then serves for both the device lookup and the
        // store, so the two cannot disagree.
        const std::string id = wire_reading::Text(record->ID);
        LiveSave().Set_MissionValueStateData(
            mapID, id,
            *Helper::Merged(record, DeviceEntry(mapID, &MapValueStateData::MissionStateDatas, id),
                            Helper::TransformMissionValueStateData));
    });
    return true;
}

bool ApiSaveTranformer::Transform_Research(const std::optional<wire::ApiSaveData>& apiSaveData, int mapID) {
    constexpr const char* operation = "Transform_Research";
    const auto* island = ServerIsland(apiSaveData, mapID, operation);
    if (island == nullptr)
        return false;
    ForEachPresent((*island)->ResearchStateData, [&](const std::string&, const auto& record) {
        // Research ids are numbers, so the record's ID needs no conversion through Text. One id
        // finds the device's copy and names the place where the result is stored.
        const int id = record->ID;
        LiveSave().Set_ResearchValueStateData(
            mapID, id,
            *Helper::Merged(record, DeviceEntry(mapID, &MapValueStateData::ResearchStateData, id),
                            Helper::TransformResearchValueStateData));
    });
    return true;
}

bool ApiSaveTranformer::Transform_RandomDrama(const std::optional<wire::ApiSaveData>& apiSaveData,
                                              int mapID) {
    constexpr const char* operation = "Transform_RandomDrama";
    const auto* island = ServerIsland(apiSaveData, mapID, operation);
    if (island == nullptr)
        return false;
    // Records are merged one by one, so a random drama that only the device has is never visited
    // here and no setter is called for it.
    ForEachPresent((*island)->DramaRandomStateDatas, [&](const std::string&, const auto& record) {
        const std::string id = wire_reading::Text(record->ID);
        LiveSave().Set_DramaRandomValueStateData(
            mapID, id,
            *Helper::Merged(record, DeviceEntry(mapID, &MapValueStateData::DramaRandomStateDatas, id),
                            Helper::TransformDramaRandomValueStateData));
    });
    return true;
}

bool ApiSaveTranformer::Transform_Equipage(const std::optional<wire::ApiSaveData>& apiSaveData, int mapID) {
    constexpr const char* operation = "Transform_Equipage";
    const auto* island = ServerIsland(apiSaveData, mapID, operation);
    if (island == nullptr)
        return false;
    // The device's copy is looked up inside the visit, just before its own store, so no pointer
    // into the save is kept from one record to the next.
    ForEachPresent((*island)->EquipageStateDatas, [&](const std::string&, const auto& record) {
        const std::string id = wire_reading::Text(record->ID);
        LiveSave().Set_EquipageValueStateData(
            mapID, id,
            *Helper::Merged(record, DeviceEntry(mapID, &MapValueStateData::EquipageStateDatas, id),
                            Helper::TransformEquipageValueStateData));
    });
    return true;
}

bool ApiSaveTranformer::Transform_Festival(const std::optional<wire::ApiSaveData>& apiSaveData, int mapID) {
    constexpr const char* operation = "Transform_Festival";
    const auto* island = ServerIsland(apiSaveData, mapID, operation);
    if (island == nullptr)
        return false;
    const MapValueStateData* held = DeviceIsland(mapID);
    // The festival is a single member of the island, not a dictionary entry, so ServerEntry and
    // DeviceEntry do not fit. The address of the device's member is taken only when the device has
    // the island, since held may be null.
    const std::optional<FestivalValueStateData> festival =
        Helper::Merged((*island)->FestivalStateData, held == nullptr ? nullptr : &held->FestivalStateData,
                       Helper::TransformFestivalValueStateData);
    // Nothing before this has checked that the server holds a festival, so the result of the merge
    // is tested here before use. With no record the setter is not reached and the device's
    // festival stays.
    if (!festival) {
        WarnNothingChanged(operation, "island " + std::to_string(mapID) + " has no festival record");
        return false;
    }
    LiveSave().Set_FestivalValueStateData(mapID, *festival);
    return true;
}

bool ApiSaveTranformer::Transform_Item(const std::optional<wire::ApiSaveData>& apiSaveData, int mapID) {
    constexpr const char* operation = "Transform_Item";
    const auto* island = ServerIsland(apiSaveData, mapID, operation);
    if (island == nullptr)
        return false;
    IItemCountEvents& events = ApiMergeServices::ItemCountEvents();
    // Items are converted and stored without consulting the device's copy, unlike the records that
    // pass through Merged. The store comes before the event, so a listener that reads the count
    // gets the new one.
    ForEachConverted((*island)->ItemStateDatas, Helper::TransformItemValueStateData,
                     [&](const std::string&, ItemValueStateData item) {
                         LiveSave().Set_Map_ItemValueStateData(mapID, item);
                         events.OnItemCountChange_Invoke(mapID, item.ID);
                     });
    // Reading apiSaveData without a test is valid because ServerIsland gives an island only for a
    // state that is present. Account items go to their own setter, but their event also carries
    // mapID: if island 3 and the account both hold item 10, the event (3, 10) is raised twice.
    ForEachConverted(apiSaveData->ItemValueStateDatas, Helper::TransformItemValueStateData,
                     [&](const std::string&, ItemValueStateData item) {
                         LiveSave().Set_ItemValueStateData(item);
                         events.OnItemCountChange_Invoke(mapID, item.ID);
                     });
    return true;
}

bool ApiSaveTranformer::Transform_PlayerMissionProgress(const std::optional<wire::ApiSaveData>& apiSaveData) {
    const wire::ApiSaveData* state = SafeState(apiSaveData, "Transform_PlayerMissionProgress");
    if (state == nullptr)
        return false;
    if (!Carried(wire::Sent<&wire::ApiSaveData::PlayerMissionProgressDatas>(*state),
                 "PlayerMissionProgressDatas", "Transform_PlayerMissionProgress"))
        return false;
    // TransformSentProgress drops rows without a count, so they cause neither a store nor an
    // event. A row is identified by ConditionID together with ConditionSubID; the dictionary key
    // is not used.
    ForEachConverted(state->PlayerMissionProgressDatas, TransformSentProgress,
                     [](const std::string&, const PlayerMissionProgressData& progress) {
                         LiveSave().Set_PlayerMissionProgress(progress.ConditionID, progress.ConditionSubID,
                                                              progress.Progress);
                         PlayerMissionEvents::OnPlayerMissionProgressUpdate().Invoke(progress.ConditionID,
                                                                                     progress.ConditionSubID);
                     });
    return true;
}

bool ApiSaveTranformer::Transform_PlayerMissionReward(const std::optional<wire::ApiSaveData>& apiSaveData) {
    const wire::ApiSaveData* state = SafeState(apiSaveData, "Transform_PlayerMissionReward");
    if (state == nullptr)
        return false;
    if (!Carried(wire::Sent<&wire::ApiSaveData::PlayerMissionRewardDatas>(*state), "PlayerMissionRewardDatas",
                 "Transform_PlayerMissionReward"))
        return false;
    // Here the dictionary key is the identity: it finds the device's copy, names the stored record
    // and goes out with the event. The mission calls take the record's ID instead.
    ForEachPresent(state->PlayerMissionRewardDatas, [](const std::string& key, const auto& record) {
        LiveSave().Set_PlayerMissionRewardData(
            key, *Helper::Merged(record, LiveSave().SaveData.PlayerMissionRewardDatas.Find(key),
                                 Helper::TransformPlayerMissionRewardData));
        PlayerMissionEvents::OnPlayerMissionRewardStateChange().Invoke(key);
    });
    return true;
}

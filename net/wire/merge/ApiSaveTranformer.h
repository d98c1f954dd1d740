#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/save/model/SaveData.h"
#include "net/wire/SaveRecords.h"

// Applies a chosen part of the server's copy of the player state to the live save, through the
// accessors of SaveDataSystem. Nothing is written to a store: the next SaveDataSystem::Save does.
//
// Every call first checks the server's state with wire::FindNilMemberForMerge: a state with a nil
// record, list or dictionary the server always sends (the profile, the islands, a building's
// production, a character's equipment, a mission's search points ...) is refused with a warning and
// merges nothing. The nils that mean "none" (an island's festival, a mission's special point or
// choice event, a search point's song challenge, a workplace's piece) are read as
// ApiResponseDataHelper says. Callers still run wire::ValidateReplyForMerge on the reply (or
// wire::RejectStateForMerge on a bare state) so that such a reply reads as a failed call.
//
// A partial transform asked for a character, work, island, area, building or mission that the
// server's state does not hold changes nothing and logs a warning; so does a transform of a record or
// dictionary whose key the reply left out (the profile, the characters, the islands, the player
// missions). A member any record left out (the profile, an island, a character, a work, an area, a
// building and its sub-records, a mission and its points, a player-mission row, at any depth) keeps
// the device's copy of that member (ApiResponseDataHelper::KeepMembersNotSent). Each call answers true
// when it applied the server's records. The server calls run their merges under MergeOrNothing, so a
// reply that lacks a record its call needs leaves nothing merged. Stateless; main thread, after the
// reply was awaited.
class ApiSaveTranformer {
public:
    ApiSaveTranformer() = delete;

    // Merges the server's save into oldSaveData, then makes it the live save with
    // SaveDataSystem::Replace (its contents are moved there; pass the live save, as the whole-save
    // fetch does). The user id (SID), PauseTime, LeaveTime, the profile record object, the
    // profile's local-only ItemInfoStateDatas entries, the player-mission rows the server lacks and an
    // island's later EnterMapTime (the device's own) stay. An absent state changes nothing, but Replace
    // still runs.
    static bool Transform_All(const std::optional<wire::ApiSaveData>& apiSaveData, SaveData& oldSaveData);
    // Merges the server's profile into oldPlayerInfoData (the live profile record) and makes it
    // the save's profile.
    static bool Transform_PlayerInfo(const std::optional<wire::ApiSaveData>& apiSaveData,
                                     std::shared_ptr<PlayerInfoData> oldPlayerInfoData);
    // Merges only the server profile's ItemInfoStateDatas into the live profile, by key (local-only
    // entries stay). A state without the profile, or a profile without that member, changes nothing,
    // quietly. True when an entry was added or changed.
    static bool Transform_ItemInfo(const std::optional<wire::ApiSaveData>& apiSaveData);

    static bool Transform_Character(const std::optional<wire::ApiSaveData>& apiSaveData, int CharID);
    static bool Transform_Character_All(const std::optional<wire::ApiSaveData>& apiSaveData);
    static bool Transform_Work(const std::optional<wire::ApiSaveData>& apiSaveData, int CharID);
    // Replaces every island the server's state holds, not only mapID (the later EnterMapTime stays).
    static bool Transform_Map(const std::optional<wire::ApiSaveData>& apiSaveData, int mapID);
    static bool Transform_Area(const std::optional<wire::ApiSaveData>& apiSaveData, int mapID, int areaID);
    static bool Transform_Area_All(const std::optional<wire::ApiSaveData>& apiSaveData, int mapID);
    static bool Transform_Building(const std::optional<wire::ApiSaveData>& apiSaveData, int mapID,
                                   int buildingID);
    static bool Transform_Mission(const std::optional<wire::ApiSaveData>& apiSaveData, int mapID,
                                  const std::string& missionID);
    static bool Transform_Mission_All(const std::optional<wire::ApiSaveData>& apiSaveData, int mapID);
    static bool Transform_Research(const std::optional<wire::ApiSaveData>& apiSaveData, int mapID);
    static bool Transform_RandomDrama(const std::optional<wire::ApiSaveData>& apiSaveData, int mapID);
    static bool Transform_Equipage(const std::optional<wire::ApiSaveData>& apiSaveData, int mapID);
    static bool Transform_Festival(const std::optional<wire::ApiSaveData>& apiSaveData, int mapID);
    // Stores each item of island mapID, then each account item, raising the item-count event
    // (mapID, item id) after each one. Local items the server lacks keep their counts.
    static bool Transform_Item(const std::optional<wire::ApiSaveData>& apiSaveData, int mapID);
    // Stores each progress record in the server's order, raising
    // PlayerMissionEvents::OnPlayerMissionProgressUpdate after each one.
    static bool Transform_PlayerMissionProgress(const std::optional<wire::ApiSaveData>& apiSaveData);
    // Stores each reward record under the server's key, raising
    // PlayerMissionEvents::OnPlayerMissionRewardStateChange after each one.
    static bool Transform_PlayerMissionReward(const std::optional<wire::ApiSaveData>& apiSaveData);
};

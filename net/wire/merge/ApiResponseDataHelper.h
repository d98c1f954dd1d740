#pragma once

#include <optional>

#include "data/save/model/CharacterAddExpResult.h"
#include "data/save/model/SaveData.h"
#include "engine/text/DateTime.h"
#include "net/wire/EnvelopeRecords.h"

// Turns the server's records into new local save records. Every record and list of a result is
// new; nothing is shared with the server's records. A member the server's reply left out (its key
// missing, not nil) leaves the device's copy as it is. An absent server record gives an absent
// local record, an absent entry of a server dictionary or list is skipped, an absent server
// dictionary or list counts as empty, and an absent sub-record of a building gives the local
// default of that sub-record. Stateless; main thread.
class ApiResponseDataHelper {
public:
    ApiResponseDataHelper() = delete;

    // Merges the server's save into oldSaveData in place and returns it (Transform_All describes
    // which members are replaced and which stay). Nothing changes when the server's save is absent.
    static SaveData& MergeApiSaveData(SaveData& oldSaveData,
                                      const std::optional<wire::ApiSaveData>& apiSaveData);
    // With no local save: a new save merged with the server's.
    static SaveData MergeApiSaveData(const std::optional<wire::ApiSaveData>& apiSaveData);
    // Merges the server's profile into originPlayerInfoData in place and returns it: name, avatar,
    // counters and unlock lists from the server; ItemInfoStateDatas merged by key, so local
    // entries the server lacks stay. Nothing changes when the server's profile is absent.
    static PlayerInfoData& MergeApiPlayerInfoData(PlayerInfoData& originPlayerInfoData,
                                                  const std::optional<wire::PlayerInfoData>& playerInfoData);

    static std::optional<CharacterValueStateData> TransformCharacterValueStateData(
        const std::optional<wire::CharacterValueStateData>& data);
    static std::optional<WorkValueStateData> TransformApiWorkValueStateData(
        const std::optional<wire::WorkValueStateData>& data);
    // The island with all its areas, buildings, missions, research, random story events, items
    // and equipment, each under its own ID.
    static std::optional<MapValueStateData> TransformMapValueStateData(
        const std::optional<wire::MapValueStateData>& data);
    // A record converted from the server's keeps the device's copy of each member the server's record
    // left out (its key missing). Into the sub-records, and the entries of the dictionaries and lists
    // that did come, the same rule goes on: an entry the device holds under the same ID (a list's entry
    // at the same place) keeps the members its own record left out.
    static void KeepMembersNotSent(MapValueStateData& converted, const MapValueStateData& device,
                                   const wire::MapValueStateData& server);
    static void KeepMembersNotSent(CharacterValueStateData& converted, const CharacterValueStateData& device,
                                   const wire::CharacterValueStateData& server);
    static void KeepMembersNotSent(CharacterEquValueData& converted, const CharacterEquValueData& device,
                                   const wire::CharacterEquValueData& server);
    static void KeepMembersNotSent(WorkValueStateData& converted, const WorkValueStateData& device,
                                   const wire::WorkValueStateData& server);
    static void KeepMembersNotSent(AreaValueStateData& converted, const AreaValueStateData& device,
                                   const wire::AreaValueStateData& server);
    static void KeepMembersNotSent(BuildingValueStateData& converted, const BuildingValueStateData& device,
                                   const wire::BuildingValueStateData& server);
    static void KeepMembersNotSent(BuildingMakeValueValueStateData& converted,
                                   const BuildingMakeValueValueStateData& device,
                                   const wire::BuildingMakeValueValueStateData& server);
    static void KeepMembersNotSent(BuildingCampfireValueStateData& converted,
                                   const BuildingCampfireValueStateData& device,
                                   const wire::BuildingCampfireValueStateData& server);
    static void KeepMembersNotSent(BuildingWorkPlaceValueStateDate& converted,
                                   const BuildingWorkPlaceValueStateDate& device,
                                   const wire::BuildingWorkPlaceValueStateDate& server);
    static void KeepMembersNotSent(MissionValueStateData& converted, const MissionValueStateData& device,
                                   const wire::MissionValueStateData& server);
    static void KeepMembersNotSent(ResearchValueStateData& converted, const ResearchValueStateData& device,
                                   const wire::ResearchValueStateData& server);
    static void KeepMembersNotSent(DramaRandomValueStateData& converted,
                                   const DramaRandomValueStateData& device,
                                   const wire::DramaRandomValueStateData& server);
    static void KeepMembersNotSent(FestivalValueStateData& converted, const FestivalValueStateData& device,
                                   const wire::FestivalValueStateData& server);
    static void KeepMembersNotSent(EquipageValueStateData& converted, const EquipageValueStateData& device,
                                   const wire::EquipageValueStateData& server);
    static void KeepMembersNotSent(PlayerMissionProgressData& converted,
                                   const PlayerMissionProgressData& device,
                                   const wire::PlayerMissionProgressData& server);
    static void KeepMembersNotSent(PlayerMissionRewardData& converted, const PlayerMissionRewardData& device,
                                   const wire::PlayerMissionRewardData& server);
    static void KeepMembersNotSent(ItemInfoStateData& converted, const ItemInfoStateData& device,
                                   const wire::ItemInfoStateData& server);

    // The server's record converted with convert, keeping the device's copy (when there is one) of each
    // member it left out; nothing when the server's record is absent.
    template <class Local, class Server, class Convert>
    static std::optional<Local> Merged(const std::optional<Server>& server, const Local* device,
                                       Convert convert) {
        std::optional<Local> merged = convert(server);
        if (merged && device != nullptr)
            KeepMembersNotSent(*merged, *device, *server);
        return merged;
    }
    static std::optional<AreaValueStateData> TransformAreaValueStateData(
        const std::optional<wire::AreaValueStateData>& data);
    static std::optional<BuildingValueStateData> TransformBuildingValueStateData(
        const std::optional<wire::BuildingValueStateData>& data);
    static std::optional<MissionValueStateData> TransformMissionValueStateData(
        const std::optional<wire::MissionValueStateData>& data);
    static std::optional<ResearchValueStateData> TransformResearchValueStateData(
        const std::optional<wire::ResearchValueStateData>& data);
    static std::optional<DramaRandomValueStateData> TransformDramaRandomValueStateData(
        const std::optional<wire::DramaRandomValueStateData>& data);
    static std::optional<FestivalValueStateData> TransformFestivalValueStateData(
        const std::optional<wire::FestivalValueStateData>& data);
    static std::optional<ItemValueStateData> TransformItemValueStateData(
        const std::optional<wire::ItemValueStateData>& data);
    static std::optional<EquipageValueStateData> TransformEquipageValueStateData(
        const std::optional<wire::EquipageValueStateData>& data);
    static std::optional<PlayerMissionProgressData> TransformPlayerMissionProgressData(
        const std::optional<wire::PlayerMissionProgressData>& data);
    static std::optional<PlayerMissionRewardData> TransformPlayerMissionRewardData(
        const std::optional<wire::PlayerMissionRewardData>& data);
    static CharacterAddExpResult TransformCharacterAddExpResult(const wire::CharacterAddExpResult& data);

    // A server time as a local time marked UTC, the same instant.
    static engine::DateTime TransformTime(wire::UtcTime time);
};

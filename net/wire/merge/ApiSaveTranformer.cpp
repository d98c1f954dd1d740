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

namespace {

using Helper = ApiResponseDataHelper;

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
    if (std::optional<std::string> nilMember = wire::FindNilMemberForMerge(*apiSaveData)) {
        WarnNothingChanged(operation, "the server state is not safe to merge (" + *nilMember + " is nil)");
        return nullptr;
    }
    return &*apiSaveData;
}

// Whether the reply carried the member a transform applies; a warning when it did not.
bool Carried(bool sent, const char* member, const char* operation) {
    if (!sent)
        WarnNothingChanged(operation, std::string("the reply carries no ") + member);
    return sent;
}

// Island mapID of the server's state, or null after a warning.
const std::optional<wire::MapValueStateData>* ServerIsland(const wire::ApiSaveData& state, int mapID,
                                                           const char* operation) {
    const auto* island = FindPresent(state.MapValueStateDatas, std::to_string(mapID));
    if (island == nullptr)
        WarnNothingChanged(operation, "island " + std::to_string(mapID) + " is not in the server state");
    return island;
}

// The island of a state that passed the merge checks, or null after a warning.
const std::optional<wire::MapValueStateData>* ServerIsland(
    const std::optional<wire::ApiSaveData>& apiSaveData, int mapID, const char* operation) {
    const wire::ApiSaveData* state = SafeState(apiSaveData, operation);
    return state == nullptr ? nullptr : ServerIsland(*state, mapID, operation);
}

// The entry under key of a dictionary of the server's state, or null after a warning.
template <class T>
const std::optional<T>* ServerEntry(const wire::NullableDictionary<std::optional<T>>& dictionary,
                                    const std::string& key, const char* what, const char* operation) {
    const auto* entry = FindPresent(dictionary, key);
    if (entry == nullptr)
        WarnNothingChanged(operation, std::string(what) + " " + key + " is not in the server state");
    return entry;
}

SaveDataSystem& LiveSave() {
    return SaveDataSystem::Instance();
}

}  // namespace

bool ApiSaveTranformer::Transform_All(const std::optional<wire::ApiSaveData>& apiSaveData,
                                      SaveData& oldSaveData) {
    if (apiSaveData && !SafeState(apiSaveData, "Transform_All"))
        return false;
    Helper::MergeApiSaveData(oldSaveData, apiSaveData);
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
    if (!oldPlayerInfoData) {
        WarnNothingChanged("Transform_PlayerInfo", "no local profile record");
        return false;
    }
    Helper::MergeApiPlayerInfoData(*oldPlayerInfoData, state->PlayerInfoData);
    LiveSave().Set_PlayerInfoData(std::move(oldPlayerInfoData));
    return true;
}

bool ApiSaveTranformer::Transform_ItemInfo(const std::optional<wire::ApiSaveData>& apiSaveData) {
    const wire::ApiSaveData* state = SafeState(apiSaveData, "Transform_ItemInfo");
    if (state == nullptr || !wire::Sent<&wire::ApiSaveData::PlayerInfoData>(*state) ||
        !state->PlayerInfoData ||
        !wire::Sent<&wire::PlayerInfoData::ItemInfoStateDatas>(*state->PlayerInfoData) ||
        !state->PlayerInfoData->ItemInfoStateDatas)
        return false;
    std::shared_ptr<PlayerInfoData> profile = LiveSave().Get_PlayerInfoDataShared();
    if (!profile)
        return false;
    bool changed = false;
    for (const auto& [key, info] : *state->PlayerInfoData->ItemInfoStateDatas) {
        if (!info)
            continue;
        const ItemInfoStateData server{info->ID, info->RewardTimes};
        const ItemInfoStateData* local = profile->ItemInfoStateDatas.Find(key);
        if (local != nullptr && *local == server)
            continue;
        profile->ItemInfoStateDatas.Set(key, server);
        changed = true;
    }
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
    LiveSave().Set_CharacterValueStateData(*Helper::TransformCharacterValueStateData(*character));
    return true;
}

bool ApiSaveTranformer::Transform_Character_All(const std::optional<wire::ApiSaveData>& apiSaveData) {
    const wire::ApiSaveData* state = SafeState(apiSaveData, "Transform_Character_All");
    if (state == nullptr)
        return false;
    if (!Carried(wire::Sent<&wire::ApiSaveData::CharacterValueStateDatas>(*state), "CharacterValueStateDatas",
                 "Transform_Character_All"))
        return false;
    ForEachConverted(state->CharacterValueStateDatas, Helper::TransformCharacterValueStateData,
                     [](const std::string&, CharacterValueStateData character) {
                         LiveSave().Set_CharacterValueStateData(std::move(character));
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
    LiveSave().Set_WorkValueStateData(CharID, *Helper::TransformApiWorkValueStateData(*work));
    return true;
}

bool ApiSaveTranformer::Transform_Map(const std::optional<wire::ApiSaveData>& apiSaveData, int /*mapID*/) {
    const wire::ApiSaveData* state = SafeState(apiSaveData, "Transform_Map");
    if (state == nullptr)
        return false;
    if (!Carried(wire::Sent<&wire::ApiSaveData::MapValueStateDatas>(*state), "MapValueStateDatas",
                 "Transform_Map"))
        return false;
    ForEachConverted(
        state->MapValueStateDatas, Helper::TransformMapValueStateData,
        [&](const std::string& key, MapValueStateData map) {
            // The entry time is the device's own: the later one stays. A member the island record left
            // out keeps the device's copy.
            if (const MapValueStateData* held = LiveSave().SaveData.MapValueStateDatas.Find(map.ID)) {
                Helper::KeepMembersNotSent(map, *held, **state->MapValueStateDatas->Find(key));
                map.EnterMapTime = std::max(map.EnterMapTime, held->EnterMapTime);
            }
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
    LiveSave().Set_AreaValueStateData(mapID, *Helper::TransformAreaValueStateData(*area));
    return true;
}

bool ApiSaveTranformer::Transform_Area_All(const std::optional<wire::ApiSaveData>& apiSaveData, int mapID) {
    constexpr const char* operation = "Transform_Area_All";
    const auto* island = ServerIsland(apiSaveData, mapID, operation);
    if (island == nullptr)
        return false;
    ForEachConverted((*island)->AreaStateDatas, Helper::TransformAreaValueStateData,
                     [&](const std::string&, AreaValueStateData area) {
                         LiveSave().Set_AreaValueStateData(mapID, std::move(area));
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
    LiveSave().Set_BuildingValueStateData(mapID, *Helper::TransformBuildingValueStateData(*building));
    return true;
}

bool ApiSaveTranformer::Transform_Mission(const std::optional<wire::ApiSaveData>& apiSaveData, int mapID,
                                          const std::string& missionID) {
    constexpr const char* operation = "Transform_Mission";
    const auto* island = ServerIsland(apiSaveData, mapID, operation);
    if (island == nullptr)
        return false;
    const auto* mission = ServerEntry((*island)->MissionStateDatas, missionID, "mission", operation);
    if (mission == nullptr)
        return false;
    LiveSave().Set_MissionValueStateData(mapID, missionID, *Helper::TransformMissionValueStateData(*mission));
    return true;
}

bool ApiSaveTranformer::Transform_Mission_All(const std::optional<wire::ApiSaveData>& apiSaveData,
                                              int mapID) {
    constexpr const char* operation = "Transform_Mission_All";
    const auto* island = ServerIsland(apiSaveData, mapID, operation);
    if (island == nullptr)
        return false;
    ForEachConverted((*island)->MissionStateDatas, Helper::TransformMissionValueStateData,
                     [&](const std::string&, MissionValueStateData mission) {
                         const std::string id = mission.ID;
                         LiveSave().Set_MissionValueStateData(mapID, id, std::move(mission));
                     });
    return true;
}

bool ApiSaveTranformer::Transform_Research(const std::optional<wire::ApiSaveData>& apiSaveData, int mapID) {
    constexpr const char* operation = "Transform_Research";
    const auto* island = ServerIsland(apiSaveData, mapID, operation);
    if (island == nullptr)
        return false;
    ForEachConverted((*island)->ResearchStateData, Helper::TransformResearchValueStateData,
                     [&](const std::string&, ResearchValueStateData research) {
                         const int id = research.ID;
                         LiveSave().Set_ResearchValueStateData(mapID, id, research);
                     });
    return true;
}

bool ApiSaveTranformer::Transform_RandomDrama(const std::optional<wire::ApiSaveData>& apiSaveData,
                                              int mapID) {
    constexpr const char* operation = "Transform_RandomDrama";
    const auto* island = ServerIsland(apiSaveData, mapID, operation);
    if (island == nullptr)
        return false;
    ForEachConverted((*island)->DramaRandomStateDatas, Helper::TransformDramaRandomValueStateData,
                     [&](const std::string&, DramaRandomValueStateData drama) {
                         const std::string id = drama.ID;
                         LiveSave().Set_DramaRandomValueStateData(mapID, id, std::move(drama));
                     });
    return true;
}

bool ApiSaveTranformer::Transform_Equipage(const std::optional<wire::ApiSaveData>& apiSaveData, int mapID) {
    constexpr const char* operation = "Transform_Equipage";
    const auto* island = ServerIsland(apiSaveData, mapID, operation);
    if (island == nullptr)
        return false;
    ForEachConverted((*island)->EquipageStateDatas, Helper::TransformEquipageValueStateData,
                     [&](const std::string&, EquipageValueStateData equipage) {
                         const std::string id = equipage.ID;
                         LiveSave().Set_EquipageValueStateData(mapID, id, std::move(equipage));
                     });
    return true;
}

bool ApiSaveTranformer::Transform_Festival(const std::optional<wire::ApiSaveData>& apiSaveData, int mapID) {
    constexpr const char* operation = "Transform_Festival";
    const auto* island = ServerIsland(apiSaveData, mapID, operation);
    if (island == nullptr)
        return false;
    const std::optional<FestivalValueStateData> festival =
        Helper::TransformFestivalValueStateData((*island)->FestivalStateData);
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
    ForEachConverted((*island)->ItemStateDatas, Helper::TransformItemValueStateData,
                     [&](const std::string&, ItemValueStateData item) {
                         LiveSave().Set_Map_ItemValueStateData(mapID, item);
                         events.OnItemCountChange_Invoke(mapID, item.ID);
                     });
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
    ForEachConverted(state->PlayerMissionProgressDatas, Helper::TransformPlayerMissionProgressData,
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
    ForEachConverted(state->PlayerMissionRewardDatas, Helper::TransformPlayerMissionRewardData,
                     [](const std::string& key, PlayerMissionRewardData reward) {
                         LiveSave().Set_PlayerMissionRewardData(key, std::move(reward));
                         PlayerMissionEvents::OnPlayerMissionRewardStateChange().Invoke(key);
                     });
    return true;
}

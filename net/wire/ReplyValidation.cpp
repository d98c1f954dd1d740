#include "net/wire/ReplyValidation.h"

#include <string_view>

namespace wire {
namespace {

using Violation = std::optional<std::string>;

Violation Under(std::string_view parent, Violation child) {
    if (!child) {
        return std::nullopt;
    }
    if (child->empty()) {
        return std::string{parent};
    }
    return std::string{parent} + (child->front() == '[' ? "" : ".") + *child;
}

std::string Indexed(std::string_view index) {
    std::string text;
    text.reserve(index.size() + 2);
    text += '[';
    text += index;
    text += ']';
    return text;
}

// Records with nothing the conversion needs.
template <class Record>
Violation Check(const Record&) {
    return std::nullopt;
}
Violation Check(const CharacterValueStateData& character);
Violation Check(const DramaRandomValueStateData& drama);
Violation Check(const SearchPointWorkingData& point);
Violation Check(const MissionValueStateData& mission);
Violation Check(const BuildingMakeValueValueStateData& make);
Violation Check(const BuildingCampfireValueStateData& campfire);
Violation Check(const BuildingWorkPlaceValueStateDate& workPlace);
Violation Check(const BuildingValueStateData& building);
Violation Check(const MapValueStateData& map);
Violation Check(const PlayerInfoData& player);
Violation Check(const RewardCodeData& code);

template <class T>
Violation CheckPresent(const std::optional<T>& value) {
    if (!value) {
        return std::string{};
    }
    return Check(*value);
}

template <class T>
Violation CheckPresent(const NullableList<std::optional<T>>& list) {
    if (!list) {
        return std::string{};
    }
    for (size_t i = 0; i < list->size(); ++i) {
        if (auto violation = Under(Indexed(std::to_string(i)), CheckPresent((*list)[i]))) {
            return violation;
        }
    }
    return std::nullopt;
}

template <class T>
Violation CheckPresent(const NullableList<T>& list) {
    return list ? Violation{} : Violation{std::string{}};
}

template <class T>
Violation CheckPresent(const NullableDictionary<std::optional<T>>& dictionary) {
    if (!dictionary) {
        return std::string{};
    }
    for (const auto& [key, element] : *dictionary) {
        if (auto violation = Under(Indexed(key), CheckPresent(element))) {
            return violation;
        }
    }
    return std::nullopt;
}

Violation CheckPresent(const NullableDictionary<int32_t>& dictionary) {
    return dictionary ? Violation{} : Violation{std::string{}};
}

template <class Record>
Violation CheckMember(std::string_view name, const Record& member) {
    return Under(name, CheckPresent(member));
}

// Runs the checks in order and stops at the first violation.
template <class... Members>
Violation FirstViolation(const Members&... checks) {
    Violation found;
    ((found = found ? found : checks()), ...);
    return found;
}

Violation Check(const CharacterValueStateData& character) {
    return CheckMember("CharacterEquValueDatas", character.CharacterEquValueDatas);
}

Violation Check(const DramaRandomValueStateData& drama) {
    return drama.ID ? Violation{} : Violation{"ID"};
}

Violation Check(const SearchPointWorkingData& point) {
    return CheckMember("RewardItems", point.RewardItems);
}

Violation Check(const MissionValueStateData& mission) {
    return FirstViolation(
        [&] { return CheckMember("PointDatas", mission.PointDatas); },
        [&] { return mission.SPPointData ? Under("SPPointData", Check(*mission.SPPointData)) : Violation{}; },
        [&] { return CheckMember("ExtraReward", mission.ExtraReward); },
        [&] { return CheckMember("Reward", mission.Reward); });
}

Violation Check(const BuildingMakeValueValueStateData& make) {
    return FirstViolation(
        [&] { return CheckMember("FinishProductList", make.FinishProductList); },
        [&] { return CheckMember("BuildingProductProgress", make.BuildingProductProgress); },
        [&] { return CheckMember("WaitProductList", make.WaitProductList); });
}

Violation Check(const BuildingCampfireValueStateData& campfire) {
    return CheckMember("CampfireQuestDatas", campfire.CampfireQuestDatas);
}

Violation Check(const BuildingWorkPlaceValueStateDate& workPlace) {
    return CheckMember("Reward", workPlace.Reward);
}

Violation Check(const BuildingValueStateData& building) {
    return FirstViolation(
        [&] { return CheckMember("BuildingMakeStateData", building.BuildingMakeStateData); },
        [&] { return CheckMember("BuildingCampfireStateData", building.BuildingCampfireStateData); },
        [&] { return CheckMember("BuildingLookoutStateData", building.BuildingLookoutStateData); },
        [&] { return CheckMember("BuildingWorkPlaceStateDate", building.BuildingWorkPlaceStateDate); });
}

Violation Check(const MapValueStateData& map) {
    return FirstViolation([&] { return CheckMember("AreaStateDatas", map.AreaStateDatas); },
                          [&] { return CheckMember("BuildingStateDatas", map.BuildingStateDatas); },
                          [&] { return CheckMember("MissionStateDatas", map.MissionStateDatas); },
                          [&] { return CheckMember("ResearchStateData", map.ResearchStateData); },
                          [&] { return CheckMember("DramaRandomStateDatas", map.DramaRandomStateDatas); },
                          [&] { return CheckMember("ItemStateDatas", map.ItemStateDatas); },
                          [&] { return CheckMember("EquipageStateDatas", map.EquipageStateDatas); });
}

Violation Check(const PlayerInfoData& player) {
    return FirstViolation(
        [&] { return CheckMember("PurchasedIDList", player.PurchasedIDList); },
        [&] { return CheckMember("PlayerHeadList", player.PlayerHeadList); },
        [&] { return CheckMember("SongUnlockList", player.SongUnlockList); },
        [&] { return CheckMember("ChartNUnlockList", player.ChartNUnlockList); },
        [&] { return CheckMember("ChartHUnlockList", player.ChartHUnlockList); },
        [&] { return CheckMember("ChartMUnlockList", player.ChartMUnlockList); },
        [&] { return CheckMember("ChartSPUnlockList", player.ChartSPUnlockList); },
        [&] { return CheckMember("SearchPointUnlockList", player.SearchPointUnlockList); },
        [&] { return CheckMember("DialogueUnlcokList", player.DialogueUnlcokList); },
        [&] { return CheckMember("FinishGameTaskList", player.FinishGameTaskList); },
        [&] { return CheckMember("SearchPointFinishTimes", player.SearchPointFinishTimes); },
        [&] { return CheckMember("ItemInfoStateDatas", player.ItemInfoStateDatas); });
}

Violation Check(const RewardCodeData& code) {
    return CheckMember("Rewards", code.Rewards);
}

template <class Record>
Violation CheckIfPresent(std::string_view name, const std::optional<Record>& record) {
    return record ? Under(name, Check(*record)) : Violation{};
}

ResponseResult FailedForMerge(const std::string& path) {
    ResponseResult failed;
    failed.IsSuccess = false;
    failed.FailCode = 0;
    failed.FailMessage = "invalid server reply: " + path + " is nil";
    return failed;
}

}  // namespace

std::optional<std::string> FindNilMemberForMerge(const ApiSaveData& state) {
    return FirstViolation(
        [&] { return CheckMember("PlayerInfoData", state.PlayerInfoData); },
        [&] { return CheckMember("CharacterValueStateDatas", state.CharacterValueStateDatas); },
        [&] { return CheckMember("WorkValueStateDatas", state.WorkValueStateDatas); },
        [&] { return CheckMember("MapValueStateDatas", state.MapValueStateDatas); },
        [&] { return CheckMember("ItemValueStateDatas", state.ItemValueStateDatas); },
        [&] { return CheckMember("PlayerMissionProgressDatas", state.PlayerMissionProgressDatas); },
        [&] { return CheckMember("PlayerMissionRewardDatas", state.PlayerMissionRewardDatas); });
}

std::optional<std::string> FindNilMemberForMerge(const ResponseResult& reply) {
    return FirstViolation(
        [&] {
            return reply.ResultData ? Under("ResultData", FindNilMemberForMerge(*reply.ResultData))
                                    : Violation{"ResultData"};
        },
        [&] { return CheckIfPresent("OldBuildingValueStateData", reply.OldBuildingValueStateData); },
        [&] { return CheckIfPresent("TempMissionValueStateData", reply.TempMissionValueStateData); },
        [&] { return CheckIfPresent("RewardCodeData", reply.RewardCodeData); });
}

ResponseResult ValidateReplyForMerge(ResponseResult reply) {
    if (!reply.IsSuccess) {
        return reply;
    }
    if (auto path = FindNilMemberForMerge(reply)) {
        return FailedForMerge(*path);
    }
    return reply;
}

std::optional<ResponseResult> RejectStateForMerge(const ApiSaveData& state) {
    if (auto path = FindNilMemberForMerge(state)) {
        return FailedForMerge(*path);
    }
    return std::nullopt;
}

}  // namespace wire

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

// Records whose nil members all have a reading (empty, skipped, local default).
template <class Record>
Violation Check(const Record&) {
    return std::nullopt;
}
Violation Check(const DramaRandomValueStateData& drama);
Violation Check(const SearchPointWorkingData& point);
Violation Check(const MissionValueStateData& mission);
Violation Check(const BuildingCampfireValueStateData& campfire);
Violation Check(const BuildingValueStateData& building);
Violation Check(const MapValueStateData& map);
Violation Check(const ApiSaveData& state);
Violation Check(const RewardCodeData& code);

// A record that may be absent: checked when present.
template <class T>
Violation CheckIfPresent(const std::optional<T>& value) {
    return value ? Check(*value) : Violation{};
}

// A list whose elements are rebuilt one by one, in place: a nil list is empty, a nil element has
// no reading.
template <class T>
Violation CheckElements(const NullableList<std::optional<T>>& list) {
    if (!list) {
        return std::nullopt;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const std::optional<T>& element = (*list)[i];
        if (auto violation = Under(Indexed(std::to_string(i)), element ? Check(*element) : Violation{""})) {
            return violation;
        }
    }
    return std::nullopt;
}

// A dictionary: a nil dictionary is empty and a nil entry is skipped.
template <class T>
Violation CheckEntries(const NullableDictionary<std::optional<T>>& dictionary) {
    if (!dictionary) {
        return std::nullopt;
    }
    for (const auto& [key, element] : *dictionary) {
        if (auto violation = Under(Indexed(key), CheckIfPresent(element))) {
            return violation;
        }
    }
    return std::nullopt;
}

// Runs the checks in order and stops at the first violation.
template <class... Members>
Violation FirstViolation(const Members&... checks) {
    Violation found;
    ((found = found ? found : checks()), ...);
    return found;
}

// Filed under its own ID, which has no stand-in.
Violation Check(const DramaRandomValueStateData& drama) {
    return drama.ID ? Violation{} : Violation{"ID"};
}

Violation Check(const SearchPointWorkingData& point) {
    return Under("RewardItems", CheckElements(point.RewardItems));
}

Violation Check(const MissionValueStateData& mission) {
    return FirstViolation([&] { return Under("PointDatas", CheckElements(mission.PointDatas)); },
                          [&] { return Under("SPPointData", CheckIfPresent(mission.SPPointData)); },
                          [&] { return Under("ExtraReward", CheckElements(mission.ExtraReward)); },
                          [&] { return Under("Reward", CheckElements(mission.Reward)); });
}

// A slot's place in the list is its index for the server.
Violation Check(const BuildingCampfireValueStateData& campfire) {
    return Under("CampfireQuestDatas", CheckElements(campfire.CampfireQuestDatas));
}

Violation Check(const BuildingValueStateData& building) {
    return Under("BuildingCampfireStateData", CheckIfPresent(building.BuildingCampfireStateData));
}

Violation Check(const MapValueStateData& map) {
    return FirstViolation(
        [&] { return Under("BuildingStateDatas", CheckEntries(map.BuildingStateDatas)); },
        [&] { return Under("MissionStateDatas", CheckEntries(map.MissionStateDatas)); },
        [&] { return Under("DramaRandomStateDatas", CheckEntries(map.DramaRandomStateDatas)); });
}

Violation Check(const ApiSaveData& state) {
    return Under("MapValueStateDatas", CheckEntries(state.MapValueStateDatas));
}

// The rewards are shown one by one.
Violation Check(const RewardCodeData& code) {
    if (!code.Rewards) {
        return "Rewards";
    }
    return Under("Rewards", CheckElements(code.Rewards));
}

ResponseResult FailedForMerge(const std::string& path) {
    ResponseResult failed;
    failed.IsSuccess = false;
    failed.FailCode = ServerAPIResult::UnreadableReplyCode;
    failed.FailMessage = "invalid server reply: " + path + " is nil";
    return failed;
}

}  // namespace

std::optional<std::string> FindNilMemberForMerge(const ApiSaveData& state) {
    return Check(state);
}

std::optional<std::string> FindNilMemberForMerge(const ResponseResult& reply) {
    return FirstViolation(
        [&] {
            return reply.ResultData ? Under("ResultData", Check(*reply.ResultData)) : Violation{"ResultData"};
        },
        [&] { return Under("OldBuildingValueStateData", CheckIfPresent(reply.OldBuildingValueStateData)); },
        [&] { return Under("TempMissionValueStateData", CheckIfPresent(reply.TempMissionValueStateData)); },
        [&] { return Under("RewardCodeData", CheckIfPresent(reply.RewardCodeData)); });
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
    if (!Sent<&ApiSaveData::PlayerInfoData>(state)) {
        ResponseResult failed = FailedForMerge("PlayerInfoData");
        failed.FailMessage = "invalid server reply: the save carries no PlayerInfoData";
        return failed;
    }
    if (auto path = FindNilMemberForMerge(state)) {
        return FailedForMerge(*path);
    }
    return std::nullopt;
}

std::optional<ResponseResult> RejectStateOfAnotherUser(const ApiSaveData& state, std::string_view userId) {
    const char* reason = nullptr;
    if (state.SID && !state.SID->empty()) {
        if (*state.SID != userId)
            reason = "the save belongs to another user";
    } else {
        // An empty map decodes to the default record: no save at all, not a new player's.
        reason = state == ApiSaveData{} ? "the save is an empty record" : "the save names no user";
    }
    if (reason == nullptr)
        return std::nullopt;
    ResponseResult failed;
    failed.IsSuccess = false;
    failed.FailCode = ServerAPIResult::UnreadableReplyCode;
    failed.FailMessage = reason;
    return failed;
}

}  // namespace wire

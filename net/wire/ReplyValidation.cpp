/*
 * Searches a decoded save or reply for the first nil that merging does not accept and reports
 * where it sits. The walk goes down from a Check to RequiredMember or MemberIfPresent, on to the
 * Required or CheckIfPresent overload for the member's type, and from there into the Check of a
 * nested record. On the way back up, Under puts names and indexes in front, which builds a path
 * such as ResultData.MapValueStateDatas. The outer functions turn that path into a failed
 * ResponseResult. Whose save it is gets tested separately, by RejectStateOfAnotherUser.
 */
#include "net/wire/ReplyValidation.h"

#include <string_view>

namespace wire {
namespace {

using Violation = std::optional<std::string>;

// A violation has three states: no value means nothing was found, an empty string means the value
// itself is nil, and other text is the path below it. "Reward" with "" gives "Reward", with "[2]"
// gives "Reward[2]", and "[2]" with "ID" gives "[2].ID".
Violation Under(std::string_view parent, Violation child) {
    if (!child) {
        return std::nullopt;
    }
    // The nil is the parent itself, so nothing follows its name.
    if (child->empty()) {
        return std::string{parent};
    }
    return std::string{parent} + (child->front() == '[' ? "" : ".") + *child;
}

// The index goes in unchanged, whether it is a list position or a dictionary key: "3" becomes
// "[3]".
std::string Indexed(std::string_view index) {
    std::string text;
    text.reserve(index.size() + 2);
    text += '[';
    text += index;
    text += ']';
    return text;
}

// Records with no record, list or dictionary inside.
template <class Record>
Violation Check(const Record&) {
    // This also accepts a record type that has no overload below. A record that gains a list or a
    // nested record needs its own Check, or its nils go unnoticed without a compile error.
    return std::nullopt;
}
// These must be declared before the templates that call Check. Argument-dependent lookup does not
// search the unnamed namespace, so an overload declared only later would be missed and the
// catch-all above would be used instead.
Violation Check(const PlayerInfoData& profile);
Violation Check(const CharacterValueStateData& character);
Violation Check(const DramaRandomValueStateData& drama);
Violation Check(const SearchPointWorkingData& point);
Violation Check(const MissionValueStateData& mission);
Violation Check(const BuildingMakeValueValueStateData& make);
Violation Check(const BuildingCampfireValueStateData& campfire);
Violation Check(const BuildingWorkPlaceValueStateDate& workPlace);
Violation Check(const BuildingValueStateData& building);
Violation Check(const MapValueStateData& map);
Violation Check(const ApiSaveData& state);
Violation Check(const RewardCodeData& code);

// A record the server always sends: nil is a violation, otherwise its own members are checked.
template <class T>
Violation Required(const std::optional<T>& value) {
    // The empty string stands for this value itself. The caller knows its name and adds it through
    // Under.
    return value ? Check(*value) : Violation{""};
}

// A record that may be absent (nil means "none"): checked when present.
template <class T>
Violation CheckIfPresent(const std::optional<T>& value) {
    return value ? Check(*value) : Violation{};
}

// A list of records: the list and each of its elements are always sent.
template <class T>
Violation Required(const NullableList<std::optional<T>>& list) {
    if (!list) {
        // The list itself is nil, so the path ends at the list's name without an index.
        return Violation{""};
    }
    for (size_t i = 0; i < list->size(); ++i) {
        // The inner call is the overload for a single optional record, so a nil third element
        // yields "[2]" and a nil inside it yields a longer path. The temporary strings live until
        // the whole condition is evaluated, so the views passed along stay valid.
        if (auto violation = Under(Indexed(std::to_string(i)), Required((*list)[i]))) {
            return violation;
        }
    }
    return std::nullopt;
}

// A list of numbers: the list is always sent.
template <class T>
Violation Required(const NullableList<T>& list) {
    // The numbers themselves cannot be nil, so an empty list passes and only a nil list fails. For
    // lists of optional records the more specialized overload above is chosen.
    return list ? Violation{} : Violation{""};
}

// A list of texts: the list is always sent; a nil text inside is skipped.
Violation Required(const NullableList<NullableString>& list) {
    // A non-template wins over equally good templates, so lists of texts land here and their
    // elements are not examined.
    return list ? Violation{} : Violation{""};
}

// A dictionary of records: the dictionary and each of its entries are always sent.
template <class T>
Violation Required(const NullableDictionary<std::optional<T>>& dictionary) {
    if (!dictionary) {
        return Violation{""};
    }
    // Entries are visited in the dictionary's own order, which decides the one reported when
    // several are nil.
    for (const auto& [key, element] : *dictionary) {
        if (auto violation = Under(Indexed(key), Required(element))) {
            return violation;
        }
    }
    return std::nullopt;
}

// As with lists of numbers, the entries have no nil state, so the dictionary alone is tested.
Violation Required(const NullableDictionary<int32_t>& dictionary) {
    return dictionary ? Violation{} : Violation{""};
}

// The member's type selects the Required overload. A member that cannot be nil, such as a plain
// number, matches none of them and does not compile.
template <class Member>
Violation RequiredMember(std::string_view name, const Member& member) {
    return Under(name, Required(member));
}

// A nil member gives no violation here, but a nil inside a present one is reported under the
// member's name.
template <class T>
Violation MemberIfPresent(std::string_view name, const std::optional<T>& member) {
    return Under(name, CheckIfPresent(member));
}

// Runs the checks in order and stops at the first violation.
template <class... Members>
Violation FirstViolation(const Members&... checks) {
    // The checks are passed as lambdas so that they run only when reached: once found holds a
    // value, the later ones are not called. An empty string counts as found too, since the
    // optional is tested and not its text.
    Violation found;
    ((found = found ? found : checks()), ...);
    return found;
}

// The order of the checks decides which member is named when several are nil, but not whether the
// record passes.
Violation Check(const PlayerInfoData& profile) {
    return FirstViolation(
        [&] { return RequiredMember("PurchasedIDList", profile.PurchasedIDList); },
        [&] { return RequiredMember("PlayerHeadList", profile.PlayerHeadList); },
        [&] { return RequiredMember("SongUnlockList", profile.SongUnlockList); },
        [&] { return RequiredMember("ChartNUnlockList", profile.ChartNUnlockList); },
        [&] { return RequiredMember("ChartHUnlockList", profile.ChartHUnlockList); },
        [&] { return RequiredMember("ChartMUnlockList", profile.ChartMUnlockList); },
        [&] { return RequiredMember("ChartSPUnlockList", profile.ChartSPUnlockList); },
        [&] { return RequiredMember("SearchPointUnlockList", profile.SearchPointUnlockList); },
        [&] { return RequiredMember("DialogueUnlcokList", profile.DialogueUnlcokList); },
        [&] { return RequiredMember("FinishGameTaskList", profile.FinishGameTaskList); },
        [&] { return RequiredMember("SearchPointFinishTimes", profile.SearchPointFinishTimes); },
        [&] { return RequiredMember("ItemInfoStateDatas", profile.ItemInfoStateDatas); });
}

Violation Check(const CharacterValueStateData& character) {
    return RequiredMember("CharacterEquValueDatas", character.CharacterEquValueDatas);
}

// Filed under its own ID, which has no stand-in.
Violation Check(const DramaRandomValueStateData& drama) {
    // Returns the member's name directly instead of going through RequiredMember. A text that is
    // present but empty passes.
    return drama.ID ? Violation{} : Violation{"ID"};
}

// MusicChallengeData is left out on purpose of the result: a point without one still passes.
Violation Check(const SearchPointWorkingData& point) {
    return RequiredMember("RewardItems", point.RewardItems);
}

// Nil is accepted for SPPointData, which is checked only when present, and for SPEventData and ID,
// which are not examined.
Violation Check(const MissionValueStateData& mission) {
    return FirstViolation([&] { return RequiredMember("PointDatas", mission.PointDatas); },
                          [&] { return MemberIfPresent("SPPointData", mission.SPPointData); },
                          [&] { return RequiredMember("ExtraReward", mission.ExtraReward); },
                          [&] { return RequiredMember("Reward", mission.Reward); });
}

Violation Check(const BuildingMakeValueValueStateData& make) {
    return FirstViolation(
        [&] { return RequiredMember("FinishProductList", make.FinishProductList); },
        [&] { return RequiredMember("BuildingProductProgress", make.BuildingProductProgress); },
        [&] { return RequiredMember("WaitProductList", make.WaitProductList); });
}

// A slot's place in the list is its index for the server.
Violation Check(const BuildingCampfireValueStateData& campfire) {
    return RequiredMember("CampfireQuestDatas", campfire.CampfireQuestDatas);
}

// EquStateData is nil for every crafting but an equipment's: not checked.
Violation Check(const BuildingWorkPlaceValueStateDate& workPlace) {
    return RequiredMember("Reward", workPlace.Reward);
}

// Members with an overload of Check are followed further down, so a nil deep inside a building is
// reported with its full path.
Violation Check(const BuildingValueStateData& building) {
    return FirstViolation(
        [&] { return RequiredMember("BuildingMakeStateData", building.BuildingMakeStateData); },
        [&] { return RequiredMember("BuildingCampfireStateData", building.BuildingCampfireStateData); },
        [&] { return RequiredMember("BuildingLookoutStateData", building.BuildingLookoutStateData); },
        [&] { return RequiredMember("BuildingWorkPlaceStateDate", building.BuildingWorkPlaceStateDate); });
}

// The festival is nil while the island holds none.
Violation Check(const MapValueStateData& map) {
    return FirstViolation([&] { return RequiredMember("AreaStateDatas", map.AreaStateDatas); },
                          [&] { return RequiredMember("BuildingStateDatas", map.BuildingStateDatas); },
                          [&] { return RequiredMember("MissionStateDatas", map.MissionStateDatas); },
                          [&] { return RequiredMember("ResearchStateData", map.ResearchStateData); },
                          [&] { return RequiredMember("DramaRandomStateDatas", map.DramaRandomStateDatas); },
                          [&] { return RequiredMember("ItemStateDatas", map.ItemStateDatas); },
                          [&] { return RequiredMember("EquipageStateDatas", map.EquipageStateDatas); });
}

// Covers the whole save by way of the checks above. SID is not part of it;
// RejectStateOfAnotherUser deals with that one.
Violation Check(const ApiSaveData& state) {
    return FirstViolation(
        [&] { return RequiredMember("PlayerInfoData", state.PlayerInfoData); },
        [&] { return RequiredMember("CharacterValueStateDatas", state.CharacterValueStateDatas); },
        [&] { return RequiredMember("WorkValueStateDatas", state.WorkValueStateDatas); },
        [&] { return RequiredMember("MapValueStateDatas", state.MapValueStateDatas); },
        [&] { return RequiredMember("ItemValueStateDatas", state.ItemValueStateDatas); },
        [&] { return RequiredMember("PlayerMissionProgressDatas", state.PlayerMissionProgressDatas); },
        [&] { return RequiredMember("PlayerMissionRewardDatas", state.PlayerMissionRewardDatas); });
}

// The rewards are shown one by one.
Violation Check(const RewardCodeData& code) {
    return RequiredMember("Rewards", code.Rewards);
}

// Builds the reply that takes the place of a refused one. The path "ResultData" gives the message
// "invalid server reply: ResultData is nil".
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

// ResultData is the one member that has to be there. The other three may be nil, and their
// contents are checked when they are present.
std::optional<std::string> FindNilMemberForMerge(const ResponseResult& reply) {
    return FirstViolation(
        [&] { return RequiredMember("ResultData", reply.ResultData); },
        [&] { return MemberIfPresent("OldBuildingValueStateData", reply.OldBuildingValueStateData); },
        [&] { return MemberIfPresent("TempMissionValueStateData", reply.TempMissionValueStateData); },
        [&] { return MemberIfPresent("RewardCodeData", reply.RewardCodeData); });
}

// Returns either the given reply unchanged or a new failed one in its place, so the caller has to
// look at IsSuccess before merging.
ResponseResult ValidateReplyForMerge(ResponseResult reply) {
    // A reply that already failed keeps its own code and message. Without this, a failure that
    // carries no ResultData would be reported as unreadable.
    if (!reply.IsSuccess) {
        return reply;
    }
    if (auto path = FindNilMemberForMerge(reply)) {
        return FailedForMerge(*path);
    }
    return reply;
}

// Here no value means the state is accepted; a value is the failure to hand on.
std::optional<ResponseResult> RejectStateForMerge(const ApiSaveData& state) {
    // Asks whether the member was sent, not what it holds. It comes before the search for nils so
    // that a missing member gets its own message instead of being called nil.
    if (!Sent<&ApiSaveData::PlayerInfoData>(state)) {
        ResponseResult failed = FailedForMerge("PlayerInfoData");
        // The fail code set by FailedForMerge stays, and only the text is replaced.
        failed.FailMessage = "invalid server reply: the save carries no PlayerInfoData";
        return failed;
    }
    if (auto path = FindNilMemberForMerge(state)) {
        return FailedForMerge(*path);
    }
    return std::nullopt;
}

// Accepts a save whose SID is present, not empty and exactly equal to userId, and answers with no
// value then. Nil members are not looked for here.
std::optional<ResponseResult> RejectStateOfAnotherUser(const ApiSaveData& state, std::string_view userId) {
    const char* reason = nullptr;
    // A nil SID and an empty one are treated alike. Both are refused, and the comparison with a
    // default record only chooses between the two messages.
    if (state.SID && !state.SID->empty()) {
        if (*state.SID != userId)
            reason = "the save belongs to another user";
    } else {
        // An empty map decodes to the default record: no save at all, not a new player's.
        reason = state == ApiSaveData{} ? "the save is an empty record" : "the save names no user";
    }
    // Still null only when the SID matched, since the other branches all set a reason.
    if (reason == nullptr)
        return std::nullopt;
    ResponseResult failed;
    failed.IsSuccess = false;
    failed.FailCode = ServerAPIResult::UnreadableReplyCode;
    failed.FailMessage = reason;
    return failed;
}

}  // namespace wire

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/services/ServerAPIResult.h"
#include "net/wire/EnvelopeRecords.h"

namespace wire {

// Decoding accepts nil almost everywhere, but the server always sends its records, lists and
// dictionaries (empty rather than nil) and the save conversion reads them without a presence test:
// a nil one is a broken reply, refused here before anything is merged. That covers the profile and
// its lists, the six dictionaries of a state and every entry in them, a character's equipment slots,
// an island's seven dictionaries, a building's four sub-records with their lists, product in progress
// and reward, a mission's lists and search points, a random story event's ID, and in a reply a
// successful call without ResultData or a redeemed code without its reward list. Only the members
// that may be absent keep nil as "none": an island's festival, a mission's special point and choice
// event, a search point's song challenge, a workplace's piece of equipment, a nil text in a list of
// texts, and the partial records of a reply. A member whose key is left out is not nil: the merge
// keeps the device's copy of it.

// The path of the first nil member that has no reading
// ("MapValueStateDatas[2].BuildingStateDatas[7].BuildingCampfireStateData.CampfireQuestDatas[1]"), or
// nothing when the state is safe to convert.
std::optional<std::string> FindNilMemberForMerge(const ApiSaveData& state);
// A successful reply needs ResultData; the partial records are checked when present.
std::optional<std::string> FindNilMemberForMerge(const ResponseResult& reply);

// The reply itself when it is safe to merge (or is a failure anyway); otherwise a failed result
// with FailCode ServerAPIResult::UnreadableReplyCode, a message naming the nil member, and nothing to
// merge.
ResponseResult ValidateReplyForMerge(ResponseResult reply);
// For the whole-state fetch, which answers with a bare state: a failed result when the state is
// not safe to convert or carries no PlayerInfoData member, nothing when it is.
std::optional<ResponseResult> RejectStateForMerge(const ApiSaveData& state);
// For the whole-state fetch of one user: a failed result with FailCode UnreadableReplyCode and the
// reason when the state is an empty record, names no user or names another user than `userId`;
// nothing when it is that user's.
std::optional<ResponseResult> RejectStateOfAnotherUser(const ApiSaveData& state, std::string_view userId);

}  // namespace wire

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/services/ServerAPIResult.h"
#include "net/wire/EnvelopeRecords.h"

namespace wire {

// Decoding accepts nil almost everywhere; the save conversion reads most of it as something: a nil
// dictionary or list as empty, a nil dictionary entry as skipped, a nil profile as "keep the local
// one", a nil building sub-record as the local default. What it has no reading for is refused here,
// before anything is merged: a nil element of a list that is rebuilt in place (campfire slots,
// mission rewards, search points and their rewards), a random story event without an ID, and in a
// reply a successful call without ResultData or a redeemed code without its reward list.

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

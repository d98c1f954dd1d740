#pragma once

#include <optional>
#include <string>

#include "net/wire/EnvelopeRecords.h"

namespace wire {

// The save conversion reads the dictionaries, lists and sub-records of a server state without
// presence tests. Decoding accepts nil in all of them, so a reply is checked here before any of it
// is merged.

// The path of the first member that is nil although the conversion needs it ("PlayerInfoData",
// "MapValueStateDatas[2].BuildingStateDatas[7].BuildingMakeStateData"), or nothing when the state
// is safe to convert.
std::optional<std::string> FindNilMemberForMerge(const ApiSaveData& state);
// A successful reply needs ResultData; partial records are checked when present.
std::optional<std::string> FindNilMemberForMerge(const ResponseResult& reply);

// The reply itself when it is safe to merge (or is a failure anyway); otherwise a failed result
// with FailCode 0, a message naming the nil member, and nothing to merge.
ResponseResult ValidateReplyForMerge(ResponseResult reply);
// For the whole-state fetch, which answers with a bare state: a failed result when the state is
// not safe to convert, nothing when it is.
std::optional<ResponseResult> RejectStateForMerge(const ApiSaveData& state);

}  // namespace wire

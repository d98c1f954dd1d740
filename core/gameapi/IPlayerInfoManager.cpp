#include "core/gameapi/IPlayerInfoManager.h"

#include "engine/base/Log.h"

namespace {

// The name is a literal at each call, so renaming an operation means changing its string too.
std::string NotAvailable(const char* operation) {
    const std::string text = std::string("PlayerInfoManager.") + operation + " is not available";
    engine::Log::Warning(text);
    return text;
}

}  // namespace

// Supplies what a derived manager gets for profile operations it does not override: the arguments
// are ignored, no profile data changes, and the task ends in a failed result whose message is also
// logged.
engine::Task<ServerAPIResult> IPlayerInfoManager::SetPlayerHead(int /*headID*/, bool /*isRepeatApi*/) {
    co_return ServerAPIResult::Fail(0, NotAvailable("SetPlayerHead"));
}

engine::Task<ServerAPIResultOf<bool>> IPlayerInfoManager::BuyChartUnlock(int /*SID*/, int /*Diff*/,
                                                                         int /*CoinLv*/,
                                                                         bool /*isRepeatApi*/) {
    // Just the code and the message are passed, no bool, so a caller has to check for failure
    // before using the value.
    co_return ServerAPIResultOf<bool>::Fail(0, NotAvailable("BuyChartUnlock"));
}

engine::Task<ServerAPIResultOf<int>> IPlayerInfoManager::AddDailyMusicCoin(int /*add*/,
                                                                           bool /*isRepeatApi*/) {
    co_return ServerAPIResultOf<int>::Fail(0, NotAvailable("AddDailyMusicCoin"));
}

engine::Task<ServerAPIResult> IPlayerInfoManager::ResetDailyMusicCoin_Ads(bool /*isRepeatApi*/) {
    co_return ServerAPIResult::Fail(0, NotAvailable("ResetDailyMusicCoin_Ads"));
}

engine::Task<ServerAPIResult> IPlayerInfoManager::ResetDailyMusicCoin_Money(bool /*isRepeatApi*/) {
    co_return ServerAPIResult::Fail(0, NotAvailable("ResetDailyMusicCoin_Money"));
}

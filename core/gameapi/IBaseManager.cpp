/*
 * Supplies the fallback bodies of the optional base operations, which ignore their arguments and
 * return a failed result naming the operation.
 */
#include "core/gameapi/IBaseManager.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/tasks/TaskCombinators.h"

namespace {

// The log and the result carry the same text, for example "BaseManager.PointRefresh is not
// available".
engine::Task<ServerAPIResult> NotAvailable(const char* operation) {
    const std::string text = std::string("BaseManager.") + operation + " is not available";
    engine::Log::Warning(text);
    // This is a plain function, not a coroutine, so the warning is logged at the call even if the
    // task is never awaited.
    return engine::FromResult(ServerAPIResult::Fail(0, text));
}

}  // namespace

engine::Task<ServerAPIResult> IBaseManager::PointRefresh(bool, bool) {
    return NotAvailable("PointRefresh");
}

engine::Task<ServerAPIResult> IBaseManager::ExchangeNotEnoughItem(int, const std::vector<ItemValueStateData>&,
                                                                  int, bool) {
    return NotAvailable("ExchangeNotEnoughItem");
}

engine::Task<ServerAPIResult> IBaseManager::ExchangeNotEnoughItemWhiteGem(
    int, const std::vector<ItemValueStateData>&, int, bool) {
    return NotAvailable("ExchangeNotEnoughItemWhiteGem");
}

engine::Task<ServerAPIResult> IBaseManager::DailyMusicCoinLevelUp(bool) {
    return NotAvailable("DailyMusicCoinLevelUp");
}

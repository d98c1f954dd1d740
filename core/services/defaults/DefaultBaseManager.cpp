/*
 * Answers both calls with success: the fetch first waits for the registered save system to load
 * the user's data, while the refresh is complete on return.
 */
#include "core/services/defaults/DefaultBaseManager.h"

#include <utility>

#include "core/services/CoreServices.h"
#include "core/services/defaults/DefaultServiceLog.h"
#include "engine/tasks/TaskCombinators.h"

engine::Task<ServerAPIResult> DefaultBaseManager::FetchAllData(std::string userID, bool /*showLoading*/,
                                                               bool /*isRepeatApi*/) {
    LogDefaultService("IBaseManager.FetchAllData");
    // The local shared_ptr lives in the coroutine frame and so keeps the save system alive across
    // the await.
    std::shared_ptr<ISaveDataSystem> save = CoreServices::SaveDataSystem();
    co_await save->Load(std::move(userID));
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> DefaultBaseManager::DailyRefresh(bool /*isTest*/, bool /*isRepeatApi*/) {
    LogDefaultService("IBaseManager.DailyRefresh");
    return engine::FromResult(ServerAPIResult::Success());
}

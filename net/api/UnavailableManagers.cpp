#include "net/api/UnavailableManagers.h"

#include "engine/base/Log.h"

engine::Task<ServerAPIResult> UnavailablePlayerInfoManager::SetNickName(std::string /*nickName*/,
                                                                        bool /*isRepeatApi*/) {
    engine::Log::Warning("PlayerInfoManager.SetNickName: PlayerInfoManager is not available");
    co_return ServerAPIResult::Fail(0, "PlayerInfoManager is not available");
}

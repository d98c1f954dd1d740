#pragma once

#include <string>

#include "core/gameapi/IBaseManager.h"

// Until the island base rules exist: the local mode's fetch (the local save is loaded) and a
// refresh that has nothing to reset.
class DefaultBaseManager : public IBaseManager {
public:
    engine::Task<ServerAPIResult> FetchAllData(std::string userID, bool showLoading,
                                               bool isRepeatApi) override;
    engine::Task<ServerAPIResult> DailyRefresh(bool isTest, bool isRepeatApi) override;
};

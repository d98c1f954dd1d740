#pragma once

#include "core/services/IAdsManager.h"

// Until rewarded ads exist: no ad back end.
class DefaultAdsManager : public IAdsManager {
public:
    void Init() override;
};

#pragma once

#include "core/services/ITableManager.h"

// Until the data tables exist: every table stays empty.
class DefaultTableManager : public ITableManager {
public:
    bool Init() override;
};

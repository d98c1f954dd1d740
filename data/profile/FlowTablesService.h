#pragma once

#include <optional>

#include "ui/services/IFlowTables.h"

// The application flow's tables: the cached remote configuration (RemoteConfigSyetem) and the
// tutorial table (TableManager).
class FlowTablesService final : public IFlowTables {
public:
    const RemoteConfigDate& RemoteConfig() const override;
    std::optional<int> TutorialPages(int tutorialID) const override;
};

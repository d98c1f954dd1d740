#pragma once

#include <optional>

#include "core/settings/RemoteConfigDate.h"

// The tables and configuration the application flow reads.
// Implemented by data/ (FlowTablesService), registered in UiServices at start-up.
class IFlowTables {
public:
    virtual ~IFlowTables() = default;
    // The remote configuration as last cached.
    virtual const RemoteConfigDate& RemoteConfig() const = 0;
    // The pages of tutorial `tutorialID`; none without its row.
    virtual std::optional<int> TutorialPages(int tutorialID) const = 0;
};

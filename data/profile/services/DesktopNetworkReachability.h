#pragma once

#include "data/profile/services/INetworkReachability.h"

// The desktop reports no reachability: the network counts as reachable.
class DesktopNetworkReachability final : public INetworkReachability {
public:
    bool IsReachable() const override { return true; }
};

#pragma once

#include "data/profile/services/INetworkReachability.h"

// The desktop has no reachability report of its own: it answers what the latest connectivity check
// found (LoginManager's, which the start-up runs against the configured page, or the page
// --connectivity names; offline in a headless run without one). Reachable until a check answered.
class DesktopNetworkReachability final : public INetworkReachability {
public:
    bool IsReachable() const override;
    bool DeviceReportsReachable() const override { return true; }

    // A connectivity check's answer; an engine reset forgets it.
    static void RecordCheck(bool online);
};

#pragma once

// Whether the device reports network reachability.
class INetworkReachability {
public:
    virtual ~INetworkReachability() = default;
    virtual bool IsReachable() const = 0;
    // What the device itself reports before any request: the connectivity check asks it first. Where
    // the reachability is the check's own answer, the device reports nothing and a check always runs.
    virtual bool DeviceReportsReachable() const { return IsReachable(); }
};

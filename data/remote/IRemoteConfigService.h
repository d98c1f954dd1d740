#pragma once

#include <functional>
#include <string>

#include "engine/tasks/Task.h"
#include "engine/text/JsonCodec.h"

// The hosted remote-configuration service and its companions (set-up, anonymous sign-in,
// connectivity), as the remote values need them.
class IRemoteConfigService {
public:
    // Where the values of a completed fetch come from.
    enum Origin { Origin_Default = 0, Origin_Cached = 1, Origin_Remote = 2 };
    using FetchCompleted = std::function<void(int origin)>;

    virtual ~IRemoteConfigService() = default;

    virtual bool HasInternetConnection() const = 0;
    // Fails (throws inside the task) when the services cannot be set up.
    virtual engine::Task<void> InitializeAsync(const std::string& environmentName) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual engine::Task<void> SignInAnonymouslyAsync() = 0;
    // Starts a fetch with empty user and app attributes; `completed` runs when it completes
    // (possibly never).
    virtual void FetchConfigs(FetchCompleted completed) = 0;
    // The fetched configuration: an object from key to value.
    virtual const engine::OrderedJson& Config() const = 0;
};

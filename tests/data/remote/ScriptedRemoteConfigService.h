#pragma once

#include <stdexcept>
#include <vector>

#include "data/remote/IRemoteConfigService.h"

namespace remote_test {

// A remote-configuration service whose values, connectivity and fetch completion the test sets.
class ScriptedRemoteConfigService : public IRemoteConfigService {
public:
    engine::OrderedJson config = engine::OrderedJson::object();
    bool internet = true;
    bool failInit = false;
    bool signedIn = false;
    // Origin a fetch completes with at once; negative: the fetch never completes by itself.
    int completeWith = Origin_Remote;
    int initCalls = 0;
    int signIns = 0;
    int fetches = 0;
    std::vector<FetchCompleted> pending;

    bool HasInternetConnection() const override { return internet; }
    engine::Task<void> InitializeAsync(const std::string& environment) override {
        ++initCalls;
        lastEnvironment = environment;
        if (failInit)
            throw std::runtime_error("services unavailable");
        co_return;
    }
    bool IsSignedIn() const override { return signedIn; }
    engine::Task<void> SignInAnonymouslyAsync() override {
        ++signIns;
        signedIn = true;
        co_return;
    }
    void FetchConfigs(FetchCompleted completed) override {
        ++fetches;
        if (completeWith < 0) {
            pending.push_back(std::move(completed));
            return;
        }
        completed(completeWith);
    }
    const engine::OrderedJson& Config() const override { return config; }

    std::string lastEnvironment;
};

}  // namespace remote_test

#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/save/model/SaveData.h"
#include "engine/base/MainThread.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/Task.h"
#include "island/base/campfire/CampfireEvent.h"
#include "island/base/make/BuildingMakeEvent.h"
#include "tools/devserver/DevGameServer.h"
#include "tools/devserver/DevRequestHandler.h"
#include "tools/devserver/UserStore.h"

namespace island_bench {

constexpr const char* User = "bench-player";
constexpr const char* IdentityKey = "bench-development-signing-key-0123456789";
constexpr int Map = 0;
constexpr int Campfire = 2;
constexpr int Farm = 5;

// The island rules on the sample tables and layouts in this process, with a data folder of its own, and
// the development server on a loopback port holding the same start for the bench's user.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The start every run begins from: a new player's save with island 0's workshops open, the farm
    // built, gems and the orders' materials held.
    const SaveData& Start() const { return start_; }
    // Makes the start the live save again, and the server's state of the user.
    void Restart();
    void Restart(const DevUserState& serverState);
    DevUserState ServerStart() const;

    int Port() const { return port_; }
    DevRequestHandler& Handler() { return *handler_; }
    // An identity token of the bench's user signed with the server's key, valid for a day.
    const std::string& Token() const { return token_; }
    const std::string& Error() const { return error_; }
    // A request token no call used before.
    std::string NextRequestToken();

    // 50 production events (make, skip, collect on the farm; two slots bought) and 50 campfire events
    // (refresh, skip, exchange on the board's slots; two item purchases), timed now.
    static std::vector<BuildingMakeEvent> ProductionBatch();
    static std::vector<CampfireEvent> CampfireBatch();

private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::Preferences> store_;
    SaveData start_;
    std::unique_ptr<UserStore> users_;
    std::unique_ptr<DevRequestHandler> handler_;
    std::unique_ptr<DevGameServer> server_;
    int port_ = 0;
    std::string token_;
    std::string error_;
    long long calls_ = 0;
};

// The one world of the bench run, made on first use.
World& TheWorld();

template <class T>
T Wait(engine::Task<T>& task) {
    while (!task.IsCompleted()) {
        engine::MainThread::RunPending();
        std::this_thread::yield();
    }
    return std::move(task).Result();
}

}  // namespace island_bench

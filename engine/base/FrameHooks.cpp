/*
 * Keeps one process-wide table of callbacks, grouped by frame phase, plus a separate list of reset
 * hooks. Run and RunResetHooks call a snapshot of the matching list, so hooks can change the table
 * while it is being run. Entries share ownership of their hook with the snapshots, which keeps a
 * removed hook's closure alive until the run ends.
 */
#include "engine/base/FrameHooks.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
namespace {

struct HookEntry {
    int id;
    std::shared_ptr<FrameHooks::Hook> hook;
};

using Snapshot = std::vector<std::shared_ptr<FrameHooks::Hook>>;

struct HookTable {
    std::array<std::vector<HookEntry>, FramePhaseCount> phases;
    std::vector<HookEntry> resets;
    // Reused snapshots, so running a phase allocates nothing; a nested run takes its own copy.
    std::array<Snapshot, FramePhaseCount> scratch;
    std::array<bool, FramePhaseCount> running{};
    // Shared by phase and reset hooks, so an id is enough for Remove to find either kind.
    int nextId = 1;
};

// Built on first use, so hooks can be added during static initialization in other source files.
HookTable& Table() {
    static HookTable table;
    return table;
}

void TakeSnapshot(const std::vector<HookEntry>& hooks, Snapshot& snapshot) {
    snapshot.clear();
    for (const auto& e : hooks)
        snapshot.push_back(e.hook);
}

}  // namespace

int FrameHooks::Add(FramePhase phase, Hook hook) {
    HookTable& table = Table();
    int id = table.nextId++;
    table.phases[static_cast<size_t>(phase)].push_back({id, std::make_shared<Hook>(std::move(hook))});
    return id;
}

// An unknown id changes nothing. A hook removed during a run is still called in that run if its
// turn hasn't come.
void FrameHooks::Remove(int id) {
    auto matches = [id](const HookEntry& e) { return e.id == id; };
    for (auto& hooks : Table().phases)
        std::erase_if(hooks, matches);
    std::erase_if(Table().resets, matches);
}

void FrameHooks::Run(FramePhase phase) {
    HookTable& table = Table();
    const size_t index = static_cast<size_t>(phase);
    const auto& hooks = table.phases[index];
    if (hooks.empty())
        return;
    // Hooks may add or remove hooks while they run: run a snapshot.
    if (table.running[index]) {
        // The outer run is still iterating over the scratch snapshot, so refilling it here would
        // break that loop.
        Snapshot copy;
        TakeSnapshot(hooks, copy);
        for (auto& hook : copy)
            (*hook)();
        return;
    }
    Snapshot& snapshot = table.scratch[index];
    TakeSnapshot(hooks, snapshot);
    // Resets the flag even when a hook throws; otherwise later runs would all take the nested
    // path. Clearing the snapshot releases the hooks but keeps its capacity for the next frame.
    struct RunningFlag {
        bool& flag;
        Snapshot& snapshot;
        ~RunningFlag() {
            flag = false;
            snapshot.clear();
        }
    } guard{table.running[index] = true, snapshot};
    for (size_t i = 0; i < snapshot.size(); ++i)
        (*snapshot[i])();
}

int FrameHooks::AddResetHook(Hook hook) {
    HookTable& table = Table();
    int id = table.nextId++;
    table.resets.push_back({id, std::make_shared<Hook>(std::move(hook))});
    return id;
}

void FrameHooks::RunResetHooks() {
    Snapshot snapshot;
    TakeSnapshot(Table().resets, snapshot);
    for (auto& hook : snapshot)
        (*hook)();
}

}  // namespace engine

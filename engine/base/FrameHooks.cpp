#include "engine/base/FrameHooks.h"

#include <array>
#include <vector>

namespace engine {
namespace {

struct HookEntry {
    int id;
    FrameHooks::Hook hook;
};

struct HookTable {
    std::array<std::vector<HookEntry>, FramePhaseCount> phases;
    std::vector<HookEntry> resets;
    int nextId = 1;
};

HookTable& Table() {
    static HookTable table;
    return table;
}

}  // namespace

int FrameHooks::Add(FramePhase phase, Hook hook) {
    HookTable& table = Table();
    int id = table.nextId++;
    table.phases[static_cast<size_t>(phase)].push_back({id, std::move(hook)});
    return id;
}

void FrameHooks::Remove(int id) {
    auto matches = [id](const HookEntry& e) { return e.id == id; };
    for (auto& hooks : Table().phases) std::erase_if(hooks, matches);
    std::erase_if(Table().resets, matches);
}

void FrameHooks::Run(FramePhase phase) {
    auto& hooks = Table().phases[static_cast<size_t>(phase)];
    // Hooks may add or remove hooks; run a snapshot.
    std::vector<FrameHooks::Hook> snapshot;
    snapshot.reserve(hooks.size());
    for (auto& e : hooks) snapshot.push_back(e.hook);
    for (auto& hook : snapshot) hook();
}

int FrameHooks::AddResetHook(Hook hook) {
    HookTable& table = Table();
    int id = table.nextId++;
    table.resets.push_back({id, std::move(hook)});
    return id;
}

void FrameHooks::RunResetHooks() {
    std::vector<FrameHooks::Hook> snapshot;
    for (auto& e : Table().resets) snapshot.push_back(e.hook);
    for (auto& hook : snapshot) hook();
}

}  // namespace engine

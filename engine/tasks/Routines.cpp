/*
 * Keeps a registry of unfinished routines so that a small id can stop or query one later. Adopt
 * binds a started task to its owner, lists its control block under a fresh id and lets the task
 * run on by itself; the handle carries only that id. Stopping takes the entry out before
 * cancelling. Routines that finish on their own stay listed until a later prune, so every query
 * filters them out. The registry has no lock, so calls must not overlap across threads.
 */
#include "engine/tasks/Routines.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/FrameHooks.h"
#include "engine/tasks/TaskRuntime.h"

namespace engine {
namespace {

struct RoutineEntry {
    uint64_t id = 0;
    const void* key = nullptr;
    std::shared_ptr<detail::TaskControl> control;

    // A routine cancelled from within its own code keeps its frame until it next suspends;
    // cancelRequested makes it count as stopped already.
    bool Running() const {
        return control->frame && control->status == detail::TaskStatus::Running && !control->cancelRequested;
    }
};

struct RoutineRegistry {
    std::vector<RoutineEntry> entries;  // ordered by id
    // Starts at 1 because 0 marks an empty handle. A reset clears the entries but not this
    // counter, so an old handle cannot match a newer routine.
    uint64_t nextId = 1;
    size_t pruneAt = 64;
    bool resetHookAdded = false;
};

RoutineRegistry& Registry() {
    static RoutineRegistry registry;
    if (!registry.resetHookAdded) {
        registry.resetHookAdded = true;
        FrameHooks::AddResetHook([] { Registry().entries.clear(); });
    }
    return registry;
}

void PruneFinished(RoutineRegistry& registry) {
    std::erase_if(registry.entries, [](const RoutineEntry& e) { return !e.Running(); });
    // Doubling keeps scans rare: if 40 of 64 entries still run, the next prune waits for 80.
    registry.pruneAt = std::max<size_t>(64, registry.entries.size() * 2);
}

std::vector<RoutineEntry>::iterator Find(RoutineRegistry& registry, uint64_t id) {
    // The binary search relies on ids only growing, on appending at the end and on erasing without
    // reordering.
    auto it = std::lower_bound(registry.entries.begin(), registry.entries.end(), id,
                               [](const RoutineEntry& e, uint64_t value) { return e.id < value; });
    if (it != registry.entries.end() && it->id == id)
        return it;
    return registry.entries.end();
}

}  // namespace

RoutineHandle Routines::Adopt(RoutineOwner owner, Task<void> task) {
    RoutineRegistry& registry = Registry();
    // Checked here as well as in Start, since the task's first step has already run and may have
    // ended the owner.
    if (!owner.lifetime.Alive())
        return RoutineHandle();  // dropping the task cancels it
    RoutineHandle handle(registry.nextId++);
    if (!task.Valid())
        return handle;
    if (!task.IsCompleted()) {
        task.BindTo(owner.lifetime);
        if (registry.entries.size() >= registry.pruneAt)
            PruneFinished(registry);
        registry.entries.push_back({handle.Id(), owner.key, task.Control()});
    }
    // Must follow the push_back, because Forget empties the task and Control() would then give
    // null.
    task.Forget();
    return handle;
}

void Routines::Stop(RoutineHandle handle) {
    RoutineRegistry& registry = Registry();
    auto it = Find(registry, handle.Id());
    if (it == registry.entries.end())
        return;
    auto control = std::move(it->control);
    registry.entries.erase(it);
    detail::TaskRuntime::Cancel(*control, true);
}

void Routines::StopAll(const void* key) {
    RoutineRegistry& registry = Registry();
    std::vector<std::shared_ptr<detail::TaskControl>> stopped;
    std::erase_if(registry.entries, [&](RoutineEntry& e) {
        if (e.key != key)
            return false;
        stopped.push_back(std::move(e.control));
        return true;
    });
    // Cancelling may run destructors that start or stop routines; the registry is settled first.
    for (auto& control : stopped)
        detail::TaskRuntime::Cancel(*control, true);
}

bool Routines::IsRunning(RoutineHandle handle) {
    RoutineRegistry& registry = Registry();
    auto it = Find(registry, handle.Id());
    // A dead owner counts as stopped at once, although the task itself ends only at its next
    // resumption point.
    return it != registry.entries.end() && it->Running() &&
           (!it->control->hasOwner || it->control->owner.Alive());
}

size_t Routines::RunningCount(const void* key) {
    const auto& entries = Registry().entries;
    return static_cast<size_t>(std::count_if(entries.begin(), entries.end(), [key](const RoutineEntry& e) {
        return e.key == key && e.Running() && e.control->owner.Alive();
    }));
}

size_t Routines::RunningCount() {
    const auto& entries = Registry().entries;
    return static_cast<size_t>(std::count_if(entries.begin(), entries.end(), [](const RoutineEntry& e) {
        return e.Running() && e.control->owner.Alive();
    }));
}

bool RoutineHandle::IsRunning() const {
    return Routines::IsRunning(*this);
}

void RoutineHandle::Stop() const {
    Routines::Stop(*this);
}

}  // namespace engine

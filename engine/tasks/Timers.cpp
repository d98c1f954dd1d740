/*
 * Runs callbacks once, every frame or at an interval, from one table swept in the Tasks phase.
 * Each timer gets a fresh id, and the Disposable handed out holds just that id, so disposing it
 * after the timer has gone does nothing. During a sweep new timers are kept aside and cancelled
 * ones only marked; merging and compacting follow afterwards. The table has no lock and must be
 * used from one thread.
 */
#include "engine/tasks/Timers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/tasks/TaskRuntime.h"

namespace engine {
namespace {

// Allows for rounding in summed deltas: a period of 0.5 counts as reached at 0.4999995.
constexpr double kTimeTolerance = 1e-6;

enum class TimerKind : uint8_t { Once, EveryFrame, Repeat };

struct TimerEntry {
    uint64_t id = 0;
    TimerKind kind = TimerKind::Once;
    DelayKind clock = DelayKind::Scaled;
    double period = 0.0;
    double elapsed = 0.0;
    int64_t startFrame = 0;
    std::function<void()> action;
    LifetimeRef owner;
    bool removed = false;
};

struct TimerTable {
    std::vector<TimerEntry> entries;  // ordered by id
    std::vector<TimerEntry> added;    // made while the table runs
    uint64_t nextId = 1;
    bool running = false;
    bool hooksAdded = false;
};

TimerTable& Table() {
    static TimerTable table;
    return table;
}

TimerEntry* FindIn(std::vector<TimerEntry>& entries, uint64_t id) {
    auto it = std::lower_bound(entries.begin(), entries.end(), id,
                               [](const TimerEntry& e, uint64_t value) { return e.id < value; });
    return it != entries.end() && it->id == id ? &*it : nullptr;
}

// Drops removed timers. Their actions are destroyed last: a capture's destructor may dispose
// another timer.
void Compact(TimerTable& table) {
    std::vector<std::function<void()>> doomed;
    for (auto& entry : table.entries) {
        if (entry.removed)
            doomed.push_back(std::move(entry.action));
    }
    // The actions have moved to `doomed`, whose destructor runs after this erase, so a nested
    // Cancel from a capture finds the table in order.
    std::erase_if(table.entries, [](const TimerEntry& e) { return e.removed; });
}

void Cancel(uint64_t id) {
    TimerTable& table = Table();
    TimerEntry* entry = FindIn(table.entries, id);
    if (entry == nullptr)
        entry = FindIn(table.added, id);
    if (entry == nullptr)
        return;
    entry->removed = true;
    // While the table runs, the action may be the caller; it is dropped after the run.
    if (!table.running)
        Compact(table);
}

bool Due(TimerEntry& entry, int64_t now) {
    if (now == entry.startFrame)
        return false;
    // Decided before any delta is added, so these timers also fire while the time scale is 0.
    if (entry.kind == TimerKind::EveryFrame)
        return true;
    entry.elapsed += entry.clock == DelayKind::Scaled ? Time::DeltaTime() : Time::UnscaledDeltaTime();
    if (entry.elapsed + kTimeTolerance < entry.period)
        return false;
    if (entry.kind == TimerKind::Repeat) {
        // The excess is carried over so that the interval does not drift, but whole missed periods
        // are dropped. With period 0.5 and 1.3 elapsed, 0.8 remains, fmod leaves 0.3, and the
        // action runs once.
        entry.elapsed -= entry.period;
        if (entry.elapsed + kTimeTolerance >= entry.period)
            entry.elapsed = std::fmod(entry.elapsed, entry.period);
    }
    return true;
}

void Fire(TimerEntry& entry) {
    try {
        entry.action();
    } catch (const std::exception& e) {
        Log::Error(std::string("Timer action threw: ") + e.what());
        // A failing timer is removed, so it does not throw and log again on its next turn.
        entry.removed = true;
    } catch (...) {
        Log::Error("Timer action threw an unknown exception");
        entry.removed = true;
    }
}

void RunTimers() {
    TimerTable& table = Table();
    int64_t now = Time::FrameCount();
    // While this is set, Add leaves `entries` alone; growing it would invalidate the loop and the
    // action being called. Cancel only marks entries, for the same reason.
    table.running = true;
    for (TimerEntry& entry : table.entries) {
        if (entry.removed)
            continue;
        if (!entry.owner.Alive()) {
            entry.removed = true;
            continue;
        }
        if (!Due(entry, now))
            continue;
        // Marked before the call, so an action that asks for ActiveCount does not count its own
        // finished timer.
        if (entry.kind == TimerKind::Once)
            entry.removed = true;
        Fire(entry);
    }
    table.running = false;
    // Ids only grow, so appending these keeps `entries` sorted for the binary search in FindIn.
    for (auto& entry : table.added)
        table.entries.push_back(std::move(entry));
    table.added.clear();
    Compact(table);
}

void ResetTimers() {
    TimerTable& table = Table();
    // nextId is not reset with the lists, so a Disposable from before the reset cannot match a
    // later timer.
    std::vector<TimerEntry> dropped = std::move(table.entries);
    std::vector<TimerEntry> droppedAdded = std::move(table.added);
    table.entries.clear();
    table.added.clear();
    // `dropped` goes out of scope here; actions' captures may dispose other timers safely.
}

Disposable Add(TimerKind kind, double period, std::function<void()> action, DelayKind clock,
               LifetimeRef owner) {
    TimerTable& table = Table();
    if (!table.hooksAdded) {
        table.hooksAdded = true;
        // Timers run after the tasks' resumptions in every frame, whichever module was used first.
        detail::TaskRuntime::EnsureHooks();
        FrameHooks::Add(FramePhase::Tasks, RunTimers);
        FrameHooks::AddResetHook(ResetTimers);
    }
    TimerEntry entry;
    entry.id = table.nextId++;
    entry.kind = kind;
    entry.clock = clock;
    entry.period = period;
    entry.startFrame = Time::FrameCount();
    entry.action = std::move(action);
    entry.owner = std::move(owner);
    uint64_t id = entry.id;
    (table.running ? table.added : table.entries).push_back(std::move(entry));
    return Disposable([id] { Cancel(id); });
}

}  // namespace

Disposable Timers::After(double seconds, std::function<void()> action, DelayKind clock, LifetimeRef owner) {
    return Add(TimerKind::Once, seconds, std::move(action), clock, std::move(owner));
}

Disposable Timers::EveryFrame(std::function<void()> action, LifetimeRef owner) {
    return Add(TimerKind::EveryFrame, 0.0, std::move(action), DelayKind::Scaled, std::move(owner));
}

Disposable Timers::Interval(double seconds, std::function<void()> action, DelayKind clock,
                            LifetimeRef owner) {
    // A Repeat timer with period 0 would reach fmod with a zero divisor, which gives NaN. The
    // clock is dropped here, as an every-frame timer does not measure time.
    if (seconds <= 0.0)
        return EveryFrame(std::move(action), std::move(owner));
    return Add(TimerKind::Repeat, seconds, std::move(action), clock, std::move(owner));
}

size_t Timers::ActiveCount() {
    const TimerTable& table = Table();
    // A timer whose owner has died stays in the table until the next sweep but is not counted.
    auto live = [](const TimerEntry& e) { return !e.removed && e.owner.Alive(); };
    return static_cast<size_t>(std::count_if(table.entries.begin(), table.entries.end(), live) +
                               std::count_if(table.added.begin(), table.added.end(), live));
}

}  // namespace engine

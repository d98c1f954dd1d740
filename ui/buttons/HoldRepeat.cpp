/*
 * Runs a delayed, repeating callback as a routine whose handle the caller keeps, so the caller can
 * also stop it early.
 */
#include "ui/buttons/HoldRepeat.h"

#include <utility>

#include "engine/tasks/Tasks.h"

void RestartHoldRepeat(engine::RoutineHandle& handle, engine::RoutineOwner owner, float firstDelay,
                       float repeat, std::function<bool()> held, std::function<void()> tick) {
    engine::Routines::Stop(handle);
    handle = engine::Routines::Start(
        owner, [firstDelay, repeat, held = std::move(held), tick = std::move(tick)]() -> engine::Task<void> {
            co_await engine::DelaySeconds(firstDelay);
            // Asked before each tick, so a press released within firstDelay gets none. Delays of
            // 0.1 and 0.02 tick at about 0.1, 0.12 and 0.14 s.
            while (held()) {
                tick();
                co_await engine::DelaySeconds(repeat);
            }
        });
}

/*
 * Keeps one optional pair for the whole program, a start in UTC ticks and the steady-clock instant
 * it was set, and derives the time from both, so later changes to the system's clock don't move
 * it.
 */
#include "engine/text/ProgramClock.h"

#include <chrono>

namespace engine {
namespace {

struct Start {
    int64_t ticks = 0;
    std::chrono::steady_clock::time_point at;
};

std::optional<Start>& StartOf() {
    static std::optional<Start> start;
    return start;
}

}  // namespace

void ProgramClock::StartAt(DateTime start) {
    StartOf() = Start{start.ToUniversalTime().Ticks(), std::chrono::steady_clock::now()};
}

void ProgramClock::Stop() {
    StartOf().reset();
}

std::optional<int64_t> ProgramClock::NowTicks() {
    const std::optional<Start>& start = StartOf();
    if (!start)
        return std::nullopt;
    const auto elapsed = std::chrono::steady_clock::now() - start->at;
    // The division drops part ticks: 250 ns adds 2.
    return start->ticks + std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() / 100;
}

}  // namespace engine

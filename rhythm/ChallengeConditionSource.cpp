/*
 * Holds one process-wide callback and asks it afresh on each query, so no condition is cached
 * here.
 */
#include "rhythm/ChallengeConditionSource.h"

#include <utility>

#include "engine/base/FrameHooks.h"

namespace {

ChallengeConditionSource::Source& Slot() {
    static ChallengeConditionSource::Source source;
    // Runs once, on the first access; after a reset the slot is empty and Current gives nullopt.
    static const bool resetRegistered = [] {
        engine::FrameHooks::AddResetHook([] { Slot() = nullptr; });
        return true;
    }();
    (void)resetRegistered;
    return source;
}

}  // namespace

void ChallengeConditionSource::Set(Source source) {
    Slot() = std::move(source);
}

std::optional<ChallengeConditionSource::Condition> ChallengeConditionSource::Current() {
    const Source& source = Slot();
    return source ? source() : std::nullopt;
}

#include "songs/screens/ResultServices.h"

#include <utility>

#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"

namespace {

struct Slots {
    std::shared_ptr<IResultWorkRules> rules;
    std::function<bool()> verdict;
};

Slots& TheSlots() {
    static Slots slots;
    static const bool hooked = [] {
        engine::FrameHooks::AddResetHook([] { TheSlots() = Slots{}; });
        return true;
    }();
    (void)hooked;
    return slots;
}

}  // namespace

std::shared_ptr<IResultWorkRules> ResultServices::WorkRules() {
    Slots& slots = TheSlots();
    if (!slots.rules)
        slots.rules = IResultWorkRules::OfCurrentCharacter();
    return slots.rules;
}

void ResultServices::SetWorkRules(std::shared_ptr<IResultWorkRules> rules) {
    TheSlots().rules = std::move(rules);
}

std::function<bool()> ResultServices::ChallengeVerdict() {
    Slots& slots = TheSlots();
    if (!slots.verdict)
        return [] {
            engine::Log::Message("[default] CheckChallengeClear");
            return false;
        };
    return slots.verdict;
}

void ResultServices::SetChallengeVerdict(std::function<bool()> verdict) {
    TheSlots().verdict = std::move(verdict);
}

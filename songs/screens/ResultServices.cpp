/*
 * Keeps the work rules and the challenge verdict in two slots private to this file, so the result
 * screen uses them without knowing which subsystem filled them.
 */
#include "songs/screens/ResultServices.h"

#include <utility>

#include "core/services/ServiceSlot.h"

namespace {

ServiceSlot<IResultWorkRules> rulesSlot("ResultServices.WorkRules");
FunctionSlot<bool()> verdictSlot("ResultServices.ChallengeVerdict");

}  // namespace

std::shared_ptr<IResultWorkRules> ResultServices::WorkRules() {
    return rulesSlot.Get();
}

void ResultServices::SetWorkRules(std::shared_ptr<IResultWorkRules> rules) {
    rulesSlot.Fill(std::move(rules));
}

std::function<bool()> ResultServices::ChallengeVerdict() {
    return verdictSlot.Get();
}

void ResultServices::SetChallengeVerdict(std::function<bool()> verdict) {
    verdictSlot.Fill(std::move(verdict));
}

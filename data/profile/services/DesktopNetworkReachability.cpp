/*
 * Answers reachability from the last recorded connectivity check, held in one resettable record
 * that all instances share.
 */
#include "data/profile/services/DesktopNetworkReachability.h"

#include <optional>

#include "core/services/ServiceSlots.h"
#include "engine/base/Log.h"

namespace {

struct LastCheck {
    // Empty until a check has answered, which IsReachable reads as online.
    std::optional<bool> online;
};

LastCheck& TheLastCheck() {
    return ResettableSlots<LastCheck>();
}

}  // namespace

bool DesktopNetworkReachability::IsReachable() const {
    return TheLastCheck().online.value_or(true);
}

void DesktopNetworkReachability::RecordCheck(bool online) {
    LastCheck& last = TheLastCheck();
    // Only a change is logged. The empty start differs from both answers, so the sequence true,
    // true, false logs twice.
    if (last.online != online)
        engine::Log::Message(online ? "Network: reachable (the connectivity check answered)"
                                    : "Network: not reachable (the connectivity check failed)");
    last.online = online;
}

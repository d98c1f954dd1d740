#pragma once

#include <string>

#include "engine/base/Event.h"

// The achievement tracker's events that the merge raises after it stores a server record. The
// missions subsystem listens (its achievement workers); until then nobody does and nothing happens.
// Listeners are dropped by an engine reset.
class PlayerMissionEvents {
public:
    // (condition id, condition sub-id) after each progress record is stored.
    static engine::Event<int, std::string>& OnPlayerMissionProgressUpdate();
    // (achievement id) after each reward record is stored.
    static engine::Event<std::string>& OnPlayerMissionRewardStateChange();
};

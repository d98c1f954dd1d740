#pragma once

#include <functional>

#include "core/services/ServerAPIResult.h"

// A failed request goes to the failure handler of its code: a time-out offers `repeat`; giving up runs
// `giveUp` (when given) and then leaves for the lobby.
void FailThenLobby(const ServerAPIResult& result, std::function<void()> repeat,
                   std::function<void()> giveUp = {});

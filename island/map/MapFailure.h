#pragma once

#include <functional>

#include "core/services/ServerAPIResult.h"

// A failed operation of a map object goes to the handler of its failure code: a time-out offers to send
// the same request again (`repeat`, which passes the repeat flag so the first token goes again), and
// giving up leaves the island for the lobby (MainGameSystem::ForceBackToLobby).
class MapFailure {
public:
    static void Handle(const ServerAPIResult& result, std::function<void()> repeat);
};

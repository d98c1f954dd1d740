/*
 * Selects the error strategy by the result's FailCode and hands it both ways out, the caller's
 * repeat and the give-up.
 */
#include "island/map/MapFailure.h"

#include <utility>

#include "island/map/MainGameSystem.h"
#include "net/errors/IAPIErrorStrategy.h"

void MapFailure::Handle(const ServerAPIResult& result, std::function<void()> repeat) {
    IAPIErrorStrategy::GetAPIErrorStrategy(result.FailCode)
        ->DoError(result.FailCode, result.FailMessage, std::move(repeat),
                  [] { MainGameSystem::ForceBackToLobby(); });
}

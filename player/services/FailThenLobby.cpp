/*
 * Turns a failed result into an error popup whose give-up path is one combined continuation.
 */
#include "player/services/FailThenLobby.h"

#include <utility>

#include "player/services/PlayerServices.h"

void FailThenLobby(const ServerAPIResult& result, std::function<void()> repeat,
                   std::function<void()> giveUp) {
    PlayerServices::Popups()->DoError(result.FailCode, result.FailMessage, std::move(repeat),
                                      [giveUp = std::move(giveUp)] {
                                          // giveUp runs before the island is left. The popups slot
                                          // is read afresh afterwards, so the service registered
                                          // at that moment is used.
                                          if (giveUp)
                                              giveUp();
                                          PlayerServices::Popups()->ForceBackToLobby();
                                      });
}

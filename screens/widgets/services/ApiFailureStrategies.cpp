/*
 * Forwards each failure to a strategy looked up by its code, with separate lookups for game
 * operations and purchases. The object holds no state of its own.
 */
#include "screens/widgets/services/ApiFailureStrategies.h"

#include <utility>

#include "net/errors/IAPIErrorStrategy.h"
#include "net/errors/IAPIErrorStrategy_IAP.h"

void ApiFailureStrategies::DoError(int code, const std::string& message, Action repeat, Action continuation) {
    // The code is passed on as well as used for the lookup, and both callbacks are moved, so they
    // belong to the strategy call from here.
    IAPIErrorStrategy::GetAPIErrorStrategy(code)->DoError(code, message, std::move(repeat),
                                                          std::move(continuation));
}

void ApiFailureStrategies::DoError_IAP(int code, const std::string& message, Action repeat,
                                       Action continuation) {
    IAPIErrorStrategy_IAP::GetAPIErrorStrategy_IAP(code)->DoError(code, message, std::move(repeat),
                                                                  std::move(continuation));
}

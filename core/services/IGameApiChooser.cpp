/*
 * Gives the pure virtual DoError a body that derived choosers can call by qualified name: it logs
 * and continues, never repeating.
 */
#include "core/services/IGameApiChooser.h"

#include "core/services/defaults/DefaultServiceLog.h"

void IGameApiChooser::DoError(int failCode, const std::string& failMessage, std::function<void()> /*repeat*/,
                              std::function<void()> continuation) {
    LogDefaultService("IAPIErrorStrategy.DoError " + std::to_string(failCode) + " " + failMessage);
    // Calling an empty std::function would throw, so a caller may leave the continuation out.
    if (continuation)
        continuation();
}

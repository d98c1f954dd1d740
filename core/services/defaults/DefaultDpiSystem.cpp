/*
 * Logs the DPI request and leaves the display settings alone.
 */
#include "core/services/defaults/DefaultDpiSystem.h"

#include "core/services/defaults/DefaultServiceLog.h"

void DefaultDpiSystem::SetDPI() {
    LogDefaultService("DpiSystem.SetDPI");
}

/*
 * Logs whether server or local mode was asked for; the choice is not stored.
 */
#include "core/services/defaults/DefaultGameApiChooser.h"

#include "core/services/defaults/DefaultServiceLog.h"

void DefaultGameApiChooser::ChooseAPI(bool useServerAPI) {
    LogDefaultService(useServerAPI ? "APIManager.ChooseAPI server" : "APIManager.ChooseAPI local");
}

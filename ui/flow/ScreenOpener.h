#pragma once

#include <string>
#include <string_view>

#include "engine/tasks/Task.h"

// Opens a full screen of a higher folder by its template name: requested from the UI station and
// opened with its ShowAction. A screen whose template is not registered is logged and skipped.
class ScreenOpener {
public:
    // True when the screen was opened. `label` starts the log line of a missing screen.
    static engine::Task<bool> Open(std::string label, std::string key);
    // "<label> <key> is not registered".
    static std::string UnregisteredLine(std::string_view label, std::string_view key);
};

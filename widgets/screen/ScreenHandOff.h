#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/tasks/Task.h"

// Hands the display to a full screen of another subsystem by its template name, with the action to run
// once it has closed (for screens that are views; others close without telling).
class ScreenHandOff {
public:
    // Whether the screen's template is registered; when it is not, logs "<label> <key> is not registered".
    static bool Exists(std::string_view label, std::string_view key);
    // The screen from the UI station, given `closeAfter`, then opened with its ShowAction. False when it
    // does not exist (logged as above).
    static engine::Task<bool> Open(std::string label, std::string key, std::function<void()> closeAfter);
};

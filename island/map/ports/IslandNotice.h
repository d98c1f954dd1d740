#pragma once

#include <functional>
#include <string>

#include "engine/tasks/Task.h"

// The plain notice that stands in for a screen of a later subsystem: "Notice" over the UI entry
// "IslandScreenNotReady" with the screen's own name (the UI entry "IslandScreen_<screen>"), and a log
// line naming the screen's type. `close` runs once when the notice closes.
class IslandNotice {
public:
    static constexpr const char* BodyKey = "IslandScreenNotReady";
    static constexpr const char* NamePrefix = "IslandScreen_";

    static engine::Task<void> ScreenNotReady(const std::string& screen, std::function<void()> close);
    // The log line: "Island: <screen> is not built yet; a notice stands in".
    static std::string LogLine(const std::string& screen);
};

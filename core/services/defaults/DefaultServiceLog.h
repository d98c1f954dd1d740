#pragma once

#include <string>
#include <string_view>

#include "engine/base/Log.h"

// Every default service logs the operation it stands in for as "[default] <operation>", so a run
// without the real subsystem still shows what it would have done.
inline constexpr std::string_view DefaultServiceLogPrefix = "[default] ";

inline void LogDefaultService(std::string_view operation) {
    std::string line(DefaultServiceLogPrefix);
    line += operation;
    engine::Log::Message(line);
}

#pragma once

#include <cstdint>
#include <optional>

#include "engine/text/DateTime.h"

namespace engine {

// A program's clock set from its command line: from StartAt on, DateTime::UtcNow reads the start and
// runs on at the steady clock's pace. Kept past the engine's reset hooks; DateTime::SetClock still
// goes first.
class ProgramClock {
public:
    ProgramClock() = delete;

    static void StartAt(DateTime start);
    // The system's clock again.
    static void Stop();
    // The clock's time as UTC ticks; nothing while it was not started.
    static std::optional<int64_t> NowTicks();
};

}  // namespace engine

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"

namespace engine {

// Whether the documents that keep the player's progress (the save, the preferences) could be
// written the last time they were. Their stores report every write; the game tells the player
// when a document stops being written and a run ends with its own status while one is failing.
// Main thread only. It outlives the engine's shutdown, so the run's end can still be judged by it;
// the test fixture clears it.
class StoreHealth {
public:
    struct Failure {
        std::filesystem::path document;
        // Why it could not be written, as the system said it.
        std::string reason;
        // The errno of the failure, 0 when there is none.
        int errorNumber = 0;
    };

    // The outcome of a write of `document` (or of a check that it can be written at all).
    static void ReportWritten(const std::filesystem::path& document);
    static void ReportFailed(const std::filesystem::path& document, std::string reason, int errorNumber = 0);

    // The documents whose last write failed, in the order they first failed.
    static std::vector<Failure> Failing();
    static bool AnyFailing();
    // Raised when a document's write fails after its last one did not (or it is the first).
    static Event<const Failure&>& FailedEvent();

    static void Clear();
};

}  // namespace engine

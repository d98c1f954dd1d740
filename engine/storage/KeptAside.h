#pragma once

#include <sys/types.h>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct KeptAsideResult {
    bool ok = false;
    // The copy written.
    std::filesystem::path path;
    std::string error;

    explicit operator bool() const { return ok; }
};

// Copies of documents that could not be used as they stand, kept next to them before anything
// overwrites them. A copy is named "<document name>.<kind>-<UTC time>" (for example
// "BRIM_Save.json.bad-20261229T020159Z"; "-2", "-3" and so on follow the time when that name is
// taken), is readable by its owner only and is written atomically. Only the newest copies of a
// document and kind are kept.
class KeptAside {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr mode_t Mode = 0600;
    // A folder moved aside keeps its owner's search bit.
    static constexpr mode_t FolderMode = 0700;
    static constexpr size_t Limit = 10;
    // A document that did not read, wholly or in part.
    static constexpr const char* Unreadable = "bad";

    // Keeps `bytes` as a new copy of `document` (which need not exist: a document held inside
    // another store is named by the path its copies go to) and removes the oldest copies beyond
    // Limit. The copy just written is never removed.
    static KeptAsideResult Keep(const std::filesystem::path& document, std::string_view bytes,
                                std::string_view kind = Unreadable);
    // Renames `document` itself to a new copy's name (for a file that cannot even be read; a link
    // is moved as a link) and narrows a file of the game's to Mode, a folder to FolderMode; prunes like Keep.
    // A document that cannot be moved keeps its mode.
    static KeptAsideResult MoveAside(const std::filesystem::path& document,
                                     std::string_view kind = Unreadable);
    // The copies of `document` and kind, oldest first.
    static std::vector<std::filesystem::path> Copies(const std::filesystem::path& document,
                                                     std::string_view kind = Unreadable);
    // The contents of the newest copy; nothing when there is none.
    static std::optional<std::string> Newest(const std::filesystem::path& document,
                                             std::string_view kind = Unreadable);

    // Replaces the clock that dates the copies (tests); null restores the system clock.
    static void SetClock(Clock clock);
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Built-in resources by path below the content folder. A path names a file with or without its
// extension: "SettingFile/BaseSetting" finds the file itself, then ".json", then ".txt", then
// any other file of that name in the folder (alphabetically first). Paths that would leave the
// content folder find nothing.
class Resources {
public:
    // The content folder; until set, $BRIM_CONTENT_DIR or "content" in the working folder.
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path Root();

    static std::optional<std::filesystem::path> Find(std::string_view path);
    static bool Exists(std::string_view path) { return Find(path).has_value(); }
    // UTF-8 text with a leading BOM skipped.
    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);
};

}  // namespace engine

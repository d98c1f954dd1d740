#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Where the older chart loaders look: the streaming-assets folder (the content folder unless a tool
// names another) and the built-in text resources. A missing file logs its message and gives nothing;
// a file that is there but cannot be read (no permission, no regular file, too large) logs
// "檔案格式錯誤" and gives nothing.
class ChartTextFolder {
public:
    static std::filesystem::path StreamingAssets();
    // Empty puts the content folder back.
    static void SetStreamingAssets(std::filesystem::path folder);

    enum class Failure { None, Missing, CannotOpen };
    struct Text {
        std::optional<std::string> text;
        Failure failure = Failure::None;
    };
    static Text ReadFile(const std::filesystem::path& file);
    // The resource at a path without extension.
    static std::optional<std::string> ReadResource(std::string_view path);

    // The file read with the loaders' messages: `missingLog` for a missing file.
    static std::optional<std::string> LoadFile(const std::filesystem::path& file,
                                               const std::string& missingLog);
};

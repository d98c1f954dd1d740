#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/base/Log.h"
#include "tools/dev/chart/ChartText.h"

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
    // The resource read with the loaders' messages: `missingLog` when there is none.
    static std::optional<std::string> LoadResource(std::string_view path, const std::string& missingLog);
    // The parts of a chart's name, or nothing (with "檔案格式錯誤") for a name that may not stand in a path.
    static std::optional<ChartNameParts> NameParts(std::string_view gameName, int Id, int chapter, int diff);

    // What a loader gives for a read chart text: its sections, or nothing with "檔案格式錯誤" and why.
    template <typename Result>
    static auto Loaded(Result read) -> std::optional<std::remove_reference_t<decltype(*read)>> {
        if (!read) {
            engine::Log::Message(ChartText::UnreadableLog);
            engine::Log::Warning("The chart text does not read: " + read.error);
            return std::nullopt;
        }
        return std::move(*read);
    }
};

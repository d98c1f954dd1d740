/*
 * Reads chart texts from files or built-in resources and turns failures into log lines and empty
 * results. ReadFile tells a missing file from an unreadable one, and LoadFile adds the loaders'
 * messages to that. The streaming folder is one setting for the whole process, shared by
 * StreamingAssets and SetStreamingAssets.
 */
#include "tools/dev/chart/ChartTextFolder.h"

#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TextFile.h"
#include "tools/dev/chart/ChartText.h"

namespace {

// A local static is built on first use, so it is ready even when called during another file's
// static initialization.
std::filesystem::path& StreamingOverride() {
    static std::filesystem::path folder;
    return folder;
}

}  // namespace

std::filesystem::path ChartTextFolder::StreamingAssets() {
    return StreamingOverride().empty() ? engine::Resources::Root() : StreamingOverride();
}

void ChartTextFolder::SetStreamingAssets(std::filesystem::path folder) {
    StreamingOverride() = std::move(folder);
}

ChartTextFolder::Text ChartTextFolder::ReadFile(const std::filesystem::path& file) {
    engine::FileReadResult read = engine::TextFile::Read(file);
    if (!read) {
        Text result;
        result.failure =
            read.failure == engine::FileReadFailure::Missing ? Failure::Missing : Failure::CannotOpen;
        // Only the unreadable case logs its cause here; LoadFile then adds the general message, so
        // that case gives two log lines.
        if (result.failure == Failure::CannotOpen)
            engine::Log::Warning(read.error);
        return result;
    }
    std::string text(read.bytes->begin(), read.bytes->end());
    // Trim does not remove a UTF-8 byte order mark, so left in place it would spoil the first
    // header field, where the readers expect the tempo.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    return Text{std::move(text), Failure::None};
}

std::optional<std::string> ChartTextFolder::ReadResource(std::string_view path) {
    return engine::Resources::LoadText(path);
}

std::optional<std::string> ChartTextFolder::LoadResource(std::string_view path,
                                                         const std::string& missingLog) {
    std::optional<std::string> text = ReadResource(path);
    if (!text)
        engine::Log::Message(missingLog);
    return text;
}

std::optional<ChartNameParts> ChartTextFolder::NameParts(std::string_view gameName, int Id, int chapter,
                                                         int diff) {
    std::optional<ChartNameParts> parts = ChartNameParts::Of(gameName, Id, chapter, diff);
    if (!parts)
        engine::Log::Message(ChartText::UnreadableLog);
    return parts;
}

std::optional<std::string> ChartTextFolder::LoadFile(const std::filesystem::path& file,
                                                     const std::string& missingLog) {
    Text read = ReadFile(file);
    if (read.failure == Failure::Missing) {
        engine::Log::Message(missingLog);
        return std::nullopt;
    }
    if (read.failure == Failure::CannotOpen) {
        engine::Log::Message(ChartText::UnreadableLog);
        return std::nullopt;
    }
    // ReadFile fills the text whenever the failure is None, so past both checks it is present.
    return std::move(read.text);
}

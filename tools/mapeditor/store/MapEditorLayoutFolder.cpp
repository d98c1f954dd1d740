/*
 * Settles which folder the layouts live in and creates it before handing it out. Both entry points
 * end in Prepare, so a failure is logged there and comes back as nullopt; PrepareDefault first
 * turns down the source tree's content.
 */
#include "tools/mapeditor/store/MapEditorLayoutFolder.h"

#include <string>
#include <system_error>

#include "engine/base/Log.h"

std::filesystem::path MapEditorLayoutFolder::ContentLayouts(const std::filesystem::path& contentFolder) {
    return contentFolder / FolderName;
}

std::optional<std::filesystem::path> MapEditorLayoutFolder::Prepare(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The second test also refuses a path that is no folder; the message then carries a reason
    // only if the system gave one.
    if (error || !std::filesystem::is_directory(folder, error)) {
        engine::Log::Error("Map editor: cannot use the layout folder " + folder.string() +
                           (error ? ": " + error.message() : std::string()));
        return std::nullopt;
    }
    return folder;
}

std::optional<std::filesystem::path> MapEditorLayoutFolder::PrepareDefault(
    const std::filesystem::path& contentFolder, const std::filesystem::path& sourceContent) {
    std::error_code error;
    // Compares what the paths lead to, not their spelling, so a relative or linked path to the
    // source content matches too.
    if (!sourceContent.empty() && std::filesystem::equivalent(contentFolder, sourceContent, error)) {
        engine::Log::Error("Map editor: " + contentFolder.string() +
                           " is the source tree's content, which is never edited in place; name the "
                           "build's content folder with --content, or a folder with --layouts");
        return std::nullopt;
    }
    return Prepare(ContentLayouts(contentFolder));
}

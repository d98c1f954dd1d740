#pragma once

#include <filesystem>
#include <optional>

// Where the editor reads and writes the layouts. Without a folder named, the game's own: the text-asset
// folder "TextAsset" of the content folder the game loads (the build's), so what is saved is what the
// game reads next. The source tree's content is never edited in place.
class MapEditorLayoutFolder {
public:
    static constexpr const char* FolderName = "TextAsset";

    // The layouts folder of a content folder.
    static std::filesystem::path ContentLayouts(const std::filesystem::path& contentFolder);
    // The content folder's layouts folder, created when missing; nothing (logged) when it cannot be
    // made or when the content folder is the source tree's (`sourceContent`, empty: no such check).
    static std::optional<std::filesystem::path> PrepareDefault(const std::filesystem::path& contentFolder,
                                                               const std::filesystem::path& sourceContent);
    // A folder the user named, created when missing; nothing (logged) when it cannot be made.
    static std::optional<std::filesystem::path> Prepare(const std::filesystem::path& folder);
};

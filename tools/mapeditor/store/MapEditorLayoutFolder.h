#pragma once

#include <filesystem>
#include <optional>

// Where the editor keeps the layouts it edits when no folder is named: "MapEditor/Layouts" in the
// user's data folder, filled on first use with a copy of the sample layouts (the content's
// "TextAsset/MapData_<n>.json"), so the shipped content is never edited in place.
class MapEditorLayoutFolder {
public:
    static constexpr const char* FolderName = "MapEditor/Layouts";

    static std::filesystem::path DefaultFolder();
    // The default folder, created and filled with the sample layouts when it does not exist yet;
    // nothing (logged) when it cannot be made.
    static std::optional<std::filesystem::path> PrepareDefault(const std::filesystem::path& contentFolder);
    // A folder the user named, created when missing; nothing (logged) when it cannot be made.
    static std::optional<std::filesystem::path> Prepare(const std::filesystem::path& folder);
};

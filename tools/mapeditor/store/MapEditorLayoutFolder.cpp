#include "tools/mapeditor/store/MapEditorLayoutFolder.h"

#include <system_error>

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/TextFile.h"

std::filesystem::path MapEditorLayoutFolder::DefaultFolder() {
    return engine::DataFolder::Path() / FolderName;
}

std::optional<std::filesystem::path> MapEditorLayoutFolder::Prepare(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder, error)) {
        engine::Log::Error("Map editor: cannot use the layout folder " + folder.string() +
                           (error ? ": " + error.message() : std::string()));
        return std::nullopt;
    }
    return folder;
}

std::optional<std::filesystem::path> MapEditorLayoutFolder::PrepareDefault(
    const std::filesystem::path& contentFolder) {
    const std::filesystem::path folder = DefaultFolder();
    std::error_code error;
    if (std::filesystem::is_directory(folder, error))
        return folder;
    if (!Prepare(folder))
        return std::nullopt;
    const std::filesystem::path samples = contentFolder / "TextAsset";
    int copied = 0;
    for (const auto& entry : std::filesystem::directory_iterator(samples, error)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file(error) || !name.starts_with("MapData_") || !name.ends_with(".json"))
            continue;
        std::optional<std::string> text = engine::TextFile::ReadText(entry.path());
        if (!text || !engine::TextFile::WriteText(folder / name, *text)) {
            engine::Log::Error("Map editor: cannot copy the sample layout " + entry.path().string());
            continue;
        }
        ++copied;
    }
    engine::Log::Message("Map editor: " + std::to_string(copied) + " sample layouts copied to " +
                         folder.string());
    return folder;
}

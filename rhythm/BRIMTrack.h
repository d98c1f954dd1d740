#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "rhythm/BRIMTrackData.h"

// Chart files: their paths and loaders. A chart of the game is the built-in text resource
// "BRIMTrack/BRIMTrack" + the song id in two digits + "_Ch" + mode + "_D" + difficulty.
class BRIMTrack {
public:
    static constexpr const char* TrackName = "BRIMTrack";
    static constexpr const char* MissingLog = "無資料";
    static constexpr const char* UnreadableLog = "檔案格式錯誤";

    static std::string getFilePath(std::string_view gameName, int Id, int mode, int diff, bool ExtensionName);

    // The document of a chart text; nothing (logged "檔案格式錯誤" with the reason) for a text that is
    // no chart or lies beyond the reader's bounds.
    static std::optional<BRIMTrackData> NoteTextToJSONTrack(std::string_view data);

    enum class LoadFailure { None, Missing, Unreadable };
    struct Loaded {
        std::optional<BRIMTrackData> track;
        LoadFailure failure = LoadFailure::None;
    };

    // From the built-in resources; a missing chart logs "無資料".
    static Loaded LoadResources(std::string_view gameName, int Id, int mode, int diff);
    static std::optional<BRIMTrackData> LoadResourcesJSONTracks(std::string_view gameName, int Id, int mode,
                                                                int diff) {
        return LoadResources(gameName, Id, mode, diff).track;
    }
    // The chart test scene's loaders: the file below a folder (the streaming assets, the persistent
    // data folder) at the path with ".txt". A missing file logs "無資料_Id" + id + "_chapter" + mode +
    // "_diff" + difficulty (streaming) or "無資料:" + the path (data folder); a file that cannot be
    // opened or read as a chart logs "檔案格式錯誤".
    static std::optional<BRIMTrackData> LoadStreamingJSONTracks(const std::filesystem::path& streamingFolder,
                                                                std::string_view gameName, int Id, int mode,
                                                                int diff);
    static std::optional<BRIMTrackData> LoaddataPathJSONTracks(const std::filesystem::path& dataFolder,
                                                               std::string_view gameName, int Id, int mode,
                                                               int diff);
};

/*
 * Finds a chart by game name, song id, mode and difficulty, and turns its text into a
 * BRIMTrackData. getFilePath gives the same relative path to every loader; the text then comes
 * from the built-in resources or from a file below a given folder. Both routes end in
 * NoteTextToJSONTrack, the one place where text is parsed. Failures are logged and come back as an
 * empty optional, and LoadResources also says which kind of failure it was.
 */
#include "rhythm/BRIMTrack.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/storage/Resources.h"
#include "rhythm/ChartReader.h"

namespace {

// Reads at most MaxTextBytes + 1 bytes, so an oversized file is told apart without reading it all.
std::optional<std::string> ReadFileBounded(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text(ChartReader::MaxTextBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the end and fail bits, which is the normal case here;
    // only the bad bit means a real read error. An empty file therefore gives an empty string, not
    // a failure.
    if (in.bad())
        return std::nullopt;
    text.resize(static_cast<size_t>(in.gcount()));
    return text;
}

std::optional<BRIMTrackData> LoadFile(const std::filesystem::path& file, const std::string& missingLog) {
    std::error_code error;
    // The error_code overload does not throw: a folder, or a path whose status cannot be read,
    // counts as missing.
    if (!std::filesystem::is_regular_file(file, error)) {
        engine::Log::Message(missingLog);
        return std::nullopt;
    }
    const auto text = ReadFileBounded(file);
    if (!text) {
        engine::Log::Warning(BRIMTrack::UnreadableLog);
        engine::Log::Warning("Chart file " + file.string() + " cannot be read");
        return std::nullopt;
    }
    return BRIMTrack::NoteTextToJSONTrack(*text);
}

}  // namespace

// Id 7, mode 2, difficulty 3 with the extension gives "BRIMTrack/BRIMTrack07_Ch2_D3.txt"; with the
// game name "abc" it is "BRIMTrack_abc/abc_BRIMTrack07_Ch2_D3.txt". A mode or difficulty below 1
// leaves its part out, and an id above 99 keeps all its digits.
std::string BRIMTrack::getFilePath(std::string_view gameName, int Id, int mode, int diff,
                                   bool ExtensionName) {
    std::string path = TrackName;
    if (!gameName.empty()) {
        path += '_';
        path += gameName;
    }
    path += '/';
    if (!gameName.empty()) {
        path += gameName;
        path += '_';
    }
    char number[16];
    std::snprintf(number, sizeof number, "%02d", Id);
    path += TrackName;
    path += number;
    if (mode >= 1)
        path += "_Ch" + std::to_string(mode);
    if (diff >= 1)
        path += "_D" + std::to_string(diff);
    if (ExtensionName)
        path += ".txt";
    return path;
}

std::optional<BRIMTrackData> BRIMTrack::NoteTextToJSONTrack(std::string_view data) {
    ChartReader::Result read = ChartReader::Read(data);
    if (!read.ok) {
        engine::Log::Warning(UnreadableLog);
        engine::Log::Warning("The chart is no chart document: " + read.error);
        return std::nullopt;
    }
    // Problems in single rows do not reject the chart; they are summed up in one warning. With 8
    // problems, five are listed, followed by "and 3 more".
    if (!read.problems.empty()) {
        std::string line = "Chart rows or members that did not fit and were left at their defaults or out: ";
        const size_t shown = std::min<size_t>(read.problems.size(), 5);
        for (size_t i = 0; i < shown; ++i)
            line += (i > 0 ? "; " : "") + read.problems[i];
        if (read.problems.size() > shown)
            line += "; and " + std::to_string(read.problems.size() - shown) + " more";
        engine::Log::Warning(line);
    }
    return std::move(read.track);
}

BRIMTrack::Loaded BRIMTrack::LoadResources(std::string_view gameName, int Id, int mode, int diff) {
    Loaded loaded;
    const std::string path = getFilePath(gameName, Id, mode, diff, false);
    const auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Warning(MissingLog);
        engine::Log::Warning("Chart " + path + " is missing");
        loaded.failure = LoadFailure::Missing;
        return loaded;
    }
    loaded.track = NoteTextToJSONTrack(*text);
    if (!loaded.track)
        loaded.failure = LoadFailure::Unreadable;
    return loaded;
}

std::optional<BRIMTrackData> BRIMTrack::LoadStreamingJSONTracks(const std::filesystem::path& streamingFolder,
                                                                std::string_view gameName, int Id, int mode,
                                                                int diff) {
    // The id is not padded here, unlike in the path: id 7 logs "_Id7" while the file name has
    // "07".
    const std::string missing = std::string(MissingLog) + "_Id" + std::to_string(Id) + "_chapter" +
                                std::to_string(mode) + "_diff" + std::to_string(diff);
    return LoadFile(streamingFolder / getFilePath(gameName, Id, mode, diff, true), missing);
}

std::optional<BRIMTrackData> BRIMTrack::LoaddataPathJSONTracks(const std::filesystem::path& dataFolder,
                                                               std::string_view gameName, int Id, int mode,
                                                               int diff) {
    const std::string relative = getFilePath(gameName, Id, mode, diff, true);
    return LoadFile(dataFolder / relative, std::string(MissingLog) + ":" + relative);
}

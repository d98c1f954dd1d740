// Writes the sample charts into a content folder: for every song of Music/SongTempo.json (written by
// soundgen) its charts at difficulties 1 to 5 as BRIMTrack/BRIMTrackNN_Ch1_Dd.txt, taking the chart
// words from the song's lyric token files of the source content folder, then BRIMTrack/ChartList.json.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "engine/storage/TextFile.h"
#include "engine/text/JsonText.h"
#include "rhythm/BRIMTrack.h"
#include "rhythm/ChartPreparation.h"
#include "rhythm/ChartWriter.h"
#include "rhythm/SongLyricsLib.h"
#include "tools/chartgen/ChartComposer.h"

namespace {

// The catalogue's names of the sample songs.
const std::map<int, std::string> SongNames = {{1, "Tide Lantern"},    {2, "Coral Steps"},
                                              {3, "Campfire Waltz"},  {4, "Kite over Reef"},
                                              {5, "Moss and Mallet"}, {6, "First Light Harbor"}};

// Binary mode hands the bytes over as stored, with no line-end translation. The result is empty
// only when the file cannot be opened; an empty file gives an empty string, which callers can tell
// apart from a missing one.
std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The file written atomically, its folder made first; a failure is told.
bool Written(const std::filesystem::path& file, const std::function<engine::FileWriteResult()>& write) {
    // The error code overload keeps create_directories from throwing. Its result is not looked at:
    // whether the file came about is judged by the result of write() alone.
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const engine::FileWriteResult written = write();
    if (!written)
        std::fprintf(stderr, "chartgen: cannot write %s (%s)\n", file.string().c_str(),
                     written.error.c_str());
    return static_cast<bool>(written);
}

// A missing token file is reported but gives an empty list and leaves the exit code alone, so the
// song still gets its charts. listA tells the decoder which of the two lists the text belongs to.
std::vector<std::string> Tokens(const std::filesystem::path& file, bool listA) {
    const auto text = ReadText(file);
    if (!text) {
        std::fprintf(stderr, "chartgen: no lyric tokens in %s\n", file.string().c_str());
        return {};
    }
    return SongLyricsLib::LyricsDecryption(*text, listA);
}

}  // namespace

// Returns 2 for a wrong argument count, and 1 when the tempo file is unusable or a write failed.
// SongTempo.json is read from the target folder, not from the source folder, so soundgen must have
// filled that same folder beforehand.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: chartgen <source content folder> <content folder>\n");
        return 2;
    }
    const std::filesystem::path source = argv[1];
    const std::filesystem::path content = argv[2];
    const auto tempoText = ReadText(content / "Music" / "SongTempo.json");
    std::string error;
    // Parsing is tried only when the file could be read. For a missing file error therefore stays
    // empty and the message below ends without a detail.
    const auto tempo = tempoText ? engine::JsonText::Parse(*tempoText, &error) : std::nullopt;
    if (!tempo || !tempo->contains("songs") || !(*tempo)["songs"].is_array()) {
        std::fprintf(stderr, "chartgen: Music/SongTempo.json is missing or unreadable %s\n", error.c_str());
        return 1;
    }
    engine::OrderedJson list = engine::OrderedJson::array();
    bool ok = true;
    for (const auto& entry : (*tempo)["songs"]) {
        chartgen::SongTempo song;
        // The fallbacks repeat the defaults of SongTempo, so an entry without a key composes as a
        // default SongTempo would; change both together.
        song.songId = entry.value("songId", 0);
        song.bpm = entry.value("bpm", 120.0f);
        song.beatsPerBar = entry.value("beatsPerBar", 4);
        song.bars = entry.value("bars", 16);
        song.firstBeatSeconds = entry.value("firstBeatSeconds", 1.0f);
        song.lengthSeconds = entry.value("lengthSeconds", 0.0f);
        // Two digits at least: song 3 gives "03" and so reads SongLyrics03.txt for list A and
        // SongLyrics03B.txt for list B.
        char number[8];
        std::snprintf(number, sizeof number, "%02d", song.songId);
        chartgen::SongWords words;
        const auto name = SongNames.find(song.songId);
        // A song outside the catalogue still gets a name, for example "Song 07" for id 7.
        words.name = name != SongNames.end() ? name->second : "Song " + std::string(number);
        words.a = Tokens(source / "SongLyrics" / ("SongLyrics" + std::string(number) + ".txt"), true);
        words.b = Tokens(source / "SongLyrics" / ("SongLyrics" + std::string(number) + "B.txt"), false);
        for (int difficulty = 1; difficulty <= 5; ++difficulty) {
            const BRIMTrackData chart = chartgen::ChartComposer::Compose(song, words, difficulty);
            // Built with an empty base folder because the same string serves twice: joined to
            // content for writing, and as it is in the list's "chart" entry.
            const std::string path = BRIMTrack::getFilePath("", song.songId, 1, difficulty, true);
            // The &= always evaluates its right side, so a chart that cannot be written does not
            // stop the later ones, yet still turns the exit code to 1.
            ok &= Written(content / path, [&] { return ChartWriter::Write(content / path, chart); });
            // The list's row and note counts come from the prepared chart, not from the rows as
            // composed.
            const auto prepared = ChartPreparation::Prepare(chart);
            list.push_back({{"songId", song.songId},
                            {"difficulty", difficulty},
                            {"chart", path},
                            {"rows", prepared.play.size()},
                            {"noteTotal", prepared.noteTotal}});
        }
    }
    // Written last: the build treats this file as the sign that the charts are complete.
    const std::filesystem::path listFile = content / "BRIMTrack" / "ChartList.json";
    ok &= Written(listFile,
                  [&] { return engine::TextFile::WriteText(listFile, engine::JsonText::Dump(list) + "\n"); });
    return ok ? 0 : 1;
}

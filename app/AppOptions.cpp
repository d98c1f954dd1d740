/*
 * Turns the command line into an AppOptions, or into one message that says what is wrong with it.
 * Parse walks the arguments once, checks numbers, sizes and times where it reads them and gives up
 * at the first bad one. What options need of each other is checked after the walk, so they may
 * come in any order. Nothing is printed or started here; the caller gets the result and the usage
 * text.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <string_view>

namespace brim {
namespace {

// The whole text must be the number: "12a", " 12", "+12" and an empty text are refused, and so is
// a number too large for an int. A minus sign passes, so callers check the range themselves.
bool ParseWhole(std::string_view text, int& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

// Milliseconds of a frame: a number from 0 to 1000.
bool ParseMilliseconds(std::string_view text, double& value) {
    // from_chars also reads "nan" and "inf" here; the range test refuses both, since a comparison
    // with NaN is false.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && value >= 0.0 && value <= 1000.0;
}

}  // namespace

// One string literal put together from its lines, so the caller has nothing to free. A new option
// needs its lines here as well as its branch in Parse; nothing ties the two together.
const char* AppOptions::Usage() {
    return "usage: brim [--headless] [--frames N] [--content DIR] [--script FILE] [--server URL]\n"
           "            [--dev-settings FILE] [--connectivity URL] [--play S:D [--autoplay]]\n"
           "            [--frame-ms MS] [--frame-jitter-ms MS] [--chart-test N [--chart-folder DIR]]\n"
           "            [--minimap-aid [--minimap-file FILE]] [--screen WxH] [--clock TIME]\n"
           "  --headless     run without a window or audio device\n"
           "  --frames N     stop after N frames (default: run until quit)\n"
           "  --content DIR  the game content folder\n"
           "  --script FILE  play the taps and keys of an input script; with expect-scene the exit\n"
           "                 code is 0 once that scene ran, 3 when the run ended before\n"
           "  --server URL   server mode against this game server (https://host:port, or\n"
           "                 http://127.0.0.1:port for a development server)\n"
           "  --dev-settings FILE  development settings: the key the identity tokens are signed with\n"
           "  --connectivity URL   the page the connectivity check fetches (https, or http to loopback);\n"
           "                       without it a headless run is offline\n"
           "  --play S:D     development builds: after the start-up, play song S at difficulty D (1 to 5),\n"
           "                 print the result counts, score, rank and result code when it ends, and quit\n"
           "  --autoplay     with --play: notes are judged by automatic play (never recorded)\n"
           "  --chart-test N development builds: after the start-up, open the chart test scene on song N\n"
           "  --chart-folder DIR  with --chart-test: the folder of BGM/Music_<NNN>.ogg (or .wav) and\n"
           "                 BRIMTrack/BRIMTrack<NN>_Ch1_D<1..5>.txt (default: the content folder)\n"
           "  --minimap-aid  development builds: after the start-up, open the mini-map point aid\n"
           "  --minimap-file FILE  with --minimap-aid: where its paths are kept (default: in the data\n"
           "                 folder, first copied from the content's)\n"
           "  --frame-ms MS  with --headless: each frame lasts MS milliseconds (default 1000/60)\n"
           "  --frame-jitter-ms MS  with --headless: each frame lasts up to MS milliseconds more or less\n"
           "                 (a seeded sequence, so runs repeat)\n"
           "  --screen WxH   with --headless: the screen's size in pixels (default 1920x1080)\n"
           "  --clock TIME   development builds: the run's clock starts at TIME (UTC, as\n"
           "                 2026-03-02T06:00:00Z) and runs on from there\n";
}

// On success `options` is set and `error` is empty; on failure it is the other way round. The loop
// starts at 1 because argv[0] is by convention the program's name.
AppOptionsParseResult AppOptions::Parse(int argc, const char* const* argv,
                                        std::string defaultContentDirectory) {
    AppOptions options;
    options.contentDirectory = std::move(defaultContentDirectory);
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        // An option's value is the argument right after it, whatever it looks like. The branches
        // that take a value test this before they touch argv[i + 1].
        bool hasValue = i + 1 < argc;
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--help" || argument == "-h") {
            // Reading goes on after this, so a bad argument further along still gives an error
            // instead of the help flag.
            options.showHelp = true;
        } else if (argument == "--frames") {
            if (!hasValue)
                return {std::nullopt, "--frames needs a number"};
            std::string_view value = argv[++i];
            long long frames = 0;
            // Read here and not with ParseWhole because a frame count is a long long.
            auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), frames);
            if (error != std::errc{} || end != value.data() + value.size() || frames < 0) {
                return {std::nullopt,
                        "--frames needs a whole number of at least 0, not " + std::string(value)};
            }
            options.frames = frames;
        } else if (argument == "--content") {
            if (!hasValue)
                return {std::nullopt, "--content needs a folder"};
            options.contentDirectory = argv[++i];
        } else if (argument == "--play") {
            if (!hasValue)
                return {std::nullopt, "--play needs a song and a difficulty, as 6:2"};
            std::string_view value = argv[++i];
            const size_t colon = value.find(':');
            AppOptions::Play play;
            // "6:2" has its colon at 1 and splits into "6" and "2". The npos test comes first, and
            // "6:", ":2" and "6:2:1" fail because each part must be a whole number.
            const bool read = colon != std::string_view::npos &&
                              ParseWhole(value.substr(0, colon), play.song) &&
                              ParseWhole(value.substr(colon + 1), play.difficulty);
            if (!read || play.song < 1 || play.difficulty < 1 || play.difficulty > 5)
                return {std::nullopt,
                        "--play needs a song id of at least 1 and a difficulty 1 to 5, as 6:2, not " +
                            std::string(value)};
            options.play = play;
        } else if (argument == "--frame-ms" || argument == "--frame-jitter-ms") {
            double milliseconds = 0.0;
            // The value is read through argv[i + 1], and i moves on only once it is accepted. The
            // message names whichever of the two options was given.
            if (!hasValue || !ParseMilliseconds(argv[i + 1], milliseconds))
                return {std::nullopt, std::string(argument) + " needs milliseconds from 0 to 1000"};
            // The conditional below yields the field itself, so the assignment goes to the one the
            // option names.
            ++i;
            (argument == "--frame-ms" ? options.frameMilliseconds : options.frameJitterMilliseconds) =
                milliseconds;
        } else if (argument == "--chart-test") {
            int song = 0;
            // Song 0 is accepted here, while --play starts at 1.
            if (!hasValue || !ParseWhole(argv[i + 1], song) || song < 0)
                return {std::nullopt, "--chart-test needs a song id of at least 0"};
            ++i;
            options.chartTest = song;
        } else if (argument == "--chart-folder") {
            if (!hasValue)
                return {std::nullopt, "--chart-folder needs a folder"};
            options.chartFolder = argv[++i];
        } else if (argument == "--minimap-aid") {
            options.miniMapAid = true;
        } else if (argument == "--minimap-file") {
            if (!hasValue)
                return {std::nullopt, "--minimap-file needs a file"};
            options.miniMapFile = argv[++i];
        } else if (argument == "--autoplay") {
            options.autoplay = true;
        } else if (argument == "--script") {
            if (!hasValue)
                return {std::nullopt, "--script needs a file"};
            options.scriptPath = argv[++i];
        } else if (argument == "--server") {
            if (!hasValue)
                return {std::nullopt, "--server needs an address"};
            options.serverAddress = argv[++i];
        } else if (argument == "--dev-settings") {
            if (!hasValue)
                return {std::nullopt, "--dev-settings needs a file"};
            options.developmentSettingsFile = argv[++i];
        } else if (argument == "--screen") {
            // A missing value becomes an empty text, which has no "x" and so ends in the same
            // message as a malformed size.
            std::string_view value = hasValue ? std::string_view(argv[i + 1]) : std::string_view();
            const size_t times = value.find('x');
            int width = 0, height = 0;
            // "1280x720" splits at 4 into 1280 and 720. Both numbers are read before the limits
            // are compared, as || goes from left to right.
            if (times == std::string_view::npos || !ParseWhole(value.substr(0, times), width) ||
                !ParseWhole(value.substr(times + 1), height) || width < 320 || height < 240 || width > 7680 ||
                height > 4320)
                return {std::nullopt, "--screen needs a size from 320x240 to 7680x4320, as 1280x720"};
            ++i;
            options.screenWidth = width;
            options.screenHeight = height;
        } else if (argument == "--clock") {
            // A missing value gives the same message as an unreadable one. A time that parses but
            // is not UTC is refused too.
            const std::optional<engine::DateTime> start =
                hasValue ? engine::DateTime::Parse(argv[i + 1]) : std::nullopt;
            if (!start || start->Kind() != engine::DateTimeKind::Utc)
                return {std::nullopt, "--clock needs a UTC time, as 2026-03-02T06:00:00Z"};
            ++i;
            options.clockStart = *start;
        } else if (argument == "--connectivity") {
            if (!hasValue)
                return {std::nullopt, "--connectivity needs an address"};
            options.connectivityUrl = argv[++i];
        } else {
            return {std::nullopt, "unknown argument " + std::string(argument)};
        }
    }
    // The checks from here on wait for the end of the loop, so "--autoplay --play 6:2" is as good
    // as the reverse.
    if (options.autoplay && !options.play)
        return {std::nullopt, "--autoplay goes with --play"};
    // An empty path counts as not given, here and in the next check.
    if (!options.chartFolder.empty() && !options.chartTest)
        return {std::nullopt, "--chart-folder goes with --chart-test"};
    if (!options.miniMapFile.empty() && !options.miniMapAid)
        return {std::nullopt, "--minimap-file goes with --minimap-aid"};
    // Each of the three counts as 1 when present, so a sum of 2 or 3 means a conflict.
    if (static_cast<int>(options.play.has_value()) + static_cast<int>(options.chartTest.has_value()) +
            static_cast<int>(options.miniMapAid) >
        1)
        return {std::nullopt,
                "--play, --chart-test and --minimap-aid each open a scene of their own; give one"};
    // 0 is also the default, so "--frame-ms 0" without --headless passes as not given.
    if ((options.frameMilliseconds > 0.0 || options.frameJitterMilliseconds > 0.0) && !options.headless)
        return {std::nullopt, "--frame-ms and --frame-jitter-ms go with --headless"};
    // A size that was given is at least 320 wide, so the width alone tells whether there was one.
    if (options.screenWidth > 0 && !options.headless)
        return {std::nullopt, "--screen goes with --headless"};
    return {options, {}};
}

}  // namespace brim

#pragma once

#include <optional>
#include <string>

#include "engine/text/DateTime.h"

namespace brim {

struct AppOptionsParseResult;

// The command line of the game.
struct AppOptions {
    bool headless = false;
    // Frames to run before exiting; 0 runs until quit.
    long long frames = 0;
    std::string contentDirectory;
    // An input script to play into the run (empty: none).
    std::string scriptPath;
    // A game server to run in server mode against (empty: the settings decide).
    std::string serverAddress;
    // The development settings file with the identity tokens' signing key (empty: none).
    std::string developmentSettingsFile;
    // The page the connectivity check fetches instead of the configured one (empty: the setting's;
    // headless runs are offline without one).
    std::string connectivityUrl;
    bool showHelp = false;
    // Development: start the rhythm play of this song and difficulty (--play S:D) after the start-up,
    // print its result when it ends and quit; with automatic play (--autoplay).
    struct Play {
        int song = 0;
        int difficulty = 0;
    };
    std::optional<Play> play;
    bool autoplay = false;
    // Development: after the start-up, open the chart test scene on this song (--chart-test N), reading
    // music and charts from a folder (--chart-folder DIR; default: the content folder).
    std::optional<int> chartTest;
    std::string chartFolder;
    // Development: after the start-up, open the mini-map point aid (--minimap-aid), its paths kept in a
    // file (--minimap-file FILE; default: in the data folder).
    bool miniMapAid = false;
    std::string miniMapFile;
    // Headless frames: how long each lasts and how much it varies either way, in milliseconds (0: the
    // headless backend's 1/60 s, no variation).
    double frameMilliseconds = 0.0;
    double frameJitterMilliseconds = 0.0;
    // Headless: the screen's size in pixels (0: the headless backend's 1920 x 1080).
    int screenWidth = 0;
    int screenHeight = 0;
    // Development: the run's clock starts at this UTC instant and runs on at the real pace (--clock).
    std::optional<engine::DateTime> clockStart;

    static AppOptionsParseResult Parse(int argc, const char* const* argv,
                                       std::string defaultContentDirectory);
    static const char* Usage();
};

struct AppOptionsParseResult {
    std::optional<AppOptions> options;
    std::string error;  // set when options is empty
};

}  // namespace brim

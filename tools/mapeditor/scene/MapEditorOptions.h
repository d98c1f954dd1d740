#pragma once

#include <optional>
#include <string>

struct MapEditorOptionsParseResult;

// The command line of brim_mapeditor.
struct MapEditorOptions {
    bool headless = false;
    // Frames to run before exiting; 0 runs until quit.
    long long frames = 0;
    std::string contentDirectory;
    // The folder of the layout documents (empty: the content folder's, which the game loads).
    std::string layoutsDirectory;
    // An input script to play into the run (empty: none).
    std::string scriptPath;
    // The language of the editor's texts: zh-TW, zh-CN, en or ja (empty: the game's setting).
    std::string language;
    bool showHelp = false;

    static MapEditorOptionsParseResult Parse(int argc, const char* const* argv,
                                             std::string defaultContentDirectory);
    static const char* Usage();
    // The string tables' index of a language code (0 zh-TW, 1 zh-CN, 2 en, 3 ja), or nothing.
    static std::optional<int> LanguageIndex(const std::string& code);
};

struct MapEditorOptionsParseResult {
    std::optional<MapEditorOptions> options;
    std::string error;  // set when options is empty
};

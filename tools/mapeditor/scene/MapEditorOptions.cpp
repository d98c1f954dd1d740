/*
 * Turns the command line into a set of options or an error text. Parse reads from left to right, a
 * repeated option replacing its earlier value, and returns at the first error with the options
 * left empty, so half-read settings never reach the caller. Language codes are checked through
 * LanguageIndex, which also gives their string table index.
 */
#include "tools/mapeditor/scene/MapEditorOptions.h"

#include <charconv>
#include <string_view>

const char* MapEditorOptions::Usage() {
    return "usage: brim_mapeditor [--layouts DIR] [--content DIR] [--language zh-TW|zh-CN|en|ja]\n"
           "                      [--headless] [--frames N] [--script FILE] [--help]\n"
           "  --layouts DIR   the folder of the layout documents MapData_<n>.json (created when missing);\n"
           "                  the combined file goes to DIR/GdataJson/MapDataGroup.json. Default: the\n"
           "                  layouts the game loads, TextAsset in the content folder\n"
           "  --content DIR   the game's content folder (data tables and string tables)\n"
           "  --language L    the language of the editor's texts (default: the game's language setting)\n"
           "  --headless      no window, no audio device\n"
           "  --frames N      stop after N frames\n"
           "  --script FILE   play an input script (the game's script format)\n";
}

// The comparison is exact, including case: "EN" or "zh" yields nothing. Parse accepts just the
// codes listed here, so a new language also needs its place in the usage text and the error
// message.
std::optional<int> MapEditorOptions::LanguageIndex(const std::string& code) {
    if (code == "zh-TW")
        return 0;
    if (code == "zh-CN")
        return 1;
    if (code == "en")
        return 2;
    if (code == "ja")
        return 3;
    return std::nullopt;
}

MapEditorOptionsParseResult MapEditorOptions::Parse(int argc, const char* const* argv,
                                                    std::string defaultContentDirectory) {
    MapEditorOptionsParseResult result;
    MapEditorOptions options;
    // The default goes in first, so that --content simply overwrites it.
    options.contentDirectory = std::move(defaultContentDirectory);
    // Index 0 is skipped because by convention it holds the program's name.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Takes the next argument as the value and advances i, so the loop does not read it again
        // as an option. A missing or empty value sets the error. Leading dashes are not examined:
        // "--script --headless" makes "--headless" the script's path.
        const auto value = [&](std::string& into) {
            if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) {
                result.error = std::string(argument) + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--help" || argument == "-h") {
            // Help does not end the parsing; a wrong argument after it still produces an error.
            options.showHelp = true;
        } else if (argument == "--frames") {
            std::string text;
            if (!value(text))
                return result;
            long long frames = 0;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
            // from_chars stops at the first character that does not fit without reporting an
            // error, so the end is compared too: "12x" reads 12 and is refused for the x. "-1" is
            // read in full and fails the range test, and a number too large for long long sets the
            // error code.
            if (error != std::errc{} || end != text.data() + text.size() || frames < 0) {
                result.error = "--frames needs a whole number of 0 or more";
                return result;
            }
            options.frames = frames;
        } else if (argument == "--content") {
            if (!value(options.contentDirectory))
                return result;
        } else if (argument == "--layouts") {
            if (!value(options.layoutsDirectory))
                return result;
        } else if (argument == "--script") {
            if (!value(options.scriptPath))
                return result;
        } else if (argument == "--language") {
            if (!value(options.language))
                return result;
            if (!LanguageIndex(options.language)) {
                result.error = "--language is one of zh-TW, zh-CN, en, ja";
                return result;
            }
        } else {
            result.error = "unknown argument " + std::string(argument);
            return result;
        }
    }
    result.options = std::move(options);
    return result;
}

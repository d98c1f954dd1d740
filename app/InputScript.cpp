/*
 * Turns the text of an input script into a list of commands, each tied to a frame, plus an
 * optional scene name to expect. Load reads a file and hands its text to Parse, which goes line by
 * line, splits each into words and leaves the action words to ParseAction. The first wrong line
 * ends the parse with its number and reason, and no partial script is returned. Commands keep the
 * order of the lines and are not sorted by frame.
 */
#include "app/InputScript.h"

#include <array>
#include <charconv>
#include <fstream>
#include <sstream>
#include <utility>

namespace brim {
namespace {

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        // A carriage return counts as a blank, so files with Windows line ends give the same
        // words.
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r'))
            ++at;
        size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r')
            ++end;
        // Trailing blanks leave an empty stretch here; skipping it keeps each word at least one
        // character long, which Parse relies on.
        if (end > at)
            words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so "12px" reads as 12 without an
    // error; the end check is what refuses it.
    return error == std::errc{} && end == text.data() + text.size();
}

bool ParseCoordinate(std::string_view text, float& value) {
    // Whole pixels or decimals with '.', whatever the locale.
    double parsed = 0.0;
    if (!ParseNumber(text, parsed) || parsed < 0.0)
        return false;
    value = static_cast<float>(parsed);
    return true;
}

struct NamedKey {
    std::string_view name;
    engine::KeyCode key;
};

constexpr std::array<NamedKey, 17> NamedKeys{{
    {"Escape", engine::KeyCode::Escape},
    {"Return", engine::KeyCode::Return},
    {"Enter", engine::KeyCode::Return},
    {"Space", engine::KeyCode::Space},
    {"Backspace", engine::KeyCode::Backspace},
    {"Tab", engine::KeyCode::Tab},
    {"Delete", engine::KeyCode::Delete},
    {"Home", engine::KeyCode::Home},
    {"End", engine::KeyCode::End},
    {"UpArrow", engine::KeyCode::UpArrow},
    {"DownArrow", engine::KeyCode::DownArrow},
    {"LeftArrow", engine::KeyCode::LeftArrow},
    {"RightArrow", engine::KeyCode::RightArrow},
    {"Up", engine::KeyCode::UpArrow},
    {"Down", engine::KeyCode::DownArrow},
    {"Left", engine::KeyCode::LeftArrow},
    {"Right", engine::KeyCode::RightArrow},
}};

// The action words from `at` on (tap x y, key name) into `command`; the reason when they are wrong.
std::string ParseAction(const std::vector<std::string_view>& words, size_t at,
                        InputScript::Command& command) {
    using Kind = InputScript::Command::Kind;
    // `at` is the index of the action word: 2 for an "at" line and 6 for an "every" line.
    if (words.size() <= at)
        return "an action is missing";
    if (words[at] == "tap") {
        command.kind = Kind::Tap;
        if (words.size() != at + 3 || !ParseCoordinate(words[at + 1], command.position.x) ||
            !ParseCoordinate(words[at + 2], command.position.y))
            return "tap needs x and y in pixels (y from the top)";
        return {};
    }
    if (words[at] == "key") {
        command.kind = Kind::Key;
        if (words.size() != at + 2)
            return "key needs one key name";
        command.key = InputScript::KeyFromName(words[at + 1]);
        // None doubles as the answer for an unknown name, so no entry of the table may map to it.
        if (command.key == engine::KeyCode::None)
            return "unknown key " + std::string(words[at + 1]);
        return {};
    }
    return "unknown action " + std::string(words[at]);
}

}  // namespace

engine::KeyCode InputScript::KeyFromName(std::string_view name) {
    for (const NamedKey& named : NamedKeys) {
        if (named.name == name)
            return named.key;
    }
    // Counts on the letter codes following one another: 'C' gives A + 2. Lower-case letters match
    // nothing here.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::A) + (name[0] - 'A'));
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha0) + (name[0] - '0'));
    int number = 0;
    // "F5" gives F1 + 4. A lone "F" was already taken as a letter, and "F13" falls through to
    // None.
    if (name.size() >= 2 && name[0] == 'F' && ParseNumber(name.substr(1), number) && number >= 1 &&
        number <= 12)
        return static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::F1) + number - 1);
    return engine::KeyCode::None;
}

InputScriptParseResult InputScript::Parse(std::string_view text) {
    InputScript script;
    int lineNumber = 0;
    size_t at = 0;
    // The end itself is still a valid start, so text ending in a line break gives one last empty
    // line, which is skipped. After that `at` is size + 1 and the loop stops, even for empty text.
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        auto fail = [lineNumber](const std::string& why) {
            return InputScriptParseResult{std::nullopt, "line " + std::to_string(lineNumber) + ": " + why};
        };
        const std::vector<std::string_view> words = Words(line);
        // Only a '#' that begins the first word makes a comment; after an action it is an extra
        // word and the line fails.
        if (words.empty() || words.front().front() == '#')
            continue;
        if (words.front() == "expect-scene") {
            if (words.size() != 2)
                return fail("expect-scene needs one scene name");
            // When the line is repeated, the last scene name stays.
            script.expectScene = std::string(words[1]);
            continue;
        }
        if (words.front() == "every") {
            // every <step> from <first> to <last> <action...>
            long long step = 0;
            long long first = 0;
            long long last = 0;
            // Six words give the range and the seventh starts the action. A step below 1 would
            // keep the loop below from ending.
            if (words.size() < 7 || words[2] != "from" || words[4] != "to" || !ParseNumber(words[1], step) ||
                !ParseNumber(words[3], first) || !ParseNumber(words[5], last) || step < 1 || first < 1 ||
                last < first)
                return fail("every needs <step> from <first> to <last> and an action (frames of at least 1)");
            Command command;
            if (std::string why = ParseAction(words, 6, command); !why.empty())
                return fail(why);
            // Writes the range out as separate commands, both ends allowed: "every 10 from 5 to
            // 30" gives frames 5, 15 and 25. The action was parsed once and is copied each time.
            for (long long frame = first; frame <= last; frame += step) {
                command.frame = frame;
                script.commands.push_back(command);
            }
            continue;
        }
        if (words.front() != "at")
            return fail("unknown command " + std::string(words.front()));
        Command command;
        if (words.size() < 3 || !ParseNumber(words[1], command.frame) || command.frame < 1)
            return fail("at needs a frame number of at least 1 and an action");
        if (std::string why = ParseAction(words, 2, command); !why.empty())
            return fail(why);
        script.commands.push_back(command);
    }
    return {std::move(script), {}};
}

InputScriptParseResult InputScript::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {std::nullopt, "cannot read " + path};
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str());
}

}  // namespace brim

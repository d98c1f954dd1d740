/*
 * Turns a text script of timed input into commands, waits and expectations. Load reads a regular
 * file and hands its text to Parse, which splits each line into words and chooses by the first
 * one; ParseAction then reads the action part that "at", "every" and "at-song" share. The first
 * bad line ends the parse with its number and a reason, and no partial script comes back. Line
 * order matters, because each command stores how many waits stand above it as its stage.
 */
#include "engine/run/InputScript.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine {
namespace {

// The words are views into the line and live only as long as its text. A carriage return separates
// words like a space does, so files with CRLF line ends read the same.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r'))
            ++at;
        size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r')
            ++end;
        // Blanks at the end of a line leave end equal to at, so no word in the list is ever empty.
        // Parse depends on that when it looks at a word's first character.
        if (end > at)
            words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// The whole text must be a number: "12x" and "+5" both fail. The value may already be overwritten
// when the result is false, as with the 12 of "12x".
template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

// TooLarge is kept apart from Bad so that the message can name the limit instead of the expected
// form.
enum class FrameRead { Ok, Bad, TooLarge };

// A frame or step number: 1 to MaxFrame.
FrameRead ReadFrame(std::string_view text, long long& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Too many digits for a long long still form a number, so twenty nines are TooLarge. The same
    // with a minus sign is below 1 and therefore Bad.
    if (error == std::errc::result_out_of_range && end == text.data() + text.size())
        return text.starts_with('-') ? FrameRead::Bad : FrameRead::TooLarge;
    if (error != std::errc{} || end != text.data() + text.size() || value < 1)
        return FrameRead::Bad;
    return value > InputScript::MaxFrame ? FrameRead::TooLarge : FrameRead::Ok;
}

std::string TooLargeFrame() {
    return "frames and steps go up to " + std::to_string(InputScript::MaxFrame);
}

bool ParseCoordinate(std::string_view text, float& value) {
    // Whole pixels or decimals with '.', whatever the locale.
    double parsed = 0.0;
    // On failure the caller's value stays untouched.
    if (!ParseNumber(text, parsed) || parsed < 0.0)
        return false;
    value = static_cast<float>(parsed);
    return true;
}

struct NamedKey {
    std::string_view name;
    engine::KeyCode key;
};

// Several names may give the same key, as Enter and Return do. Names are matched exactly,
// including case.
constexpr std::array<NamedKey, 19> NamedKeys{{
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
    {"KeypadPlus", engine::KeyCode::KeypadPlus},
    {"KeypadMinus", engine::KeyCode::KeypadMinus},
}};

// The action words from `at` on (tap x y, key name) into `command`; the reason when they are wrong.
std::string ParseAction(const std::vector<std::string_view>& words, size_t at,
                        InputScript::Command& command) {
    using Kind = InputScript::Command::Kind;
    // An empty string means success. On failure the command may be half filled, and Parse drops it
    // with the script.
    if (words.size() <= at)
        return "an action is missing";
    if (words[at] == "tap") {
        command.kind = Kind::Tap;
        // The exact word count is tested first, so the reads after it stay in range and extra
        // words are refused.
        if (words.size() != at + 3 || !ParseCoordinate(words[at + 1], command.position.x) ||
            !ParseCoordinate(words[at + 2], command.position.y))
            return "tap needs x and y in pixels (y from the top)";
        return {};
    }
    if (words[at] == "down" || words[at] == "move" || words[at] == "up") {
        command.kind = words[at] == "down" ? Kind::FingerDown
                                           : (words[at] == "move" ? Kind::FingerMove : Kind::FingerUp);
        const std::string what(words[at]);
        if (words.size() != at + 4 || !ParseNumber(words[at + 1], command.finger) || command.finger < 0 ||
            command.finger > InputScript::MaxFinger || !ParseCoordinate(words[at + 2], command.position.x) ||
            !ParseCoordinate(words[at + 3], command.position.y))
            return what + " needs a finger id (0 to 9) and x and y in pixels (y from the top)";
        return {};
    }
    if (words[at] == "mouse") {
        // The size is checked before the second word is read, because a bare "mouse" has none.
        const bool known = words.size() > at + 1 &&
                           (words[at + 1] == "down" || words[at + 1] == "move" || words[at + 1] == "up");
        if (!known || words.size() != at + 4 || !ParseCoordinate(words[at + 2], command.position.x) ||
            !ParseCoordinate(words[at + 3], command.position.y))
            return "mouse needs down, move or up and x and y in pixels (y from the top)";
        command.kind = words[at + 1] == "down" ? Kind::MouseDown
                                               : (words[at + 1] == "move" ? Kind::MouseMove : Kind::MouseUp);
        return {};
    }
    if (words[at] == "wheel") {
        command.kind = Kind::Wheel;
        if (words.size() != at + 4 || !ParseCoordinate(words[at + 1], command.position.x) ||
            !ParseCoordinate(words[at + 2], command.position.y) ||
            !ParseCoordinate(words[at + 3], command.notches))
            return "wheel needs x and y in pixels (y from the top) and the notches turned (forward positive)";
        return {};
    }
    if (words[at] == "screenshot") {
        command.kind = Kind::Screenshot;
        // Four characters or fewer cannot hold a name before the ending, so ".png" alone is
        // refused.
        if (words.size() != at + 2 || words[at + 1].size() <= 4 || !words[at + 1].ends_with(".png"))
            return "screenshot needs one file name ending in .png";
        command.text = std::string(words[at + 1]);
        return {};
    }
    if (words[at] == "key") {
        command.kind = Kind::Key;
        if (words.size() != at + 2)
            return "key needs one key name";
        command.key = InputScript::KeyFromName(words[at + 1]);
        if (command.key == engine::KeyCode::None)
            return "unknown key " + std::string(words[at + 1]);
        return {};
    }
    // "type" and "dev" also end here when they follow "every" or "at-song", since Parse handles
    // those two only under "at".
    return "unknown action " + std::string(words[at]);
}

// What follows the word (a view into the line) after one space, spaces kept, a final CR dropped.
std::string_view RestOfLine(std::string_view line, std::string_view word) {
    // Works only when word is a view into this same line, as its position comes from subtracting
    // the pointers. For "at 5 type  hi" with two spaces before "hi", the word starts at 5 and the
    // result is " hi", one space kept.
    const size_t wordAt = static_cast<size_t>(word.data() - line.data());
    std::string_view rest = line.substr(wordAt + word.size());
    if (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
        rest.remove_prefix(1);
    if (!rest.empty() && rest.back() == '\r')
        rest.remove_suffix(1);
    return rest;
}

}  // namespace

std::string InputScript::Check::Describe() const {
    switch (kind) {
        case Kind::Scene:
            return "scene " + name;
        case Kind::Screen:
            return "screen " + name;
        case Kind::Preference:
            return "preference " + name + " = " + value;
        case Kind::Popup:
            return "popup " + name;
        case Kind::Development:
            return "development " + name;
    }
    // Reached only by a value that is none of the listed kinds.
    return name;
}

bool InputScript::TakesScreenshots() const {
    return std::any_of(commands.begin(), commands.end(),
                       [](const Command& command) { return command.kind == Command::Kind::Screenshot; });
}

std::optional<long long> InputScript::Command::NextAfter(long long current) const {
    // Both at most MaxFrame, so nothing here overflows.
    if (step < 1 || current > last - step)
        return std::nullopt;
    return current + step;
}

engine::KeyCode InputScript::KeyFromName(std::string_view name) {
    for (const NamedKey& named : NamedKeys) {
        if (named.name == name)
            return named.key;
    }
    // Counts on the letters having consecutive key codes: "C" is A + 2. Digits and function keys
    // below work the same way, the digits giving the Alpha keys.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::A) + (name[0] - 'A'));
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha0) + (name[0] - '0'));
    int number = 0;
    // A lone "F" was already taken as a letter. "F12" gives F1 + 11, while "F0" and "F13" fall
    // through to None.
    if (name.size() >= 2 && name[0] == 'F' && ParseNumber(name.substr(1), number) && number >= 1 &&
        number <= 12)
        return static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::F1) + number - 1);
    return engine::KeyCode::None;
}

InputScriptParseResult InputScript::Parse(std::string_view text) {
    if (text.size() > MaxBytes)
        return {std::nullopt, "a script holds at most " + std::to_string(MaxBytes) + " bytes"};
    InputScript script;
    int lineNumber = 0;
    size_t at = 0;
    while (at < text.size()) {
        // The last line may lack a newline. Then end is the text's size, and end + 1 stops the
        // loop.
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        auto fail = [lineNumber](const std::string& why) {
            return InputScriptParseResult{std::nullopt, "line " + std::to_string(lineNumber) + ": " + why};
        };
        // Blank and comment lines count towards the limit too.
        if (lineNumber > MaxLines)
            return fail("a script holds at most " + std::to_string(MaxLines) + " lines");
        const std::vector<std::string_view> words = Words(line);
        // A # starts a comment only at the beginning of a line's first word; later in the line it
        // is ordinary text.
        if (words.empty() || words.front().front() == '#')
            continue;
        if (words.front() == "expect-scene") {
            if (words.size() != 2)
                return fail("expect-scene needs one scene name");
            // A later expect-scene line replaces an earlier one.
            script.expectScene = std::string(words[1]);
            continue;
        }
        const bool isWait = words.front().starts_with("wait-");
        if (isWait || words.front() == "expect-screen" || words.front() == "expect-pref" ||
            words.front() == "expect-popup" || words.front() == "expect-dev") {
            // Drops "wait-" (5 characters) or "expect-" (7), so both forms share the code below:
            // "wait-pref" and "expect-pref" both become "pref".
            const std::string_view what = words.front().substr(isWait ? 5 : 7);
            Check check;
            if (what == "dev") {
                // The question is taken from the raw line rather than from the words, so the
                // spaces inside it survive.
                const std::string_view rest = RestOfLine(line, words[0]);
                if (rest.empty())
                    return fail(std::string(words.front()) + " needs the question");
                check.kind = Check::Kind::Development;
                check.name = std::string(rest);
            } else if (what == "scene" || what == "screen" || what == "popup") {
                if (words.size() != 2)
                    return fail(std::string(words.front()) + " needs one name");
                check.kind = what == "scene"    ? Check::Kind::Scene
                             : what == "screen" ? Check::Kind::Screen
                                                : Check::Kind::Popup;
                check.name = std::string(words[1]);
            } else if (what == "pref") {
                if (words.size() != 3)
                    return fail(std::string(words.front()) + " needs a key and a value");
                check.kind = Check::Kind::Preference;
                check.name = std::string(words[1]);
                check.value = std::string(words[2]);
            } else {
                // Only an unknown "wait-" word gets here, because the "expect-" words were matched
                // in full above.
                return fail("unknown command " + std::string(words.front()));
            }
            (isWait ? script.waits : script.expectations).push_back(std::move(check));
            continue;
        }
        if (words.front() == "every") {
            // every <step> from <first> to <last> <action...>
            Command command;
            // Seven words are the least: every, step, from, first, to, last and one for the
            // action.
            const bool shaped = words.size() >= 7 && words[2] == "from" && words[4] == "to";
            // All start as Bad, so a line of the wrong shape reaches the general message below
            // without its words being read.
            FrameRead reads[3] = {FrameRead::Bad, FrameRead::Bad, FrameRead::Bad};
            if (shaped) {
                reads[0] = ReadFrame(words[1], command.step);
                reads[1] = ReadFrame(words[3], command.frame);
                reads[2] = ReadFrame(words[5], command.last);
            }
            // Checked for all three numbers before anything else, so a number over the limit is
            // reported as such even when another one is malformed.
            for (FrameRead read : reads) {
                if (read == FrameRead::TooLarge)
                    return fail(TooLargeFrame());
            }
            // first and last may be equal, which gives a single frame.
            if (!shaped || reads[0] != FrameRead::Ok || reads[1] != FrameRead::Ok ||
                reads[2] != FrameRead::Ok || command.last < command.frame)
                return fail("every needs <step> from <first> to <last> and an action (frames of at least 1)");
            if (std::string why = ParseAction(words, 6, command); !why.empty())
                return fail(why);
            // Can only be tested after ParseAction has set the kind.
            if (command.kind == Command::Kind::Screenshot)
                return fail("every repeats taps, keys and fingers, not screenshots");
            // A command below two wait lines gets stage 2, one above every wait gets 0.
            // Expectations do not raise the stage.
            command.stage = static_cast<int>(script.waits.size());
            script.commands.push_back(command);
            continue;
        }
        if (words.front() == "at-song") {
            Command command;
            double seconds = 0.0;
            // The comparison is negated so that NaN is refused as well. Negative times are allowed
            // down to -MaxSongTime.
            if (words.size() < 3 || !ParseNumber(words[1], seconds) || !(std::abs(seconds) <= MaxSongTime))
                return fail("at-song needs a song time in seconds and an action");
            // The command is timed by songTime; frame, last and step keep their defaults.
            command.songAnchored = true;
            command.songTime = seconds;
            if (std::string why = ParseAction(words, 2, command); !why.empty())
                return fail(why);
            command.stage = static_cast<int>(script.waits.size());
            script.commands.push_back(command);
            continue;
        }
        if (words.front() != "at")
            return fail("unknown command " + std::string(words.front()));
        Command command;
        // The size is tested first, so words[1] here and words[2] below are sure to exist.
        const FrameRead read = words.size() >= 3 ? ReadFrame(words[1], command.frame) : FrameRead::Bad;
        if (read == FrameRead::TooLarge)
            return fail(TooLargeFrame());
        if (read != FrameRead::Ok)
            return fail("at needs a frame number of at least 1 and an action");
        if (words[2] == "type" || words[2] == "dev") {
            // The text is the rest of the line after the word and one space, spaces kept.
            const std::string_view typed = RestOfLine(line, words[2]);
            if (typed.empty())
                return fail(words[2] == "type" ? "type needs the text to type" : "dev needs the command");
            command.kind = words[2] == "type" ? Command::Kind::Type : Command::Kind::Development;
            command.text = std::string(typed);
        } else if (std::string why = ParseAction(words, 2, command); !why.empty()) {
            return fail(why);
        }
        // The range ends where it starts, so the command's one frame is also its last.
        command.last = command.frame;
        command.stage = static_cast<int>(script.waits.size());
        script.commands.push_back(command);
    }
    // A text with nothing but blank lines and comments gives a valid, empty script.
    return {std::move(script), {}};
}

namespace {

// Closes the descriptor on each way out of Load. Copying is deleted because two owners would close
// the same descriptor twice.
class OpenFile {
public:
    // O_NONBLOCK keeps the open from waiting on a pipe that has no writer, O_NOCTTY keeps a
    // terminal from becoming the controlling one, and O_CLOEXEC keeps the descriptor out of
    // programs started later.
    explicit OpenFile(const std::string& path)
        : descriptor_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)) {}
    ~OpenFile() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int Get() const { return descriptor_; }

private:
    int descriptor_;
};

}  // namespace

InputScriptParseResult InputScript::Load(const std::string& path) {
    // Opened without blocking and checked on the open file, so a pipe or device is never read.
    auto unreadable = [&path](int code) {
        return InputScriptParseResult{std::nullopt, "cannot read " + path + " (" + std::strerror(code) + ")"};
    };
    OpenFile file(path);
    if (file.Get() < 0)
        return unreadable(errno);
    struct stat info {};
    // Asks about the descriptor rather than the path, so the answer holds for the file being read
    // even if the path is replaced meanwhile.
    if (::fstat(file.Get(), &info) != 0)
        return unreadable(errno);
    if (!S_ISREG(info.st_mode))
        return {std::nullopt, "not a regular file"};
    const std::string tooLarge = "a script holds at most " + std::to_string(MaxBytes) + " bytes";
    if (static_cast<unsigned long long>(info.st_size) > MaxBytes)
        return {std::nullopt, tooLarge};
    // One byte more than allowed tells a file that grew since fstat.
    std::string text(MaxBytes + 1, '\0');
    size_t length = 0;
    // One read may return fewer bytes than asked for, so the loop goes on until end of file or a
    // full buffer.
    while (length < text.size()) {
        const ssize_t got = ::read(file.Get(), text.data() + length, text.size() - length);
        // A signal interrupted the call before any data arrived, so the same read is tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return unreadable(errno);
        if (got == 0)
            break;
        length += static_cast<size_t>(got);
    }
    // Only a buffer filled to its last byte gets here with more than MaxBytes.
    if (length > MaxBytes)
        return {std::nullopt, tooLarge};
    // Cuts off the unused zero bytes, which Parse would otherwise read as part of the script.
    text.resize(length);
    // The text is local, and Parse copies names, values and typed text into strings, so the script
    // outlives it.
    return Parse(text);
}

}  // namespace engine

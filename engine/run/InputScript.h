#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/core/KeyCode.h"

namespace engine {

struct InputScriptParseResult;

// A scripted run of the game (--script FILE), one command a line:
//   at <frame> tap <x> <y>   press and release the left mouse button there (screen pixels, x from the
//                            left, y from the TOP edge); down in frame <frame>, up in the next
//   at <frame> key <name>    press and release a key (Escape, Return, Space, A..Z, KeypadPlus, ...)
//   at <frame> type <text>   type the rest of the line (after one space) into the focused input field
//   at <frame> dev <text>    a development hook's command, the rest of the line (development builds;
//                            the game names what it takes); a command it refuses fails the run
//   at <frame> down <finger> <x> <y>
//   at <frame> move <finger> <x> <y>
//   at <frame> up <finger> <x> <y>
//                            a finger (id 0 to 9) touches the screen there, moves there while it
//                            stays down, or lifts there (pixels as for tap); a finger stays down from
//                            its down to its up, so taps, holds, drags and flicks can be played
//   at <frame> mouse down <x> <y>
//   at <frame> mouse move <x> <y>
//   at <frame> mouse up <x> <y>
//                            the left mouse button goes down there, the pointer moves there (with the
//                            button held or not), the button comes up there (pixels as for tap): drags
//   at <frame> wheel <x> <y> <notches>
//                            the mouse wheel turns with the pointer there, forward positive (decimals
//                            allowed)
//   at <frame> screenshot <file.png>
//                            writes what the screen shows at the end of that frame to the PNG file
//                            (relative to the working folder; its folders are made), drawn off-screen
//                            at the 1920 × 1080 layout size, in headless runs too
//   at-song <seconds> <action>
//                            the action (any of the above) at that song time of a rhythm play
//                            (seconds, decimals allowed; negative for the lead-in): it is stamped with
//                            the moment the play clock reaches the time and judged at it, between
//                            frames; nothing happens while no play runs
//   every <step> from <first> to <last> <action>
//                            the action (tap, key or finger as above) at frames first, first + step,
//                            ... <= last
//   expect-scene <name>      the run succeeds once that scene is loaded and its first frame ran
//   expect-screen <name>     ... once that full screen is shown (and takes input)
//   expect-popup <name>      ... once that popup is shown (and takes input)
//   expect-pref <key> <value> ... once that preference holds the value (numbers to 1e-4)
//   expect-dev <text>        ... once the development hook answers the rest of the line as holding
//                            (every expect-line must hold at the end of one frame, after the last wait)
//   wait-scene <name>, wait-screen <name>, wait-popup <name>, wait-pref <key> <value>, wait-dev <text>
//                            a step of the run: the lines below it wait until it holds; their frames
//                            count from the frame after that (frame 1), and what was left of the lines
//                            above is dropped (a tap of theirs still down lifts without a click)
//   # ...                    a comment; blank lines are skipped
// Frames count from 1, the first frame of the run, up to MaxFrame. A script file is a regular file of
// at most MaxBytes bytes and MaxLines lines.
struct InputScript {
    static constexpr long long MaxFrame = 2147483647;
    static constexpr size_t MaxBytes = size_t{1} << 20;
    static constexpr int MaxLines = 10000;
    static constexpr int MaxFinger = 9;
    // at-song times lie within plus or minus this many seconds.
    static constexpr double MaxSongTime = 86400.0;

    // One line's action: once (step 0) or repeated every `step` frames from `frame` up to `last`.
    // A repeat stays one command; its frames are counted out as the run reaches them.
    struct Command {
        enum class Kind {
            Tap,
            Key,
            Type,
            FingerDown,
            FingerMove,
            FingerUp,
            MouseDown,
            MouseMove,
            MouseUp,
            Wheel,
            Screenshot,
            Development
        };
        long long frame = 1;
        Kind kind = Kind::Tap;
        engine::Vector2 position;  // Tap and fingers: the 1920 x 1080 layout, y from the top
        engine::KeyCode key = engine::KeyCode::None;
        std::string text = {};  // Type: the text; Screenshot: the file; Development: the command
        long long step = 0;
        long long last = 0;
        int finger = 0;
        // Wheel: the notches turned.
        float notches = 0.0f;
        // at-song: due at a song time instead of a frame.
        bool songAnchored = false;
        double songTime = 0.0;

        // The step of the run the command belongs to: 0 before the first wait-line, k after the k-th.
        int stage = 0;

        // The frame of this command's next action after the action in `frame`, if any.
        std::optional<long long> NextAfter(long long current) const;
    };

    // A state of the run that an expect- or wait-line asks for.
    struct Check {
        enum class Kind { Scene, Screen, Preference, Popup, Development };
        Kind kind = Kind::Scene;
        std::string name;   // Development: the question as written
        std::string value;  // Preference: the value as written

        // "scene MainLobby", "screen MainUI_Setting", "preference BgDelay = 0.02".
        std::string Describe() const;
    };

    std::vector<Command> commands;
    std::optional<std::string> expectScene;
    // expect-screen, expect-popup and expect-pref lines.
    std::vector<Check> expectations;
    // wait-lines in order: step k + 1 begins once waits[k] holds.
    std::vector<Check> waits;

    // Whether any line takes a screenshot (the run then prepares its off-screen drawing).
    bool TakesScreenshots() const;

    static InputScriptParseResult Parse(std::string_view text);
    // Reads a regular file of at most MaxBytes bytes (devices, pipes and folders are refused).
    static InputScriptParseResult Load(const std::string& path);
    // The key of a name as scripts write it ("Escape"); None when unknown.
    static engine::KeyCode KeyFromName(std::string_view name);
};

struct InputScriptParseResult {
    std::optional<InputScript> script;
    std::string error;  // "line N: ..." when script is empty
};

}  // namespace engine

/*
 * Checks the reader of input scripts, line-based texts that say which input happens at which frame
 * or song time. Parse gives either a script or an error text, so a test first makes sure that the
 * script exists and then looks into it. Wait lines divide the commands into numbered steps, and
 * expect lines are gathered separately as goals. Further tests cover repeated commands, exact
 * error messages, size limits and the kinds of file that Load accepts.
 */
#include "engine/run/InputScript.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/testing/TestFolder.h"

namespace {

using engine::InputScript;

TEST(InputScriptTest, ReadsTapsKeysTheExpectedSceneAndSkipsComments) {
    // Includes a comment, an empty line, spaces around a command, a carriage return and a last
    // line without a line break; none of these may disturb the result.
    const auto parsed = InputScript::Parse(
        "# the title\n"
        "\n"
        "expect-scene MainLobby\n"
        "at 120 tap 960 540.5\n"
        "  at 7 key Escape  \r\n"
        "at 8 key F12");
    // An ASSERT, since the script is dereferenced next; on failure the parser's message is
    // printed.
    ASSERT_TRUE(parsed.script) << parsed.error;
    // Refers into `parsed`, which must stay alive as long as the reference is used.
    const InputScript& script = *parsed.script;
    ASSERT_EQ(script.expectScene, "MainLobby");
    // The comment, the empty line and expect-scene produce no commands.
    ASSERT_EQ(script.commands.size(), 3u);
    EXPECT_EQ(script.commands[0].frame, 120);
    EXPECT_EQ(script.commands[0].kind, InputScript::Command::Kind::Tap);
    EXPECT_FLOAT_EQ(script.commands[0].position.x, 960.0f);
    EXPECT_FLOAT_EQ(script.commands[0].position.y, 540.5f);
    EXPECT_EQ(script.commands[1].kind, InputScript::Command::Kind::Key);
    EXPECT_EQ(script.commands[1].key, engine::KeyCode::Escape);
    EXPECT_EQ(script.commands[2].key, engine::KeyCode::F12);
}

// A song-anchored line belongs to the step it stands in, like any other line: one after a wait-line
// waits for that step instead of being dropped when the first step ends.
TEST(InputScriptTest, SongAnchoredLinesBelongToTheirStep) {
    const auto parsed = InputScript::Parse(
        "at-song 0.5 key Escape\n"
        "wait-scene MGGame\n"
        "at-song 1.984 down 0 474 429\n"
        "wait-screen MainUI_Total\n"
        "at-song 2.0 up 0 474 429\n");
    ASSERT_TRUE(parsed.script) << parsed.error;
    const InputScript& script = *parsed.script;
    ASSERT_EQ(script.commands.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(script.commands[static_cast<size_t>(i)].songAnchored);
        // The step number equals the count of wait lines above the command, here 0, 1 and 2.
        EXPECT_EQ(script.commands[static_cast<size_t>(i)].stage, i);
    }
}

TEST(InputScriptTest, WaitLinesSplitTheScriptIntoStepsAndExpectLinesCollectTheGoals) {
    const auto parsed = InputScript::Parse(
        "every 50 from 100 to 2900 tap 960 800\n"
        "wait-screen MainUI_MainLobby\n"
        "at 5 tap 1810 250\n"
        "expect-pref BgDelay 0.03\n"
        "wait-pref Language 3\n"
        "at 2 key Escape\n"
        "wait-scene Song\n"
        "expect-screen MainUI_Setting\n");
    ASSERT_TRUE(parsed.script) << parsed.error;
    const InputScript& script = *parsed.script;
    ASSERT_EQ(script.commands.size(), 3u);
    EXPECT_EQ(script.commands[0].stage, 0);
    EXPECT_EQ(script.commands[1].stage, 1);
    // The step goes up at wait lines but not at expect lines. This command has frame 2 although an
    // earlier one has frame 5, which is fine because they belong to different steps.
    EXPECT_EQ(script.commands[2].stage, 2);
    // The last wait has no command after it and is still recorded.
    ASSERT_EQ(script.waits.size(), 3u);
    EXPECT_EQ(script.waits[0].Describe(), "screen MainUI_MainLobby");
    EXPECT_EQ(script.waits[1].Describe(), "preference Language = 3");
    EXPECT_EQ(script.waits[2].Describe(), "scene Song");
    ASSERT_EQ(script.expectations.size(), 2u);
    EXPECT_EQ(script.expectations[0].Describe(), "preference BgDelay = 0.03");
    EXPECT_EQ(script.expectations[1].Describe(), "screen MainUI_Setting");
    // Just expect-scene fills this field; the other expect lines go into the list of expectations.
    EXPECT_FALSE(script.expectScene);

    // In order: a missing name, a missing value, a word too many, an unknown kind of wait and two
    // names where one is allowed.
    for (const char* bad :
         {"wait-screen", "expect-pref BgDelay", "wait-pref a b c", "wait-later 5", "expect-screen a b"})
        EXPECT_FALSE(InputScript::Parse(bad).script) << bad;
}

TEST(InputScriptTest, ReadsFingersAndSongTimedActions) {
    const auto parsed = InputScript::Parse(
        "at 10 down 3 100 200\n"
        "at 11 move 3 150.5 210\n"
        "at 12 up 3 150.5 210\n"
        "at-song 12.25 down 0 960 540\n"
        "at-song -0.5 key KeypadPlus\n");
    ASSERT_TRUE(parsed.script) << parsed.error;
    const auto& commands = parsed.script->commands;
    ASSERT_EQ(commands.size(), 5u);
    using Kind = InputScript::Command::Kind;
    EXPECT_EQ(commands[0].kind, Kind::FingerDown);
    EXPECT_EQ(commands[0].finger, 3);
    EXPECT_FLOAT_EQ(commands[0].position.y, 200.0f);
    EXPECT_EQ(commands[1].kind, Kind::FingerMove);
    EXPECT_FLOAT_EQ(commands[1].position.x, 150.5f);
    EXPECT_EQ(commands[2].kind, Kind::FingerUp);
    EXPECT_FALSE(commands[2].songAnchored);
    EXPECT_TRUE(commands[3].songAnchored);
    // Exact comparison is fine here, because 12.25 and -0.5 have exact binary forms.
    EXPECT_DOUBLE_EQ(commands[3].songTime, 12.25);
    EXPECT_EQ(commands[3].kind, Kind::FingerDown);
    // A song time may be negative.
    EXPECT_DOUBLE_EQ(commands[4].songTime, -0.5);
    EXPECT_EQ(commands[4].key, engine::KeyCode::KeypadPlus);
}

// The frames a command acts in, at most `limit` of them.
std::vector<long long> FramesOf(const InputScript::Command& command, size_t limit = 100) {
    std::vector<long long> frames{command.frame};
    for (std::optional<long long> next = command.NextAfter(command.frame); next && frames.size() < limit;
         next = command.NextAfter(*next))
        frames.push_back(*next);
    return frames;
}

TEST(InputScriptTest, EveryRepeatsItsActionFromTheFirstFrameUpToTheLast) {
    const auto parsed = InputScript::Parse("every 50 from 100 to 260 tap 10 20\nat 5 key Escape");
    ASSERT_TRUE(parsed.script) << parsed.error;
    const auto& commands = parsed.script->commands;
    ASSERT_EQ(commands.size(), 2u);
    // The next frame would be 300, beyond 260, so the repeat ends at 250 and not at the given end.
    EXPECT_EQ(FramesOf(commands[0]), (std::vector<long long>{100, 150, 200, 250}));
    EXPECT_FLOAT_EQ(commands[0].position.y, 20.0f);
    // A command without a repeat has no next frame, so its list holds one entry.
    EXPECT_EQ(FramesOf(commands[1]), (std::vector<long long>{5}));
    EXPECT_EQ(commands[1].key, engine::KeyCode::Escape);
}

TEST(InputScriptTest, ALongRepeatStaysOneCommandAndStopsAtItsLastFrame) {
    struct Case {
        const char* text;
        // The last frame the command really acts in, which is first + step * floor((end - first) /
        // step). For step 7 from 1 to 1000000000 that is 1 + 7 * 142857142 = 999999995. With step
        // 2147483647 from 1, the next frame would be 2147483648, beyond the end, so frame 1 is the
        // last.
        long long lastFrame;
    };
    const Case cases[] = {
        {"every 1 from 1 to 1000000000 key Space", 1000000000},
        {"every 7 from 1 to 1000000000 key Space", 999999995},
        {"every 2147483647 from 1 to 2147483647 key Space", 1},
        {"every 2147483647 from 2147483647 to 2147483647 key Space", 2147483647},
        {"every 1000 from 2147483000 to 2147483647 key Space", 2147483000},
    };
    for (const Case& entry : cases) {
        const auto parsed = InputScript::Parse(entry.text);
        ASSERT_TRUE(parsed.script) << entry.text << ": " << parsed.error;
        // The repeat is kept as a rule and not unrolled into a billion commands.
        ASSERT_EQ(parsed.script->commands.size(), 1u) << entry.text;
        const InputScript::Command& command = parsed.script->commands[0];
        EXPECT_FALSE(command.NextAfter(entry.lastFrame)) << entry.text;
        // Skipped when the first frame is also the last, as no earlier frame exists to step from.
        // Otherwise one step before the last must lead exactly to it.
        if (entry.lastFrame > command.frame)
            EXPECT_EQ(command.NextAfter(entry.lastFrame - command.step), entry.lastFrame) << entry.text;
    }
}

TEST(InputScriptTest, BadLinesAreRefusedWithTheirLineNumber) {
    struct Case {
        const char* text;
        // Compared in full, so changing the wording of a message means changing this table too.
        const char* error;
    };
    const Case cases[] = {
        {"jump 3", "line 1: unknown command jump"},
        {"# ok\nat 0 tap 1 2", "line 2: at needs a frame number of at least 1 and an action"},
        {"at x tap 1 2", "line 1: at needs a frame number of at least 1 and an action"},
        {"at 3 tap 1", "line 1: tap needs x and y in pixels (y from the top)"},
        {"at 3 tap -1 2", "line 1: tap needs x and y in pixels (y from the top)"},
        {"at 3 key Hyper", "line 1: unknown key Hyper"},
        {"at 3 wave", "line 1: unknown action wave"},
        {"expect-scene", "line 1: expect-scene needs one scene name"},
        {"every 0 from 1 to 5 tap 1 2",
         "line 1: every needs <step> from <first> to <last> and an action (frames of at least 1)"},
        {"every 5 from 9 to 1 key Escape",
         "line 1: every needs <step> from <first> to <last> and an action (frames of at least 1)"},
        {"every 5 from 1 to 9 jump", "line 1: unknown action jump"},
        {"at 2147483648 key A", "line 1: frames and steps go up to 2147483647"},
        {"at 99999999999999999999 key A", "line 1: frames and steps go up to 2147483647"},
        {"at -99999999999999999999 key A", "line 1: at needs a frame number of at least 1 and an action"},
        {"every 1 from 1 to 99999999999999999999 key A", "line 1: frames and steps go up to 2147483647"},
        {"every 4611686018427387904 from 4611686018427387904 to 9223372036854775807 key A",
         "line 1: frames and steps go up to 2147483647"},
        {"every 2147483648 from 1 to 5 key A", "line 1: frames and steps go up to 2147483647"},
        {"at 3 down 10 1 2",
         "line 1: down needs a finger id (0 to 9) and x and y in pixels (y from the top)"},
        {"at 3 move -1 1 2",
         "line 1: move needs a finger id (0 to 9) and x and y in pixels (y from the top)"},
        {"at 3 up 1 2", "line 1: up needs a finger id (0 to 9) and x and y in pixels (y from the top)"},
        {"at-song x key A", "line 1: at-song needs a song time in seconds and an action"},
        {"at-song 1e9 key A", "line 1: at-song needs a song time in seconds and an action"},
        {"at-song nan key A", "line 1: at-song needs a song time in seconds and an action"},
        {"at-song 2", "line 1: at-song needs a song time in seconds and an action"},
        {"at 3 type", "line 1: type needs the text to type"},
        {"at 3 type ", "line 1: type needs the text to type"},
        {"at 3 dev", "line 1: dev needs the command"},
        {"at 3 dev ", "line 1: dev needs the command"},
        {"wait-dev", "line 1: wait-dev needs the question"},
        {"expect-dev ", "line 1: expect-dev needs the question"},
        {"wait-popup", "line 1: wait-popup needs one name"},
        {"expect-popup A B", "line 1: expect-popup needs one name"},
        {"at 3 screenshot", "line 1: screenshot needs one file name ending in .png"},
        {"at 3 screenshot shot.jpg", "line 1: screenshot needs one file name ending in .png"},
        {"at 3 screenshot .png", "line 1: screenshot needs one file name ending in .png"},
        {"at 3 screenshot a b.png", "line 1: screenshot needs one file name ending in .png"},
        {"every 5 from 1 to 9 screenshot a.png",
         "line 1: every repeats taps, keys and fingers, not screenshots"},
    };
    for (const Case& entry : cases) {
        const auto parsed = InputScript::Parse(entry.text);
        // A single bad line means no script at all, not a script without that line.
        EXPECT_FALSE(parsed.script) << entry.text;
        EXPECT_EQ(parsed.error, entry.error) << entry.text;
    }
}

TEST(InputScriptTest, KeyNamesCoverLettersDigitsAndFunctionKeys) {
    EXPECT_EQ(InputScript::KeyFromName("A"), engine::KeyCode::A);
    EXPECT_EQ(InputScript::KeyFromName("Z"), engine::KeyCode::Z);
    EXPECT_EQ(InputScript::KeyFromName("0"), engine::KeyCode::Alpha0);
    EXPECT_EQ(InputScript::KeyFromName("F1"), engine::KeyCode::F1);
    // A name that is not known gives None instead of an error; Parse turns that case into its own
    // message.
    EXPECT_EQ(InputScript::KeyFromName("F13"), engine::KeyCode::None);
    EXPECT_EQ(InputScript::KeyFromName("Return"), engine::KeyCode::Return);
    // Key names are case-sensitive.
    EXPECT_EQ(InputScript::KeyFromName("escape"), engine::KeyCode::None);
}

TEST(InputScriptTest, AScriptHoldsAtMostItsLinesAndBytes) {
    // One line short of the limit, all of them empty, so the command added next is the last line
    // allowed. Its closing line break does not start another line.
    std::string longest(InputScript::MaxLines - 1, '\n');
    longest += "at 1 key A\n";
    EXPECT_TRUE(InputScript::Parse(longest).script) << InputScript::Parse(longest).error;

    const auto tooLong = InputScript::Parse(longest + "at 2 key B");
    EXPECT_FALSE(tooLong.script);
    EXPECT_EQ(tooLong.error, "line 10001: a script holds at most 10000 lines");

    // One long comment line, harmless in content, so the size alone is the reason for refusal. The
    // message names no line because the limit concerns the whole text.
    const auto tooLarge = InputScript::Parse(std::string(InputScript::MaxBytes + 1, '#'));
    EXPECT_FALSE(tooLarge.script);
    EXPECT_EQ(tooLarge.error, "a script holds at most 1048576 bytes");
}

TEST(InputScriptTest, OnlyARegularFileOfBoundedSizeIsLoaded) {
    // The folder has to be fresh: mkfifo and create_symlink both fail when their name already
    // exists.
    const std::filesystem::path folder = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "app");
    const std::filesystem::path good = folder / "good.script";
    // The temporary stream is closed at the end of the statement, so the content is on disk before
    // Load reads it.
    std::ofstream(good) << "expect-scene Title\nat 3 key Space\n";
    const std::filesystem::path large = folder / "large.script";
    // The line break puts the file one byte above the limit.
    std::ofstream(large) << std::string(InputScript::MaxBytes, '#') << "\n";
    const std::filesystem::path pipe = folder / "pipe.script";
    // Opening a pipe for reading normally blocks until a writer appears, and none comes here, so
    // Load has to refuse it without waiting.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::filesystem::path link = folder / "link.script";
    std::filesystem::create_symlink(good, link);

    struct Case {
        std::string path;
        const char* error;  // empty: loads
    };
    // The link loads because it leads to a regular file. The device /dev/zero would deliver bytes
    // without end, so it has to be refused by its kind and not by reading it up to the limit.
    const Case cases[] = {
        {good.string(), ""},
        {link.string(), ""},
        {folder.string(), "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {pipe.string(), "not a regular file"},
        {large.string(), "a script holds at most 1048576 bytes"},
    };
    for (const Case& entry : cases) {
        const auto loaded = InputScript::Load(entry.path);
        // An empty error marks the paths that must load.
        if (*entry.error == '\0') {
            ASSERT_TRUE(loaded.script) << entry.path << ": " << loaded.error;
            EXPECT_EQ(loaded.script->expectScene, "Title");
            EXPECT_EQ(loaded.script->commands.size(), 1u);
        } else {
            EXPECT_FALSE(loaded.script) << entry.path;
            EXPECT_EQ(loaded.error, entry.error) << entry.path;
        }
    }
}

TEST(InputScriptTest, AMissingFileIsReported) {
    const auto loaded = InputScript::Load("/nonexistent/brim.script");
    EXPECT_FALSE(loaded.script);
    // Looks for a part of the message, leaving the rest of its wording open.
    EXPECT_NE(loaded.error.find("cannot read"), std::string::npos);
}

TEST(InputScriptTest, TypeTakesTheRestOfTheLineAndPopupsAreWaitedForAndExpected) {
    const auto parsed = InputScript::Parse(
        "wait-popup PopupUI_AccountLogin\nat 4 type  wren@isle.example  two  spaces\r\nexpect-popup "
        "PopupUI_Message");
    ASSERT_TRUE(parsed.script) << parsed.error;
    ASSERT_EQ(parsed.script->commands.size(), 1u);
    const InputScript::Command& typed = parsed.script->commands[0];
    EXPECT_EQ(typed.kind, InputScript::Command::Kind::Type);
    EXPECT_EQ(typed.frame, 4);
    // The wait line above it has already begun step 1.
    EXPECT_EQ(typed.stage, 1);
    // Two spaces follow the word in the script. The first one separates and the second belongs to
    // the text, as do the double spaces further on; the carriage return at the end is removed.
    EXPECT_EQ(typed.text, " wren@isle.example  two  spaces") << "one space after the word is dropped";
    ASSERT_EQ(parsed.script->waits.size(), 1u);
    EXPECT_EQ(parsed.script->waits[0].kind, InputScript::Check::Kind::Popup);
    EXPECT_EQ(parsed.script->waits[0].Describe(), "popup PopupUI_AccountLogin");
    ASSERT_EQ(parsed.script->expectations.size(), 1u);
    EXPECT_EQ(parsed.script->expectations[0].name, "PopupUI_Message");
}

TEST(InputScriptTest, DevelopmentLinesKeepTheRestOfTheLineForTheHook) {
    const auto parsed = InputScript::Parse(
        "wait-dev island area 0 2  Exploring\nat 5 dev island explore 0 2 0\r\nexpect-dev island work 0 "
        "None\n");
    ASSERT_TRUE(parsed.script) << parsed.error;
    ASSERT_EQ(parsed.script->commands.size(), 1u);
    const InputScript::Command& command = parsed.script->commands[0];
    EXPECT_EQ(command.kind, InputScript::Command::Kind::Development);
    EXPECT_EQ(command.frame, 5);
    EXPECT_EQ(command.stage, 1);
    // The words after dev are kept as one string and not split into arguments.
    EXPECT_EQ(command.text, "island explore 0 2 0");
    ASSERT_EQ(parsed.script->waits.size(), 1u);
    EXPECT_EQ(parsed.script->waits[0].kind, InputScript::Check::Kind::Development);
    // The double space survives, so the question is passed on as written, without joining or
    // trimming its words.
    EXPECT_EQ(parsed.script->waits[0].Describe(), "development island area 0 2  Exploring");
    ASSERT_EQ(parsed.script->expectations.size(), 1u);
    // For this kind of check the whole question is stored in the name field.
    EXPECT_EQ(parsed.script->expectations[0].name, "island work 0 None");
}

TEST(InputScriptTest, ScreenshotsTakeAFileAtAFrameAfterAWaitOrAtASongTime) {
    const auto parsed = InputScript::Parse(
        "at 4 screenshot shots/lobby.png\nwait-screen MainUI_Total\nat 9 screenshot result.png\n"
        "at-song 2.5 screenshot play.png");
    ASSERT_TRUE(parsed.script) << parsed.error;
    ASSERT_EQ(parsed.script->commands.size(), 3u);
    EXPECT_TRUE(parsed.script->TakesScreenshots());
    const InputScript::Command& first = parsed.script->commands[0];
    EXPECT_EQ(first.kind, InputScript::Command::Kind::Screenshot);
    EXPECT_EQ(first.frame, 4);
    // The file name may contain a folder, and it is kept as written.
    EXPECT_EQ(first.text, "shots/lobby.png");
    EXPECT_EQ(first.stage, 0);
    EXPECT_EQ(parsed.script->commands[1].stage, 1) << "frames counted after the wait";
    EXPECT_EQ(parsed.script->commands[1].text, "result.png");
    // A screenshot can be tied to song time just like a key or a finger.
    EXPECT_TRUE(parsed.script->commands[2].songAnchored);
    EXPECT_EQ(parsed.script->commands[2].kind, InputScript::Command::Kind::Screenshot);
    // The counterpart to the check above: a script with nothing but a key press reports no
    // screenshots.
    EXPECT_FALSE(InputScript::Parse("at 4 key A").script->TakesScreenshots());
}

}  // namespace

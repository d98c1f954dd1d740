/*
 * Feeds small scripts to InputScript::Parse and checks the commands that come out or the error for
 * the first bad line. A script is read line by line: expect-scene sets one field, at adds one
 * command, and every is spread into one command per frame while parsing. Commands stay in the
 * order of the text and are not sorted by frame, so code that plays them cannot take ascending
 * frames for granted.
 */
#include "app/InputScript.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using brim::InputScript;

TEST(InputScriptTest, ReadsTapsKeysTheExpectedSceneAndSkipsComments) {
    // The text also holds a blank line, leading and trailing spaces, a carriage return and a last
    // line without a newline, none of which may change the result.
    const auto parsed = InputScript::Parse(
        "# the title\n"
        "\n"
        "expect-scene MainLobby\n"
        "at 120 tap 960 540.5\n"
        "  at 7 key Escape  \r\n"
        "at 8 key F12");
    ASSERT_TRUE(parsed.script) << parsed.error;
    const InputScript& script = *parsed.script;
    ASSERT_EQ(script.expectScene, "MainLobby");
    // There are six lines but three commands: the comment and the blank line give nothing, and
    // expect-scene goes into its own field.
    ASSERT_EQ(script.commands.size(), 3u);
    EXPECT_EQ(script.commands[0].frame, 120);
    EXPECT_EQ(script.commands[0].kind, InputScript::Command::Kind::Tap);
    EXPECT_FLOAT_EQ(script.commands[0].position.x, 960.0f);
    EXPECT_FLOAT_EQ(script.commands[0].position.y, 540.5f);
    EXPECT_EQ(script.commands[1].kind, InputScript::Command::Kind::Key);
    EXPECT_EQ(script.commands[1].key, engine::KeyCode::Escape);
    EXPECT_EQ(script.commands[2].key, engine::KeyCode::F12);
}

TEST(InputScriptTest, EveryRepeatsItsActionFromTheFirstFrameUpToTheLast) {
    const auto parsed = InputScript::Parse("every 50 from 100 to 260 tap 10 20\nat 5 key Escape");
    ASSERT_TRUE(parsed.script) << parsed.error;
    const auto& commands = parsed.script->commands;
    ASSERT_EQ(commands.size(), 5u);
    // From 100 in steps of 50 the frames are 100, 150, 200 and 250; the next, 300, is past 260 and
    // is dropped. The at line follows with frame 5, although it comes earlier in time.
    const long long frames[] = {100, 150, 200, 250, 5};
    for (size_t i = 0; i < commands.size(); ++i)
        EXPECT_EQ(commands[i].frame, frames[i]) << i;
    EXPECT_FLOAT_EQ(commands[3].position.y, 20.0f);
    EXPECT_EQ(commands[4].key, engine::KeyCode::Escape);
}

TEST(InputScriptTest, BadLinesAreRefusedWithTheirLineNumber) {
    struct Case {
        const char* text;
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
    };
    for (const Case& entry : cases) {
        const auto parsed = InputScript::Parse(entry.text);
        EXPECT_FALSE(parsed.script) << entry.text;
        EXPECT_EQ(parsed.error, entry.error) << entry.text;
    }
}

TEST(InputScriptTest, KeyNamesCoverLettersDigitsAndFunctionKeys) {
    EXPECT_EQ(InputScript::KeyFromName("A"), engine::KeyCode::A);
    EXPECT_EQ(InputScript::KeyFromName("Z"), engine::KeyCode::Z);
    EXPECT_EQ(InputScript::KeyFromName("0"), engine::KeyCode::Alpha0);
    EXPECT_EQ(InputScript::KeyFromName("F1"), engine::KeyCode::F1);
    // None stands for a name that is not known, which the parser reports as an unknown key. F12 is
    // still accepted above and F13 is not.
    EXPECT_EQ(InputScript::KeyFromName("F13"), engine::KeyCode::None);
    EXPECT_EQ(InputScript::KeyFromName("Return"), engine::KeyCode::Return);
    // Names are case-sensitive: Escape is a key and escape is not.
    EXPECT_EQ(InputScript::KeyFromName("escape"), engine::KeyCode::None);
}

TEST(InputScriptTest, AMissingFileIsReported) {
    // A file that cannot be read comes back as an error text in the same result type as a parse
    // error.
    const auto loaded = InputScript::Load("/nonexistent/brim.script");
    EXPECT_FALSE(loaded.script);
    EXPECT_NE(loaded.error.find("cannot read"), std::string::npos);
}

}  // namespace

/*
 * Drives a ScriptRunner through headless frames and checks what a player's script turns into:
 * injected mouse, key, touch and text input, calls to probe hooks, log errors, a quit request and
 * an exit code. A test builds an InputScript by hand or with Parse, moves it into a runner, calls
 * Install with the screen height, then steps frames and reads the engine's global input state
 * after each one. Install has to come before the first step, because the input of frame 1 is
 * queued there and that of a later frame at the end of the frame before it. Probes capture test
 * locals by reference, so a test changes a local between steps to play the part of the game.
 */
#include "app/ScriptRunner.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Platform.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/HeadlessFixture.h"
#include "engine/ui/TextInput.h"

namespace {

using brim::InputScript;
using brim::ScriptRunner;

class ScriptRunnerTest : public engine::HeadlessFixture {};

// Scripts count y down from the top while the engine counts it up from the bottom, so the height
// given to Install turns y 30 into 1080 - 30 = 1050. One tap covers two frames: pressed in frame
// 3, released in frame 4.
TEST_F(ScriptRunnerTest, TapsArriveInTheirFrameWithYCountedFromTheTop) {
    InputScript script;
    script.commands.push_back({3, InputScript::Command::Kind::Tap, {100.0f, 30.0f}, engine::KeyCode::None});
    script.commands.push_back({5, InputScript::Command::Kind::Key, {}, engine::KeyCode::Escape});
    ScriptRunner runner(std::move(script));
    runner.Install(1080);
    StepFrames(2);
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
    StepFrame();
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(engine::Input::MousePosition().x, 100.0f);
    EXPECT_FLOAT_EQ(engine::Input::MousePosition().y, 1050.0f);
    StepFrame();
    EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
    StepFrame();
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Escape));
    EXPECT_EQ(runner.ExitCode(), ScriptRunner::Succeeded) << "nothing expected, nothing missed";
}

// The repeat stands for 100000 presses, on frames 1, 3, 5 and so on. Queuing them all at Install
// would flood the input queue, so the pending count is checked after Install and after each step.
TEST_F(ScriptRunnerTest, ARepeatQueuesEachFramesInputOnlyAtTheEndOfTheFrameBefore) {
    auto parsed = InputScript::Parse("every 2 from 1 to 200000 key Space\nat 2 tap 10 20\nat 4 key Escape");
    // This has to be an ASSERT, since the script is dereferenced just below and a failed parse
    // leaves none.
    ASSERT_TRUE(parsed.script) << parsed.error;
    ScriptRunner runner(std::move(*parsed.script));
    runner.Install(1080);
    EXPECT_LE(engine::Input::PendingInjectedCount(), 1u) << "frame 1's press alone";
    for (int frame = 1; frame <= 8; ++frame) {
        StepFrame();
        // A key press also takes two frames, so Space goes down on odd frames and up on even ones,
        // while the tap of frame 2 and the Escape of frame 4 land among them without disturbing
        // the rhythm.
        EXPECT_EQ(engine::Input::GetKeyDown(engine::KeyCode::Space), frame % 2 == 1) << frame;
        EXPECT_EQ(engine::Input::GetKeyUp(engine::KeyCode::Space), frame % 2 == 0) << frame;
        EXPECT_EQ(engine::Input::GetMouseButtonDown(0), frame == 2) << frame;
        EXPECT_EQ(engine::Input::GetMouseButtonUp(0), frame == 3) << frame;
        EXPECT_EQ(engine::Input::GetKeyDown(engine::KeyCode::Escape), frame == 4) << frame;
        EXPECT_LE(engine::Input::PendingInjectedCount(), 3u) << frame;
    }
    EXPECT_FLOAT_EQ(engine::Input::MousePosition().y, 1060.0f);
}

// The number after down, move and up is the finger's id, here 4, though the touch is read at index
// 0. The finger passes through Began in frame 2, Stationary in 3, Moved in 4 and Ended in 6, and
// is gone from the count in 7.
TEST_F(ScriptRunnerTest, FingersStayDownFromTheirDownToTheirUp) {
    auto parsed = InputScript::Parse("at 2 down 4 100 80\nat 4 move 4 120 80\nat 6 up 4 120 80");
    ASSERT_TRUE(parsed.script) << parsed.error;
    ScriptRunner runner(std::move(*parsed.script));
    runner.Install(1080);
    StepFrame();
    EXPECT_EQ(engine::Input::TouchCount(), 0);
    StepFrame();
    // GetTouch(0) below needs a touch to exist, so a wrong count stops the test here.
    ASSERT_EQ(engine::Input::TouchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).fingerId, 4);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Began);
    EXPECT_FLOAT_EQ(engine::Input::GetTouch(0).position.y, 1000.0f);
    StepFrame();
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Stationary);
    StepFrame();
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Moved);
    EXPECT_FLOAT_EQ(engine::Input::GetTouch(0).position.x, 120.0f);
    StepFrames(2);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    StepFrame();
    EXPECT_EQ(engine::Input::TouchCount(), 0);
}

// The later time stands first in the script, yet the tap at 0.5 must arrive before the key at 1.5:
// song times decide the order, not the lines.
TEST_F(ScriptRunnerTest, SongTimedActionsWaitForThePlayClock) {
    auto parsed = InputScript::Parse("at-song 1.5 key Space\nat-song 0.5 tap 10 10");
    ASSERT_TRUE(parsed.script) << parsed.error;
    ScriptRunner runner(std::move(*parsed.script));
    // An empty clock means that no play is running, and song-timed actions then stay waiting.
    std::optional<double> clock;
    runner.SetSongClock([&clock] { return clock; });
    runner.Install(1080);
    StepFrames(3);
    EXPECT_FALSE(engine::Input::GetMouseButton(0)) << "no play runs";
    clock = 0.4;
    StepFrame();
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
    clock = 0.6;
    // The first step sees the new clock and queues the tap at its end; the second one delivers it.
    StepFrame();
    StepFrame();
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0)) << "the frame after the clock reached 0.5";
    EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::Space));
    clock = 2.0;
    StepFrame();
    StepFrame();
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Space));
}

// An expected scene counts as reached only after it has run a frame of its own. Until then the
// exit code reads SceneNotReached and no quit is requested.
TEST_F(ScriptRunnerTest, TheRunEndsOnceTheExpectedSceneRanItsFirstFrame) {
    engine::SceneManager::RegisterScene("Goal", [] {});
    InputScript script;
    script.expectScene = "Goal";
    ScriptRunner runner(std::move(script));
    runner.Install(1080);
    StepFrames(3);
    EXPECT_EQ(runner.ExitCode(), ScriptRunner::SceneNotReached);
    EXPECT_FALSE(engine::Platform::QuitRequested());

    engine::SceneManager::LoadScene("Goal");
    StepFrame();  // loads at the end of this frame
    EXPECT_FALSE(runner.SceneReached());
    StepFrame();
    EXPECT_TRUE(runner.SceneReached());
    EXPECT_TRUE(engine::Platform::QuitRequested());
    EXPECT_EQ(runner.ExitCode(), ScriptRunner::Succeeded);
}

// Passing a wait restarts the frame count, so "at 3" means the third frame after the wait held,
// which is frame 8 of the whole run.
TEST_F(ScriptRunnerTest, EachWaitStartsItsLinesFramesAfreshAndDropsWhatWasLeftBefore) {
    bool shown = false;
    std::optional<std::string> offset;
    brim::ScriptProbes probes;
    probes.screenShown = [&shown](std::string_view screen) { return shown && screen == "Lobby"; };
    probes.preference = [&offset](std::string_view key) { return key == "BgDelay" ? offset : std::nullopt; };
    auto parsed = InputScript::Parse(
        "every 2 from 1 to 100 key Space\n"
        "wait-screen Lobby\n"
        "at 3 key Escape\n"
        "expect-pref BgDelay 0.03\n");
    ASSERT_TRUE(parsed.script) << parsed.error;
    ScriptRunner runner(std::move(*parsed.script), probes);
    runner.Install(1080);
    StepFrames(4);
    EXPECT_EQ(runner.StepsPassed(), 0);
    shown = true;
    StepFrame();  // frame 5: the wait holds at its end
    EXPECT_EQ(runner.StepsPassed(), 1);
    int spaces = 0;
    for (int frame = 1; frame <= 4; ++frame) {
        StepFrame();
        spaces += engine::Input::GetKeyDown(engine::KeyCode::Space) ? 1 : 0;
        EXPECT_EQ(engine::Input::GetKeyDown(engine::KeyCode::Escape), frame == 3) << frame;
    }
    // Had the repeat lived on, overall frames 7 and 9 would have pressed Space, giving 2.
    EXPECT_EQ(spaces, 0) << "the repeat of the step before was dropped";
    EXPECT_FALSE(engine::Platform::QuitRequested());
    // The preference is compared as a number with some tolerance, since this text differs from the
    // script's 0.03.
    offset = "0.0299999993";
    StepFrame();
    EXPECT_TRUE(runner.SceneReached());
    EXPECT_TRUE(engine::Platform::QuitRequested());
    EXPECT_EQ(runner.ExitCode(), ScriptRunner::Succeeded);
}

// Without probes no wait can hold. Both expectations are named in the log, even the one behind the
// wait that was never passed.
TEST_F(ScriptRunnerTest, ARunThatEndsBeforeItsExpectationsFailsNamingThem) {
    auto parsed = InputScript::Parse("wait-screen Lobby\nexpect-pref BgDelay 0.03\n");
    ASSERT_TRUE(parsed.script) << parsed.error;
    ScriptRunner runner(std::move(*parsed.script));
    runner.Install(1080);
    StepFrames(3);
    EXPECT_EQ(runner.ExitCode(), ScriptRunner::SceneNotReached);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "Script: screen Lobby was not reached"));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "Script: preference BgDelay = 0.03 was not reached"));
}

// The text keeps its inner spaces and may be a password, so no part of it may appear in the log.
TEST_F(ScriptRunnerTest, TypedTextArrivesInItsFrameAfterTheWaitedPopupShowsAndIsNeverLogged) {
    auto parsed = InputScript::Parse("wait-popup PopupUI_AccountLogin\nat 2 type pass word 123\n");
    ASSERT_TRUE(parsed.script) << parsed.error;
    bool shown = false;
    brim::ScriptProbes probes;
    probes.popupShown = [&shown](std::string_view popup) { return shown && popup == "PopupUI_AccountLogin"; };
    ScriptRunner runner(std::move(*parsed.script), probes);
    runner.Install(1080);
    StepFrames(3);
    EXPECT_FALSE(engine::ui::TextInput::HasPending()) << "nothing before the popup shows";
    shown = true;
    StepFrame();
    EXPECT_EQ(runner.StepsPassed(), 1);
    EXPECT_FALSE(engine::ui::TextInput::HasPending()) << "frame 2 of the step is queued after frame 1";
    StepFrame();
    EXPECT_EQ(engine::ui::TextInput::Take(), "pass word 123") << "ready for the fields of frame 2";
    EXPECT_EQ(runner.ExitCode(), ScriptRunner::Succeeded);
    EXPECT_FALSE(Log().Contains("pass word"));
}

// The hook receives the words after "dev" as one string, and is called when the input of the
// command's frame is queued, one frame early. The run then goes on until developmentHolds answers
// true to the expect-dev question.
TEST_F(ScriptRunnerTest, DevelopmentCommandsReachTheHookOnceWithTheirFramesInputAndItsAnswersEndTheRun) {
    auto parsed = InputScript::Parse("at 2 dev island push 0\nexpect-dev island work 0 None\n");
    ASSERT_TRUE(parsed.script) << parsed.error;
    std::vector<std::string> commands;
    bool idle = false;
    brim::ScriptProbes probes;
    probes.development = [&commands](std::string_view command) {
        commands.emplace_back(command);
        return true;
    };
    probes.developmentHolds = [&idle](std::string_view question) {
        return idle && question == "island work 0 None";
    };
    ScriptRunner runner(std::move(*parsed.script), probes);
    runner.Install(1080);
    EXPECT_TRUE(commands.empty());
    StepFrame();  // the input of frame 2 is queued at the end of frame 1
    EXPECT_EQ(commands, (std::vector<std::string>{"island push 0"}));
    StepFrames(2);
    EXPECT_EQ(commands.size(), 1u) << "once";
    EXPECT_FALSE(engine::Platform::QuitRequested());
    idle = true;
    StepFrame();
    EXPECT_TRUE(engine::Platform::QuitRequested());
    EXPECT_EQ(runner.ExitCode(), ScriptRunner::Succeeded);
}

// A missing hook counts as a refusal too, so a script cannot pass by having its commands ignored.
// The failure shares the SceneNotReached code with unmet expectations.
TEST_F(ScriptRunnerTest, ARefusedDevelopmentCommandEndsTheRunAsFailed) {
    struct Case {
        const char* name;
        bool hooked;
    };
    for (const Case& entry : {Case{"no hook (a release build)", false}, Case{"the hook refuses", true}}) {
        auto parsed = InputScript::Parse("at 1 dev island fly 0\n");
        ASSERT_TRUE(parsed.script) << parsed.error;
        brim::ScriptProbes probes;
        if (entry.hooked)
            probes.development = [](std::string_view) { return false; };
        ScriptRunner runner(std::move(*parsed.script), probes);
        runner.Install(1080);
        StepFrames(2);
        EXPECT_TRUE(engine::Platform::QuitRequested()) << entry.name;
        EXPECT_EQ(runner.ExitCode(), ScriptRunner::SceneNotReached) << entry.name;
        EXPECT_TRUE(Log().Contains(engine::LogLevel::Error,
                                   "Script: the development command \"island fly 0\" was refused"))
            << entry.name;
        // The quit request is global and outlives the runner; left set, it would satisfy the next
        // case's check before that case had done anything.
        engine::Platform::ClearQuit();
    }
}

}  // namespace

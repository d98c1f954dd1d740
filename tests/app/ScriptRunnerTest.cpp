#include "app/ScriptRunner.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Platform.h"
#include "engine/base/Time.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/HeadlessFixture.h"
#include "engine/ui/TextInput.h"

namespace {

using brim::InputScript;
using brim::ScriptRunner;

class ScriptRunnerTest : public engine::HeadlessFixture {};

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

TEST_F(ScriptRunnerTest, ARepeatQueuesEachFramesInputOnlyAtTheEndOfTheFrameBefore) {
    auto parsed = InputScript::Parse("every 2 from 1 to 200000 key Space\nat 2 tap 10 20\nat 4 key Escape");
    ASSERT_TRUE(parsed.script) << parsed.error;
    ScriptRunner runner(std::move(*parsed.script));
    runner.Install(1080);
    EXPECT_LE(engine::Input::PendingInjectedCount(), 1u) << "frame 1's press alone";
    for (int frame = 1; frame <= 8; ++frame) {
        StepFrame();
        EXPECT_EQ(engine::Input::GetKeyDown(engine::KeyCode::Space), frame % 2 == 1) << frame;
        EXPECT_EQ(engine::Input::GetKeyUp(engine::KeyCode::Space), frame % 2 == 0) << frame;
        EXPECT_EQ(engine::Input::GetMouseButtonDown(0), frame == 2) << frame;
        EXPECT_EQ(engine::Input::GetMouseButtonUp(0), frame == 3) << frame;
        EXPECT_EQ(engine::Input::GetKeyDown(engine::KeyCode::Escape), frame == 4) << frame;
        EXPECT_LE(engine::Input::PendingInjectedCount(), 3u) << frame;
    }
    EXPECT_FLOAT_EQ(engine::Input::MousePosition().y, 1060.0f);
}

TEST_F(ScriptRunnerTest, FingersStayDownFromTheirDownToTheirUp) {
    auto parsed = InputScript::Parse("at 2 down 4 100 80\nat 4 move 4 120 80\nat 6 up 4 120 80");
    ASSERT_TRUE(parsed.script) << parsed.error;
    ScriptRunner runner(std::move(*parsed.script));
    runner.Install(1080);
    StepFrame();
    EXPECT_EQ(engine::Input::TouchCount(), 0);
    StepFrame();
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

TEST_F(ScriptRunnerTest, SongTimedActionsComeStampedWithTheMomentThePlayClockReachesThem) {
    auto parsed =
        InputScript::Parse("at-song 1.5 key Space\nat-song 0.51 tap 10 10\nat-song 0.52 down 3 5 5");
    ASSERT_TRUE(parsed.script) << parsed.error;
    ScriptRunner runner(std::move(*parsed.script));
    // A play clock that runs with the backend's clock from a start the test chooses, at half speed.
    std::optional<double> start;
    runner.SetSongClock([&start]() -> std::optional<ScriptRunner::SongReading> {
        if (!start)
            return std::nullopt;
        const double now = engine::Time::RealtimeSinceStartup();
        return ScriptRunner::SongReading{(now - *start) * 0.5, now, 0.5};
    });
    runner.Install(1080);
    StepFrames(3);
    EXPECT_FALSE(engine::Input::GetMouseButton(0)) << "no play runs";
    start = engine::Time::RealtimeSinceStartup();
    // Song time 0.51 is 1.02 s of the backend's clock after the start: in the frame that reaches it.
    const double tapAt = *start + 1.02;
    bool tapped = false;
    for (int frame = 0; frame < 120 && !tapped; ++frame) {
        StepFrame();
        tapped = engine::Input::GetMouseButtonDown(0);
        if (!tapped)
            EXPECT_LT(engine::Time::RealtimeSinceStartup(), tapAt);
    }
    ASSERT_TRUE(tapped);
    EXPECT_GE(engine::Time::RealtimeSinceStartup(), tapAt);
    EXPECT_LT(engine::Time::RealtimeSinceStartup() - tapAt, 1.0 / 60.0);
    EXPECT_NEAR(engine::Input::GetMouseButtonDownTime(0), tapAt, 1e-9);
    EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::Space));
    StepFrame();
    EXPECT_TRUE(engine::Input::GetMouseButtonUp(0)) << "the tap lifts in the frame after its press came";
    // The finger 0.02 s of song time later: 0.04 s later on the backend's clock.
    ASSERT_TRUE(StepUntil([] { return engine::Input::TouchCount() > 0; }, 10));
    EXPECT_NEAR(engine::Input::GetTouch(0).time, *start + 1.04, 1e-9);
    ASSERT_TRUE(StepUntil([] { return engine::Input::GetKeyDown(engine::KeyCode::Space); }, 300));
    EXPECT_NEAR(engine::Input::State().KeyTime(engine::KeyCode::Space), *start + 3.0, 1e-9);
}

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
    EXPECT_EQ(spaces, 0) << "the repeat of the step before was dropped";
    EXPECT_FALSE(engine::Platform::QuitRequested());
    offset = "0.0299999993";
    StepFrame();
    EXPECT_TRUE(runner.SceneReached());
    EXPECT_TRUE(engine::Platform::QuitRequested());
    EXPECT_EQ(runner.ExitCode(), ScriptRunner::Succeeded);
}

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

}  // namespace

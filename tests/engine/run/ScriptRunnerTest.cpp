/*
 * Runs input scripts against the headless engine and checks what a game would see of them. A test
 * builds or parses a script, gives the runner its callbacks, installs it, steps frames, then reads
 * Input, the quit flag, the log and the exit code. Input for a frame is queued at the end of the
 * frame before, so Install queues for the first step, which is script frame 1. The callbacks
 * mostly capture locals by reference, which lets a test change an answer between two frames. Wait
 * lines split a script into steps, and a run whose expectations are met asks Platform to quit.
 */
#include "engine/run/ScriptRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/events/EventSystem.h"
#include "engine/testing/HeadlessFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextInput.h"

namespace {

using engine::InputScript;
using engine::ScriptRunner;

class ScriptRunnerTest : public engine::HeadlessFixture {};

TEST_F(ScriptRunnerTest, TapsArriveInTheirFrameWithYCountedFromTheTop) {
    InputScript script;
    // The tap presses in frame 3 and lifts in frame 4 by itself; the script holds no line for the
    // release.
    script.commands.push_back({3, InputScript::Command::Kind::Tap, {100.0f, 30.0f}, engine::KeyCode::None});
    script.commands.push_back({5, InputScript::Command::Kind::Key, {}, engine::KeyCode::Escape});
    ScriptRunner runner(std::move(script));
    runner.Install();
    StepFrames(2);
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
    StepFrame();
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(engine::Input::MousePosition().x, 100.0f);
    // Input counts y from the bottom: 1080 - 30 = 1050.
    EXPECT_FLOAT_EQ(engine::Input::MousePosition().y, 1050.0f);
    StepFrame();
    EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
    StepFrame();
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Escape));
    EXPECT_EQ(runner.ExitCode(), ScriptRunner::Succeeded) << "nothing expected, nothing missed";
}

// Script positions are in the 1920 x 1080 layout: in a 1280 x 720 window the title's (960, 800) is
// still on the title picture, not below the window.
TEST_F(ScriptRunnerTest, PositionsAreInTheLayoutSpaceWhateverTheScreensSize) {
    struct Case {
        int width, height;
        float x, y;
    };
    // The layout point scales with the window and then flips: at 1280 x 720, x is 960 * 720 / 1080
    // = 640 and y is 720 - 533.33 = 186.67.
    const Case cases[] = {{1920, 1080, 960.0f, 280.0f},
                          {1280, 720, 640.0f, 720.0f - 800.0f * 720.0f / 1080.0f},
                          {2560, 1440, 1280.0f, 1440.0f - 800.0f * 1440.0f / 1080.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Backend().SetScreen({c.width, c.height});
        // One frame passes so that the new size reaches Platform before a script position is
        // mapped; the assert below makes sure it did.
        StepFrame();
        ASSERT_EQ(engine::Platform::ScreenWidth(), c.width);
        auto parsed = InputScript::Parse("at 1 tap 960 800\nat 2 down 3 1920 0\nat 3 up 3 1920 0");
        ASSERT_TRUE(parsed.script) << parsed.error;
        ScriptRunner runner(std::move(*parsed.script));
        runner.Install();
        StepFrame();
        EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
        EXPECT_FLOAT_EQ(engine::Input::MousePosition().x, c.x);
        EXPECT_FLOAT_EQ(engine::Input::MousePosition().y, c.y);
        StepFrame();
        ASSERT_EQ(engine::Input::TouchCount(), 1);
        // Layout (1920, 0) is the top right corner, which after the flip is exactly (width,
        // height) in any window.
        EXPECT_FLOAT_EQ(engine::Input::GetTouch(0).position.x, static_cast<float>(c.width));
        EXPECT_FLOAT_EQ(engine::Input::GetTouch(0).position.y, static_cast<float>(c.height));
        // Frame 3 lifts the finger and frame 4 drops the ended touch, so the next size starts with
        // nothing held.
        StepFrames(2);
    }
}

TEST_F(ScriptRunnerTest, ARepeatQueuesEachFramesInputOnlyAtTheEndOfTheFrameBefore) {
    // The repeat stands for 100000 presses, in frames 1, 3, 5 up to 199999. Queueing them all at
    // Install would break the bounds on the pending count, which must stay small however long the
    // repeat runs.
    auto parsed = InputScript::Parse("every 2 from 1 to 200000 key Space\nat 2 tap 10 20\nat 4 key Escape");
    ASSERT_TRUE(parsed.script) << parsed.error;
    ScriptRunner runner(std::move(*parsed.script));
    runner.Install();
    EXPECT_LE(engine::Input::PendingInjectedCount(), 1u) << "frame 1's press alone";
    for (int frame = 1; frame <= 8; ++frame) {
        StepFrame();
        // Each press lifts in the frame after it, so Space goes down in odd frames and up in even
        // ones, while the single tap of frame 2 lifts in frame 3 without disturbing that rhythm.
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
    // Frame by frame: began in 2, stationary in 3, moved in 4, ended in 6, gone in 7. Frames 3 and
    // 5 have no line, so the runner must not lift a finger merely because the script is silent
    // about it.
    auto parsed = InputScript::Parse("at 2 down 4 100 80\nat 4 move 4 120 80\nat 6 up 4 120 80");
    ASSERT_TRUE(parsed.script) << parsed.error;
    ScriptRunner runner(std::move(*parsed.script));
    runner.Install();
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
    // The line for 1.5 s stands first but its key must come last: song times decide the order, not
    // the order of the lines.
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
        // Song time, the clock time it was read at, and song seconds per clock second. Together
        // they place a coming song time on the backend's clock: at speed 0.5 the key at 1.5 s is
        // due 1.5 / 0.5 = 3.0 s after the start.
        return ScriptRunner::SongReading{(now - *start) * 0.5, now, 0.5};
    });
    runner.Install();
    StepFrames(3);
    EXPECT_FALSE(engine::Input::GetMouseButton(0)) << "no play runs";
    // The clock callback holds start by reference, so from here on it gives readings; until now it
    // returned nothing and song-timed lines had to wait.
    start = engine::Time::RealtimeSinceStartup();
    // Song time 0.51 is 1.02 s of the backend's clock after the start: in the frame that reaches it.
    const double tapAt = *start + 1.02;
    bool tapped = false;
    for (int frame = 0; frame < 120 && !tapped; ++frame) {
        StepFrame();
        tapped = engine::Input::GetMouseButtonDown(0);
        // Until the press shows, no frame may have reached its moment. This catches a late tap,
        // and the check after the loop catches an early one.
        if (!tapped)
            EXPECT_LT(engine::Time::RealtimeSinceStartup(), tapAt);
    }
    ASSERT_TRUE(tapped);
    EXPECT_GE(engine::Time::RealtimeSinceStartup(), tapAt);
    EXPECT_LT(engine::Time::RealtimeSinceStartup() - tapAt, 1.0 / 60.0);
    // The stamp is the due moment, not the time of the frame that delivers it. That frame may come
    // up to 1/60 s later, but the stamp must agree to 1e-9.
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

// On a busy machine a frame lasts longer than the look-ahead: each finger still comes stamped with the
// moment the clock reaches its song time, none of them late in the frame after the clock passed it.
TEST_F(ScriptRunnerTest, SongTimedFingersComeAtTheirSongTimeOnFramesLongerThanTheLookAhead) {
    constexpr double Slow = 0.4;
    // Keeps the test meaningful: if the look-ahead grew to 0.4 s or more, these frames would no
    // longer outlast it and the case would go untested.
    ASSERT_GT(Slow, ScriptRunner::SongLookAhead);
    SetFrameDelta(Slow);
    // The clock moves in steps of 0.4 s, through 1.6 and 2.0 for example, so the finger due at
    // 1.65 falls between two frames. It must be stamped 1.65, not 2.0.
    const std::vector<double> downs = {0.75, 1.1, 1.65, 2.5, 2.95};
    std::string text;
    // The index serves as finger number, and no finger is lifted, so the touches add up and each
    // stamp can be matched to its entry in downs.
    for (size_t finger = 0; finger < downs.size(); ++finger)
        text += "at-song " + std::to_string(downs[finger]) + " down " + std::to_string(finger) + " 10 10\n";
    auto parsed = InputScript::Parse(text);
    ASSERT_TRUE(parsed.script) << parsed.error;
    ScriptRunner runner(std::move(*parsed.script));
    const double start = engine::Time::RealtimeSinceStartup();
    runner.SetSongClock([start]() -> std::optional<ScriptRunner::SongReading> {
        const double now = engine::Time::RealtimeSinceStartup();
        return ScriptRunner::SongReading{now - start, now, 1.0};
    });
    runner.Install();
    std::map<int, double> began;
    for (int frame = 0; frame < 30 && began.size() < downs.size(); ++frame) {
        StepFrame();
        for (int i = 0; i < engine::Input::TouchCount(); ++i) {
            const engine::Touch touch = engine::Input::GetTouch(i);
            // Held fingers show up again in later frames, so the time is taken just in the frame
            // where the touch begins.
            if (touch.phase == engine::TouchPhase::Began)
                began[touch.fingerId] = touch.time;
        }
    }
    ASSERT_EQ(began.size(), downs.size());
    for (size_t finger = 0; finger < downs.size(); ++finger)
        EXPECT_NEAR(began[static_cast<int>(finger)], start + downs[finger], 1e-6)
            << "the finger down at song time " << downs[finger];
}

// A tap placed at a song time after a pause comes when the clock reaches that time after the
// resume, wherever the pause falls, however long it lasts and however near the tap is to it.
TEST_F(ScriptRunnerTest, SongTimedTapsAfterAPauseComeAtTheirSongTimeOnTheResumedClock) {
    constexpr double LeadIn = -1.0;
    // Neighbouring offsets are at least 0.04 s apart, 2.4 frames at 60 a second. A tap lifts one
    // frame after its press, so each of them gives a button-down of its own.
    const double offsets[] = {-0.12, -0.04, 0.0, 0.04, 0.12};
    // The first pause falls in the lead-in, where song time is still negative; the others fall
    // well into the song.
    for (double pauseAt : {-0.5, 3.40, 10.0}) {
        for (double pauseFor : {0.2, 1.0, 5.0}) {
            SCOPED_TRACE("paused at " + std::to_string(pauseAt) + " for " + std::to_string(pauseFor));
            // Notes 0.09 s after the pause (within the look-ahead when it comes) and 0.6 s after it.
            std::vector<double> taps;
            std::string text;
            // For the pause at 3.40 the near note gives taps at 3.37, 3.45, 3.49, 3.53 and 3.61:
            // the first comes before the pause, the other four after it, close enough to be looked
            // ahead to when it begins.
            for (double note : {pauseAt + 0.09, pauseAt + 0.6}) {
                for (double offset : offsets) {
                    taps.push_back(note + offset);
                    text += "at-song " + std::to_string(note + offset) + " tap 10 10\n";
                }
            }
            auto parsed = InputScript::Parse(text);
            ASSERT_TRUE(parsed.script) << parsed.error;
            ScriptRunner runner(std::move(*parsed.script));
            const double start = engine::Time::RealtimeSinceStartup();
            // The play clock from the lead-in on; it stands (and reads nothing) while paused.
            auto songAt = [=](double now) -> std::optional<double> {
                // Song time as if there were no pause, starting at -1.0 when the runner is
                // installed. With a pause at 3.40 for 1.0 s, a value of 3.9 falls inside the pause
                // and reads nothing, and 4.45 reads as 3.45.
                const double song = LeadIn + now - start;
                if (song < pauseAt)
                    return song;
                if (song < pauseAt + pauseFor)
                    return std::nullopt;
                return song - pauseFor;
            };
            runner.SetSongClock([songAt]() -> std::optional<ScriptRunner::SongReading> {
                const double now = engine::Time::RealtimeSinceStartup();
                const std::optional<double> song = songAt(now);
                if (!song)
                    return std::nullopt;
                return ScriptRunner::SongReading{*song, now, 1.0};
            });
            runner.Install();
            std::vector<double> pressed;
            // The limit of 1200 frames is 20 s at 60 a second. The longest case needs less: 1.0 s
            // of lead-in, the last tap at 10.72 and a pause of 5 s make 16.72 s.
            for (int frame = 0; frame < 60 * 20 && pressed.size() < taps.size(); ++frame) {
                StepFrame();
                if (engine::Input::GetMouseButtonDown(0))
                    pressed.push_back(engine::Input::GetMouseButtonDownTime(0));
            }
            ASSERT_EQ(pressed.size(), taps.size());
            // Presses and taps are compared by index. That works because taps is in rising order:
            // the near note's last tap lies 0.21 s after the pause, the far note's first 0.48 s
            // after it.
            for (size_t i = 0; i < taps.size(); ++i) {
                // Just the taps after the pause are moved by its length. With a pause of 1.0 s at
                // 3.40, the tap at 3.45 is due 3.45 + 1.0 + 1.0 = 5.45 s after the start, while
                // the one at 3.37 is due after 4.37 s.
                const double expected = start + (taps[i] - LeadIn) + (taps[i] < pauseAt ? 0.0 : pauseFor);
                EXPECT_NEAR(pressed[i], expected, 1e-6) << "the tap at song time " << taps[i];
            }
            // Lets the last tap lift, so that the next case's first press is a new one.
            StepFrames(2);
        }
    }
}

// A screenshot at a song time between taps is taken once, however the clock comes over its time again:
// a pause while the taps around it wait in the look-ahead, or the clock put back after it was taken.
TEST_F(ScriptRunnerTest, ASongTimedScreenshotIsTakenOnceWhenThePlayClockPausesOrJumpsBack) {
    struct Case {
        const char* name;
        double standsAt;   // song time where the clock stops reading (a pause)
        double standsFor;  // seconds it reads nothing
        double jumpsBack;  // song seconds it then goes back by
    };
    const Case cases[] = {
        {"a pause", 0.40, 1.0, 0.0},
        {"a jump back", 0.45, 0.0, 0.3},
        {"a pause and a jump back", 0.40, 0.5, 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto parsed = InputScript::Parse(
            "at-song 0.5 tap 10 10\nat-song 0.55 screenshot a.png\nat-song 0.6 tap 10 10\n"
            "at-song 1.5 screenshot b.png");
        ASSERT_TRUE(parsed.script) << parsed.error;
        ScriptRunner runner(std::move(*parsed.script));
        std::vector<std::string> taken;
        // Each call is kept, so a screenshot taken twice would appear twice in the list compared
        // at the end.
        runner.SetScreenshot([&taken](const std::string& file) {
            taken.push_back(file);
            return true;
        });
        const double start = engine::Time::RealtimeSinceStartup();
        runner.SetSongClock([&c, start]() -> std::optional<ScriptRunner::SongReading> {
            const double now = engine::Time::RealtimeSinceStartup();
            const double song = now - start;
            if (song < c.standsAt)
                return ScriptRunner::SongReading{song, now, 1.0};
            if (song < c.standsAt + c.standsFor)
                return std::nullopt;
            // The clock stays behind by both amounts from here on. In the last case it stops at
            // 0.40 and starts again when 0.90 s have passed, reading 0.90 - 0.5 - 0.3 = 0.10, so
            // the song times from 0.10 to 0.40 come a second time.
            return ScriptRunner::SongReading{song - c.standsFor - c.jumpsBack, now, 1.0};
        });
        runner.Install();
        int taps = 0;
        // Runs a fixed 4 s instead of stopping at the last screenshot, which is due after 2.5 s at
        // the latest, so that a repeated tap or picture would still be seen.
        for (int frame = 0; frame < 60 * 4; ++frame) {
            StepFrame();
            taps += engine::Input::GetMouseButtonDown(0) ? 1 : 0;
        }
        EXPECT_EQ(taken, (std::vector<std::string>{"a.png", "b.png"}));
        EXPECT_EQ(taps, 2) << "each tap comes once";
        StepFrames(2);
    }
}

TEST_F(ScriptRunnerTest, TheRunEndsOnceTheExpectedSceneRanItsFirstFrame) {
    engine::SceneManager::RegisterScene("Goal", [] {});
    InputScript script;
    script.expectScene = "Goal";
    ScriptRunner runner(std::move(script));
    runner.Install();
    StepFrames(3);
    // Until the expected scene is reached the exit code is the failing one, so a run cut short
    // does not count as a success.
    EXPECT_EQ(runner.ExitCode(), ScriptRunner::SceneNotReached);
    EXPECT_FALSE(engine::Platform::QuitRequested());

    engine::SceneManager::LoadScene("Goal");
    StepFrame();  // loads at the end of this frame
    // Loading is not enough: the scene counts as reached once it has run a frame of its own.
    EXPECT_FALSE(runner.SceneReached());
    StepFrame();
    EXPECT_TRUE(runner.SceneReached());
    EXPECT_TRUE(engine::Platform::QuitRequested());
    EXPECT_EQ(runner.ExitCode(), ScriptRunner::Succeeded);
}

TEST_F(ScriptRunnerTest, EachWaitStartsItsLinesFramesAfreshAndDropsWhatWasLeftBefore) {
    bool shown = false;
    std::optional<std::string> offset;
    engine::ScriptProbes probes;
    probes.screenShown = [&shown](std::string_view screen) { return shown && screen == "Lobby"; };
    // An unset preference gives nullopt, which keeps the expectation open and the run going.
    probes.preference = [&offset](std::string_view key) { return key == "BgDelay" ? offset : std::nullopt; };
    // The wait ends the first step, and the lines after it count their frames from 1 again. The
    // wait holds at the end of frame 5, so the Escape at 3 comes in frame 8 of the run.
    auto parsed = InputScript::Parse(
        "every 2 from 1 to 100 key Space\n"
        "wait-screen Lobby\n"
        "at 3 key Escape\n"
        "expect-pref BgDelay 0.03\n");
    ASSERT_TRUE(parsed.script) << parsed.error;
    ScriptRunner runner(std::move(*parsed.script), probes);
    runner.Install();
    StepFrames(4);
    EXPECT_EQ(runner.StepsPassed(), 0);
    shown = true;
    StepFrame();  // frame 5: the wait holds at its end
    EXPECT_EQ(runner.StepsPassed(), 1);
    // Had the repeat gone on, it would have pressed in frames 7 and 9 of the run, both inside this
    // loop, and the count would be 2.
    int spaces = 0;
    for (int frame = 1; frame <= 4; ++frame) {
        StepFrame();
        spaces += engine::Input::GetKeyDown(engine::KeyCode::Space) ? 1 : 0;
        EXPECT_EQ(engine::Input::GetKeyDown(engine::KeyCode::Escape), frame == 3) << frame;
    }
    EXPECT_EQ(spaces, 0) << "the repeat of the step before was dropped";
    EXPECT_FALSE(engine::Platform::QuitRequested());
    // Differs from 0.03 as text but is met all the same: the values are compared as numbers with
    // some tolerance, so a stored float need not print exactly as the script writes it.
    offset = "0.0299999993";
    StepFrame();
    EXPECT_TRUE(runner.SceneReached());
    EXPECT_TRUE(engine::Platform::QuitRequested());
    EXPECT_EQ(runner.ExitCode(), ScriptRunner::Succeeded);
}

TEST_F(ScriptRunnerTest, ATapStillDownWhenItsStepEndsClicksNothingOnWhatTheWaitBroughtUp) {
    // The screen's button lies under the repeated tap; the screen comes up in the frame of a press.
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    engine::GameObject& canvas = engine::GameObject::CreateUI("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    engine::GameObject& object = engine::GameObject::CreateUI("Button", &canvas);
    // The repeated tap at (960, 540) hits the middle of the 1920 x 1080 layout, and the button
    // around it is there from the start. Clicks before the wait therefore count too, which shows
    // that the tap really reaches the button.
    object.GetRectTransform()->SetSizeDelta({400.0f, 400.0f});
    object.AddComponent<engine::ui::Image>();
    int clicks = 0;
    object.AddComponent<engine::ui::Button>().OnClick().Connect([&clicks] { ++clicks; });
    bool shown = false;
    engine::ScriptProbes probes;
    probes.screenShown = [&shown](std::string_view screen) { return shown && screen == "Lobby"; };
    auto parsed = InputScript::Parse(
        "every 2 from 1 to 100 tap 960 540\n"
        "wait-screen Lobby\n"
        "at 4 tap 960 540\n");
    ASSERT_TRUE(parsed.script) << parsed.error;
    ScriptRunner runner(std::move(*parsed.script), probes);
    runner.Install();
    StepFrames(4);
    EXPECT_EQ(clicks, 2) << "the taps of frames 1 and 3 clicked";
    shown = true;
    StepFrame();  // frame 5 presses; the wait holds at its end
    ASSERT_EQ(runner.StepsPassed(), 1);
    // A tap clicks on its release. The press of frame 5 belongs to the step that just ended, so
    // its button must still come up, or the next tap could not press, yet that release must not
    // click.
    StepFrames(3);
    EXPECT_FALSE(engine::Input::GetMouseButton(0)) << "the abandoned tap lifted";
    EXPECT_EQ(clicks, 2) << "its release clicked nothing";
    // Frame 4 of the new step presses and frame 5 releases, which makes the third click.
    StepFrames(2);
    EXPECT_EQ(clicks, 3) << "the next step's own tap clicks";
}

TEST_F(ScriptRunnerTest, ARunThatEndsBeforeItsExpectationsFailsNamingThem) {
    auto parsed = InputScript::Parse("wait-screen Lobby\nexpect-pref BgDelay 0.03\n");
    ASSERT_TRUE(parsed.script) << parsed.error;
    // Without probes there is nothing that could report the screen or the preference, so both
    // expectations stay open.
    ScriptRunner runner(std::move(*parsed.script));
    runner.Install();
    StepFrames(3);
    EXPECT_EQ(runner.ExitCode(), ScriptRunner::SceneNotReached);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "Script: screen Lobby was not reached"));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "Script: preference BgDelay = 0.03 was not reached"));
}

TEST_F(ScriptRunnerTest, TypedTextArrivesInItsFrameAfterTheWaitedPopupShowsAndIsNeverLogged) {
    // All that follows the word type is one text, spaces included, and it must come back from Take
    // unchanged.
    auto parsed = InputScript::Parse("wait-popup PopupUI_AccountLogin\nat 2 type pass word 123\n");
    ASSERT_TRUE(parsed.script) << parsed.error;
    bool shown = false;
    engine::ScriptProbes probes;
    probes.popupShown = [&shown](std::string_view popup) { return shown && popup == "PopupUI_AccountLogin"; };
    ScriptRunner runner(std::move(*parsed.script), probes);
    runner.Install();
    StepFrames(3);
    EXPECT_FALSE(engine::ui::TextInput::HasPending()) << "nothing before the popup shows";
    shown = true;
    StepFrame();
    // The wait holds at the end of this frame, which queues the input for frame 1 of the new step;
    // the text for frame 2 is queued one frame later.
    EXPECT_EQ(runner.StepsPassed(), 1);
    EXPECT_FALSE(engine::ui::TextInput::HasPending()) << "frame 2 of the step is queued after frame 1";
    StepFrame();
    EXPECT_EQ(engine::ui::TextInput::Take(), "pass word 123") << "ready for the fields of frame 2";
    EXPECT_EQ(runner.ExitCode(), ScriptRunner::Succeeded);
    // Typed text may be a password, so not even a part of it may appear in the log.
    EXPECT_FALSE(Log().Contains("pass word"));
}

TEST_F(ScriptRunnerTest, DevelopmentCommandsReachTheHookOnceWithTheirFramesInputAndItsAnswersEndTheRun) {
    // The hooks get the line without its frame and leading word: the command arrives as "island
    // push 0", the question as "island work 0 None".
    auto parsed = InputScript::Parse("at 2 dev island push 0\nexpect-dev island work 0 None\n");
    ASSERT_TRUE(parsed.script) << parsed.error;
    std::vector<std::string> commands;
    bool idle = false;
    engine::ScriptProbes probes;
    probes.development = [&commands](std::string_view command) {
        commands.emplace_back(command);
        return true;
    };
    probes.developmentHolds = [&idle](std::string_view question) {
        return idle && question == "island work 0 None";
    };
    ScriptRunner runner(std::move(*parsed.script), probes);
    runner.Install();
    EXPECT_TRUE(commands.empty());
    StepFrame();  // the input of frame 2 is queued at the end of frame 1
    EXPECT_EQ(commands, (std::vector<std::string>{"island push 0"}));
    StepFrames(2);
    EXPECT_EQ(commands.size(), 1u) << "once";
    // The question is asked again as frames pass, and a false answer just leaves the run open;
    // once idle turns true, the next frame ends it.
    EXPECT_FALSE(engine::Platform::QuitRequested());
    idle = true;
    StepFrame();
    EXPECT_TRUE(engine::Platform::QuitRequested());
    EXPECT_EQ(runner.ExitCode(), ScriptRunner::Succeeded);
}

TEST_F(ScriptRunnerTest, ScreenshotsAreTakenAtTheEndOfTheirFrameAndAFailedOneFailsTheRun) {
    auto parsed = InputScript::Parse(
        "at 2 screenshot a.png\nat 3 key Space\nwait-scene Shots\nat 2 screenshot b.png\nat 3 screenshot "
        "c.png");
    ASSERT_TRUE(parsed.script) << parsed.error;
    std::vector<std::pair<std::string, int>> taken;
    ScriptRunner runner(std::move(*parsed.script));
    runner.SetScreenshot([&taken](const std::string& file) {
        // The frame number is read inside the callback, which shows later in which frame the
        // picture was taken.
        taken.emplace_back(file, static_cast<int>(engine::Time::FrameCount()));
        return file != "c.png";
    });
    runner.Install();
    StepFrames(2);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].first, "a.png");
    // The count has not moved since the last step, so equality means that the callback ran before
    // frame 3 began.
    const int second = static_cast<int>(engine::Time::FrameCount());
    EXPECT_EQ(taken[0].second, second) << "taken in the frame's end, before the next frame";
    engine::SceneManager::RegisterScene("Shots", [] {});
    engine::SceneManager::LoadScene("Shots");
    while (runner.StepsPassed() == 0)
        StepFrame();
    // The wait held at the end of this frame, so the new step's frame 1 is waited + 1 and its
    // screenshot at 2 is due in waited + 2.
    const int waited = static_cast<int>(engine::Time::FrameCount());
    StepFrames(3);
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[1].first, "b.png");
    EXPECT_EQ(taken[1].second, waited + 2) << "frames counted after the wait";
    // The callback refuses c.png alone; one failed picture is enough to fail the run, although
    // a.png and b.png went well.
    EXPECT_EQ(runner.ExitCode(), ScriptRunner::ScreenshotFailed) << "c.png could not be written";
}

TEST_F(ScriptRunnerTest, AScreenshotWithoutADrawingFailsTheRun) {
    auto parsed = InputScript::Parse("at 1 screenshot a.png");
    ASSERT_TRUE(parsed.script) << parsed.error;
    // No screenshot callback is set, which the runner treats like a picture that could not be
    // written.
    ScriptRunner runner(std::move(*parsed.script));
    runner.Install();
    engine::LogCapture log;
    StepFrame();
    EXPECT_EQ(runner.ExitCode(), ScriptRunner::ScreenshotFailed);
    EXPECT_TRUE(log.Contains("Script: screenshot a.png could not be written"));
}

TEST_F(ScriptRunnerTest, TheRunEndsOnlyOnceTheLastStepsScreenshotsAreTaken) {
    engine::SceneManager::RegisterScene("Goal", [] {});
    engine::SceneManager::LoadScene("Goal");
    auto parsed = InputScript::Parse("expect-scene Goal\nat 4 screenshot late.png");
    ASSERT_TRUE(parsed.script) << parsed.error;
    ScriptRunner runner(std::move(*parsed.script));
    int taken = 0;
    runner.SetScreenshot([&taken](const std::string&) { return ++taken > 0; });
    runner.Install();
    // The scene loads at the end of frame 1 and runs in frame 2, so by frame 3 nothing but the
    // picture of frame 4 keeps the run open.
    StepFrames(3);
    EXPECT_FALSE(engine::Platform::QuitRequested()) << "the screenshot is still due";
    StepFrame();
    EXPECT_EQ(taken, 1);
    EXPECT_TRUE(engine::Platform::QuitRequested());
    EXPECT_EQ(runner.ExitCode(), ScriptRunner::Succeeded);
}

// A layout fault seen at a screenshot, or on the screens the run ends on, ends the run with 5 naming it
// once, as a content fault does; a fault gone again by the end still counts.
TEST_F(ScriptRunnerTest, LayoutFaultsAtAScreenshotOrAtTheEndFailTheRunNamingThem) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> answers;  // at the screenshot, then at the end
        int exit;
    };
    const std::string overlap = "MainUI_X: label A \"a\" overlaps label B \"b\"";
    const Case cases[] = {
        {"none", {{}, {}}, ScriptRunner::Succeeded},
        {"at the screenshot", {{overlap}, {}}, ScriptRunner::ContentFault},
        {"at the end", {{}, {overlap}}, ScriptRunner::ContentFault},
        {"at both", {{overlap}, {overlap}}, ScriptRunner::ContentFault},
    };
    for (const Case& c : cases) {
        auto parsed = InputScript::Parse("at 1 screenshot a.png");
        ASSERT_TRUE(parsed.script) << parsed.error;
        engine::ScriptProbes probes;
        size_t asked = 0;
        // Hands out the answers in order and stays on the last one: calls 1, 2 and 3 give entries
        // 0, 1 and 1. An extra call thus reads within the list and is caught by the check that
        // asked is 2.
        probes.layoutFaults = [&c, &asked] { return c.answers[std::min(asked++, c.answers.size() - 1)]; };
        ScriptRunner runner(std::move(*parsed.script), probes);
        runner.SetScreenshot([](const std::string&) { return true; });
        runner.Install();
        // A new capture for each case, so the count below does not include errors of the case
        // before.
        engine::LogCapture log;
        StepFrames(2);
        EXPECT_EQ(runner.ExitCode(), c.exit) << c.name;
        EXPECT_EQ(asked, 2u) << c.name;
        const std::vector<std::string> errors = log.Lines(engine::LogLevel::Error);
        // Counts whole lines, so the case with the fault at both moments must still give 1, not 2.
        const auto named =
            std::count(errors.begin(), errors.end(), "Script: shown to the player: " + overlap);
        EXPECT_EQ(named, c.exit != ScriptRunner::Succeeded ? 1 : 0) << c.name << ": named once";
    }
}

TEST_F(ScriptRunnerTest, ARefusedDevelopmentCommandEndsTheRunAsFailed) {
    struct Case {
        const char* name;
        bool hooked;
    };
    // A missing hook and a hook that returns false must end alike: quit asked, the command named
    // in the log, and the same exit code as for a scene not reached.
    for (const Case& entry : {Case{"no hook (a release build)", false}, Case{"the hook refuses", true}}) {
        auto parsed = InputScript::Parse("at 1 dev island fly 0\n");
        ASSERT_TRUE(parsed.script) << parsed.error;
        engine::ScriptProbes probes;
        if (entry.hooked)
            probes.development = [](std::string_view) { return false; };
        ScriptRunner runner(std::move(*parsed.script), probes);
        runner.Install();
        StepFrames(2);
        EXPECT_TRUE(engine::Platform::QuitRequested()) << entry.name;
        EXPECT_EQ(runner.ExitCode(), ScriptRunner::SceneNotReached) << entry.name;
        EXPECT_TRUE(Log().Contains(engine::LogLevel::Error,
                                   "Script: the development command \"island fly 0\" was refused"))
            << entry.name;
        // The quit flag belongs to the platform, not to the runner. Left set, it would let the
        // next case pass its quit check without having asked.
        engine::Platform::ClearQuit();
    }
}

}  // namespace

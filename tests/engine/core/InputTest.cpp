/*
 * Drives keys, mouse buttons and touches through the headless engine and checks what the Input
 * queries report after a frame step. Fixture helpers and Input::Inject only queue events;
 * StepFrame turns them into state, so a test queues first, steps, then reads. Edges such as down
 * and up last a single frame, while held state stays until a release arrives. The last test uses
 * no fixture and asks HeadlessBackend for frame lengths directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/base/Time.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/core/Input.h"
#include "engine/testing/HeadlessFixture.h"

namespace engine {
namespace {

class InputFrames : public HeadlessFixture {};

TEST_F(InputFrames, KeyPressReadsDownForOneFrameHeldUntilReleasedThenUpForOneFrame) {
    HoldKey(KeyCode::Space);
    // The press is still queued at this point, so a query before the step must not see it.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    StepFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    StepFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    ReleaseKey(KeyCode::Space);
    StepFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    StepFrame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(InputFrames, EscapeIsTheBackKey) {
    PressKey(KeyCode::Escape);
    StepFrame();
    EXPECT_TRUE(Input::BackPressed());
    // No release is requested here: PressKey has already arranged one, which arrives in this
    // second frame and makes GetKeyUp true below.
    StepFrame();
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputFrames, KeyPressedAndReleasedWithinOneFrameReadsDownAndUpButNotHeld) {
    // Both events land in the same frame. The down and up edges are recorded separately from the
    // held state, which follows the last event and so ends as released.
    Input::InjectKeyDown(KeyCode::A);
    Input::InjectKeyUp(KeyCode::A);
    StepFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

TEST_F(InputFrames, MouseClickMovesThePointerAndReportsTheButtonEdges) {
    ClickMouse({100, 50}, 1);
    StepFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(100, 50));
    StepFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(7));
}

struct TouchFrame {
    int count;
    TouchPhase phase;
    Vector2 position;
    Vector2 delta;
};

TEST_F(InputFrames, TouchGoesThroughItsPhasesOneFrameEach) {
    // The 3 identifies the finger, while GetTouch takes an index into the current touches, so this
    // finger is read at index 0.
    BeginTouch({10, 10}, 3);
    StepFrame();
    std::vector<TouchFrame> seen;
    // Copies the values out after a step, because the next frame overwrites the touch state.
    auto note = [&] {
        Touch t = Input::GetTouch(0);
        seen.push_back({Input::TouchCount(), t.phase, t.position, t.deltaPosition});
    };
    note();
    StepFrame();
    note();
    MoveTouch({15, 20}, 3);
    StepFrame();
    note();
    EndTouch({16, 20}, 3);
    StepFrame();
    note();
    StepFrame();
    EXPECT_EQ(Input::TouchCount(), 0);

    // Delta is the movement since the previous frame: {15, 20} minus {10, 10} gives {5, 10}. The
    // lift at {16, 20} still reports {1, 0}, so an Ended touch can carry movement too.
    const TouchFrame expected[] = {
        {1, TouchPhase::Began, {10, 10}, {0, 0}},
        {1, TouchPhase::Stationary, {10, 10}, {0, 0}},
        {1, TouchPhase::Moved, {15, 20}, {5, 10}},
        {1, TouchPhase::Ended, {16, 20}, {1, 0}},
    };
    // The lengths must match before the loop, which indexes expected by the size of seen.
    ASSERT_EQ(seen.size(), std::size(expected));
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].count, expected[i].count);
        EXPECT_EQ(seen[i].phase, expected[i].phase);
        EXPECT_EQ(seen[i].position, expected[i].position);
        EXPECT_EQ(seen[i].delta, expected[i].delta);
    }
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);  // out of range reads as a default touch
}

TEST_F(InputFrames, TapWithinOneFrameStillShowsBeganThenEnded) {
    // A touch has one phase per frame, so unlike a key it cannot show both edges at once. The lift
    // is held back to the second frame and the touch is gone in the third.
    Input::Inject(InputEvent::TouchBegan(1, {5, 5}));
    Input::Inject(InputEvent::TouchEnded(1, {5, 5}));
    StepFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    StepFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    StepFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputFrames, TapHelperTouchesAndLiftsOverTwoFrames) {
    Tap({30, 40}, 2);
    StepFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    StepFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputFrames, EventsKeepTheirOwnTimeAndUnstampedOnesTakeTheFrames) {
    StepFrames(3);
    // The time the next StepFrame will reach. Stamps 4 ms and 2 ms before it fall inside that
    // frame, which is about 16.7 ms long.
    const double frame = Time::RealtimeSinceStartup() + DefaultFrameDelta;
    Input::Inject(InputEvent::TouchBegan(1, {5, 5}).At(frame - 0.004));
    Input::Inject(InputEvent::TouchBegan(2, {6, 6}));
    Input::Inject(InputEvent::MouseButtonDown(0, {1, 1}).At(frame - 0.002));
    Input::Inject(InputEvent::KeyDown(KeyCode::A));
    StepFrame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_DOUBLE_EQ(Input::GetTouch(0).time, frame - 0.004);
    EXPECT_DOUBLE_EQ(Input::GetTouch(1).time, Time::RealtimeSinceStartup());
    EXPECT_DOUBLE_EQ(Input::GetMouseButtonDownTime(0), frame - 0.002);
    EXPECT_DOUBLE_EQ(Input::State().KeyTime(KeyCode::A), Time::RealtimeSinceStartup());
    // A finger that rests keeps the time it came down; its lift has its own.
    StepFrame();
    EXPECT_DOUBLE_EQ(Input::GetTouch(0).time, frame - 0.004);
    // The clock now stands one frame past frame, at about +0.0167 s, and the next step brings it
    // to about +0.0333 s, so a stamp of +0.02 s belongs to that step.
    Input::Inject(InputEvent::TouchEnded(1, {5, 5}).At(frame + 0.02));
    StepFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_DOUBLE_EQ(Input::GetTouch(0).time, frame + 0.02);
}

TEST_F(InputFrames, AnEventInjectedAtATimeArrivesInTheFirstFrameThatReachedIt) {
    const double start = Time::RealtimeSinceStartup();
    // Frames last 1/60 s: 0.05 s from now falls in the third frame, 0.0 in the next one.
    Input::InjectAt(InputEvent::TouchBegan(4, {1, 1}), start + 0.05);
    Input::InjectAt(InputEvent::KeyDown(KeyCode::B), start);
    StepFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::B));
    // The key keeps the time it was scheduled for, not the later time of the frame that delivered
    // it.
    EXPECT_DOUBLE_EQ(Input::State().KeyTime(KeyCode::B), start);
    EXPECT_EQ(Input::TouchCount(), 0);
    StepFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    StepFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_DOUBLE_EQ(Input::GetTouch(0).time, start + 0.05);
    EXPECT_GE(Time::RealtimeSinceStartup(), start + 0.05);
}

TEST(HeadlessClock, AJitteredClockVariesEachFrameWithinItsBoundsAndRepeats) {
    // Builds a fresh backend per call, so the clock and the jitter sequence start over and two
    // runs with one seed can be compared.
    auto run = [](uint32_t seed) {
        HeadlessBackend backend(1.0 / 60.0);
        backend.SetFrameJitter(0.008, seed);
        std::vector<double> deltas;
        for (int i = 0; i < 200; ++i)
            deltas.push_back(backend.NextFrameDelta());
        // The clock must agree with the sum of the deltas it handed out; the tolerance covers
        // rounding over 200 additions.
        EXPECT_NEAR(backend.RealtimeSinceStartup(), std::accumulate(deltas.begin(), deltas.end(), 0.0), 1e-9);
        return deltas;
    };
    const std::vector<double> first = run(7);
    const auto [lowest, highest] = std::minmax_element(first.begin(), first.end());
    EXPECT_GE(*lowest, 1.0 / 60.0 - 0.008 - 1e-12);
    EXPECT_LE(*highest, 1.0 / 60.0 + 0.008 + 1e-12);
    // The bounds allow a spread of up to 0.016 s (about 0.0087 to 0.0247). Asking for 0.012 s
    // shows that the jitter uses most of that range instead of staying near the middle.
    EXPECT_GT(*highest - *lowest, 0.012);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

}  // namespace
}  // namespace engine

/*
 * Checks the three click easing curves as plain functions, then the press recipes that play them
 * on a GameObject. The curve tests call the scalar and vector forms directly and then through
 * ScriptEase, whose slots AnimSetup fills and the reset hooks empty. The recipe tests step a
 * headless engine frame by frame and read the object's local scale and a callback count kept by
 * the fixture. In the comments d is end minus start, so a press that shrinks the object first
 * overshoots above the end value on release, and one that swells it first dips below.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "anim/AnimSetup.h"
#include "anim/UIAnimation.h"
#include "engine/base/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectDestroyer.h"
#include "engine/testing/HeadlessFixture.h"
#include "engine/tween/ScriptEase.h"
#include "engine/tween/Tweens.h"

using engine::GameObject;
using engine::Vector3;

namespace {

using CurveFn = float (*)(float, float, float);

// CurveFn takes three floats, so storing an EaseClick name here picks its scalar form over the
// Vector3 overload of the same name.
struct CurvePoint {
    const char* curve;
    CurveFn fn;
    float value;
    float expected;
};

// start 0.9, end 1
const CurvePoint kPoints[] = {
    {"EaseClick1", UIAnimation::EaseClick1, 0.5f, 1.05f},
    {"EaseClick1", UIAnimation::EaseClick1, 0.75f, 1.0375f},
    {"EaseClick2", UIAnimation::EaseClick2, 0.33f, 1.1f},
    {"EaseClick2", UIAnimation::EaseClick2, 0.5f, 1.025f},
    {"EaseClick2", UIAnimation::EaseClick2, 0.67f, 0.95f},
    {"EaseClick3", UIAnimation::EaseClick3, 0.25f, 1.1f},
    {"EaseClick3", UIAnimation::EaseClick3, 0.5f, 0.95f},
    {"EaseClick3", UIAnimation::EaseClick3, 0.75f, 1.05f},
};

// With d = 0.1 the values show the swings: EaseClick1 peaks at end + d/2 = 1.05, EaseClick2 goes
// to end + d = 1.1 and then to end - d/2 = 0.95, and EaseClick3 adds a third swing to end + d/2 =
// 1.05.
TEST(ClickCurves, KnownPointsFromPointNineToOne) {
    for (const CurvePoint& p : kPoints)
        EXPECT_NEAR(p.fn(0.9f, 1.0f, p.value), p.expected, 1e-5f) << p.curve << " at " << p.value;
}

struct CurveSplits {
    const char* curve;
    CurveFn fn;
    std::vector<float> splits;
};

TEST(ClickCurves, EndsAndSplitPointsJoin) {
    const CurveSplits curves[] = {{"EaseClick1", UIAnimation::EaseClick1, {0.5f}},
                                  {"EaseClick2", UIAnimation::EaseClick2, {0.33f, 0.67f}},
                                  {"EaseClick3", UIAnimation::EaseClick3, {0.25f, 0.5f, 0.75f}}};
    // The pairs cover rising and falling runs, a start at zero and a change of sign.
    const float ranges[][2] = {{0.9f, 1.0f}, {1.2f, 1.0f}, {0.0f, 1.0f}, {2.0f, -3.0f}};
    for (const CurveSplits& c : curves) {
        for (const auto& r : ranges) {
            EXPECT_FLOAT_EQ(c.fn(r[0], r[1], 0.0f), r[0]) << c.curve;
            EXPECT_FLOAT_EQ(c.fn(r[0], r[1], 1.0f), r[1]) << c.curve;
            for (float split : c.splits) {
                const float at = c.fn(r[0], r[1], split);
                // A step of 1e-5 past the split lands in the next piece. On 2 to -3, EaseClick3
                // falls by 1.5 × 5 = 7.5 in a quarter of the time, about 30 per unit or 3e-4 per
                // step, so the 1e-3 tolerance still passes a curve that joins.
                const float after = c.fn(r[0], r[1], split + 1e-5f);
                EXPECT_NEAR(at, after, 1e-3f) << c.curve << " at " << split;
            }
        }
    }
}

TEST(ClickCurves, SplitValueBelongsToTheLowerPiece) {
    // At 0.33 the first piece of EaseClick2 is exactly its peak end + d.
    EXPECT_FLOAT_EQ(UIAnimation::EaseClick2(0.0f, 1.0f, 0.33f), 2.0f);
    // The first piece of EaseClick1 ends at end + d/2, so with d = 1 the value is 1.5 and not 2.
    EXPECT_FLOAT_EQ(UIAnimation::EaseClick1(0.0f, 1.0f, 0.5f), 1.5f);
    EXPECT_FLOAT_EQ(UIAnimation::EaseClick3(0.0f, 1.0f, 0.25f), 2.0f);
}

TEST(ClickCurves, VectorFormsWorkPerAxis) {
    // Each axis has its own d (0.1, 1 and -0.2), so a result taken from the wrong axis would not
    // match.
    const Vector3 start{0.9f, 0.0f, 1.2f};
    for (float v : {0.1f, 0.33f, 0.5f, 0.8f}) {
        const Vector3 c1 = UIAnimation::EaseClick1(start, Vector3::One(), v);
        const Vector3 c2 = UIAnimation::EaseClick2(start, Vector3::One(), v);
        const Vector3 c3 = UIAnimation::EaseClick3(start, Vector3::One(), v);
        EXPECT_FLOAT_EQ(c1.x, UIAnimation::EaseClick1(0.9f, 1.0f, v));
        EXPECT_FLOAT_EQ(c1.y, UIAnimation::EaseClick1(0.0f, 1.0f, v));
        EXPECT_FLOAT_EQ(c2.z, UIAnimation::EaseClick2(1.2f, 1.0f, v));
        EXPECT_FLOAT_EQ(c3.y, UIAnimation::EaseClick3(0.0f, 1.0f, v));
    }
}

TEST(ClickCurves, ScriptEasesThirtyThreeToThirtyFiveAreTheCurves) {
    AnimSetup::Register();
    // The step adds up in float, so the last sample is near 1 but need not be exactly 1; the exact
    // ends are checked in EndsAndSplitPointsJoin.
    for (float v = 0.0f; v <= 1.0f; v += 0.05f) {
        EXPECT_FLOAT_EQ(engine::ScriptEase::Evaluate(33, 0.9f, 1.0f, v),
                        UIAnimation::EaseClick1(0.9f, 1.0f, v));
        EXPECT_FLOAT_EQ(engine::ScriptEase::Evaluate(34, 0.9f, 1.0f, v),
                        UIAnimation::EaseClick2(0.9f, 1.0f, v));
        EXPECT_FLOAT_EQ(engine::ScriptEase::Evaluate(35, 0.9f, 1.0f, v),
                        UIAnimation::EaseClick3(0.9f, 1.0f, v));
    }
    // Empties the slots that Register filled, so a later test in this process cannot lean on them.
    engine::FrameHooks::RunResetHooks();
}

// The button curves are slots: after an engine reset nothing fills them, and a click type read then
// stops the program with the slot's name instead of running another curve.
TEST(ClickCurves, AnUnfilledButtonCurveStopsWithItsName) {
    engine::FrameHooks::RunResetHooks();
    // This style starts the test program again for each death check and runs the test from its
    // top, so the child also goes through the reset above and finds the slots empty.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const auto& [type, slot] :
         std::vector<std::pair<int, std::string>>{{engine::ScriptEase::Click1, "ScriptEase.Click1"},
                                                  {engine::ScriptEase::Click2, "ScriptEase.Click2"},
                                                  {engine::ScriptEase::Click3, "ScriptEase.Click3"}})
        EXPECT_DEATH(engine::ScriptEase::Evaluate(type, 0.9f, 1.0f, 0.5f),
                     "service slot " + slot + " was read before it was filled");
    AnimSetup::Register();
    EXPECT_FLOAT_EQ(engine::ScriptEase::Evaluate(engine::ScriptEase::Click1, 0.9f, 1.0f, 0.5f),
                    UIAnimation::EaseClick1(0.9f, 1.0f, 0.5f));
    engine::FrameHooks::RunResetHooks();
}

// ---- press recipes, frame-stepped at 60 fps ----

class PressRecipeTest : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        StepFrame();
        // Create returns a reference, so the fixture keeps only an address, which is dead once a
        // test destroys the object.
        obj = &GameObject::Create("Element");
    }

    // Steps frame by frame for `seconds`, recording the x scale after each frame.
    std::vector<float> Record(double seconds) {
        std::vector<float> xs;
        // Adding 0.5 rounds to the nearest frame. Without it a product such as 26 that comes out
        // as 25.999 would lose a frame.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            StepFrame();
            xs.push_back(obj->GetTransform().LocalScale().x);
        }
        return xs;
    }

    GameObject* obj = nullptr;
    int calls = 0;
};

TEST_F(PressRecipeTest, Click1SwellsThenPassesPointNineAndSettles) {
    // The press takes half the timer, 9 frames, and the release another 0.3 s. The first 12 frames
    // therefore reach the full 1.2. The release starts 0.2 above its end, so EaseClick1 dips to 1
    // - 0.1 = 0.9 halfway.
    UIAnimation::Click1(*obj, 1.2f, 0.3f, [this] { ++calls; });
    std::vector<float> xs = Record(0.2);  // press: 0.15 s
    EXPECT_NEAR(*std::max_element(xs.begin(), xs.end()), 1.2f, 1e-4f);
    xs = Record(0.4);
    EXPECT_NEAR(*std::min_element(xs.begin(), xs.end()), 0.9f, 2e-3f);
    EXPECT_FLOAT_EQ(obj->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(calls, 1);
}

struct AnimationTimingCase {
    const char* name;
    float timer;
    double total;  // seconds until the callback
};

// At rate 1 the start and end are equal and the scale never moves, so only the callback shows that
// the time was spent. The total is timer/2 + 0.3, as 0.5 + 0.3 = 0.8 for a timer of 1.
TEST_F(PressRecipeTest, RateOneStillCallsBackAfterTheFullTime) {
    const AnimationTimingCase cases[] = {
        {"Click1 0.3", 0.3f, 0.15 + 0.3}, {"Click1 0", 0.0f, 0.3}, {"Click1 1", 1.0f, 0.8}};
    for (const AnimationTimingCase& c : cases) {
        calls = 0;
        UIAnimation::Click1(*obj, 1.0f, c.timer, [this] { ++calls; });
        // Stops one frame short of the total, 26 of 27 frames in the first case. The three frames
        // after it leave room for rounding at the end.
        Record(c.total - 1.0 / 60.0);
        EXPECT_EQ(calls, 0) << c.name;
        EXPECT_FLOAT_EQ(obj->GetTransform().LocalScale().x, 1.0f) << c.name;
        Record(3.0 / 60.0);
        EXPECT_EQ(calls, 1) << c.name;
    }
}

TEST_F(PressRecipeTest, ClickFamilyTakesTimerAndReturnsToRestScale) {
    const Vector3 org{2.0f, 2.0f, 1.0f};
    obj->GetTransform().SetLocalScale(org);
    // The _N form is given its rest scale: the press heads for 2 × 0.5 = 1 and the release returns
    // to 2.
    UIAnimation::Click_N(*obj, org, 0.5f, 0.4f, [this] { ++calls; });
    std::vector<float> xs = Record(0.2);
    EXPECT_LT(*std::min_element(xs.begin(), xs.end()), 1.1f);
    // This makes 12 + 13 = 25 frames, one more than the 24 of the 0.4 s timer, so the timer covers
    // press and release together here, with no 0.3 s added as in Click1.
    Record(0.22);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(obj->GetTransform().LocalScale().x, 2.0f);
}

TEST_F(PressRecipeTest, NonRestFormsReleaseToUnitScale) {
    // This scale of 3 must not come back: without a rest scale argument the release ends at 1 on
    // each axis.
    obj->GetTransform().SetLocalScale({3.0f, 3.0f, 3.0f});
    UIAnimation::Click2(*obj, Vector3{0.8f, 0.0f, 1.0f}, 0.2f);
    StepFrames(5);  // the press (0.1 s) nears 0 on y
    EXPECT_NEAR(obj->GetTransform().LocalScale().y, 0.0f, 0.2f);
    std::vector<float> ys;
    for (int i = 0; i < 30; ++i) {
        StepFrame();
        ys.push_back(obj->GetTransform().LocalScale().y);
    }
    EXPECT_NEAR(*std::max_element(ys.begin(), ys.end()), 2.0f, 0.02f);  // EaseClick2 peaks at end + d
    const Vector3 end = obj->GetTransform().LocalScale();
    EXPECT_NEAR(end.x, 1.0f, 1e-5f);
    EXPECT_NEAR(end.y, 1.0f, 1e-5f);
    EXPECT_NEAR(end.z, 1.0f, 1e-5f);
}

TEST_F(PressRecipeTest, ZeroAxisRateRisesAlongTheCurve) {
    const Vector3 org{2.0f, 2.0f, 2.0f};
    // A timer of 0 leaves no time for the press, so y is already 0 after one frame. The release
    // then runs from 0 to 2 in 18 of the 25 frames and peaks at 2 + 2/2 = 3.
    UIAnimation::Click1_N(*obj, org, Vector3{1.0f, 0.0f, 1.0f}, 0.0f);
    StepFrame();
    EXPECT_FLOAT_EQ(obj->GetTransform().LocalScale().y, 0.0f);
    EXPECT_FLOAT_EQ(obj->GetTransform().LocalScale().x, 2.0f);
    float peak = 0.0f;
    for (int i = 0; i < 25; ++i) {
        StepFrame();
        peak = std::max(peak, obj->GetTransform().LocalScale().y);
    }
    EXPECT_NEAR(peak, 3.0f, 1e-3f);  // 1.5 × the rest value
    EXPECT_EQ(obj->GetTransform().LocalScale(), org);
}

TEST_F(PressRecipeTest, KillingTheElementTweensDuringThePressStopsTheRecipe) {
    UIAnimation::Click1(*obj, 0.8f, 0.4f, [this] { ++calls; });
    UIAnimation::Click(*obj, 0.8f, 0.4f, [this] { ++calls; });
    StepFrames(3);
    // Three frames in, both recipes are still pressing and each has one tween on the object.
    // Killing those ends the recipes where they stand: no release, no callback, and the scale is
    // not put back.
    EXPECT_EQ(engine::Tweens::Kill(obj), 2);
    const Vector3 left = obj->GetTransform().LocalScale();
    StepSeconds(1.0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(obj->GetTransform().LocalScale(), left);
}

TEST_F(PressRecipeTest, TheReleaseDriverOutlivesAKill) {
    UIAnimation::Click2(*obj, 0.8f, 0.1f, [this] { ++calls; });
    // The press lasts 0.05 s. The release that follows is not a tween of this object, so Kill
    // finds 0 and the recipe still settles and calls back.
    StepSeconds(0.1);  // into the release
    EXPECT_EQ(engine::Tweens::Kill(obj), 0);
    StepSeconds(0.35);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(obj->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(PressRecipeTest, TwoPressesRunSideBySide) {
    UIAnimation::Click2(*obj, 0.8f, 0.2f, [this] { ++calls; });
    UIAnimation::Click1(*obj, 1.2f, 0.2f, [this] { ++calls; });
    // A new press does not cancel the one before it, so both callbacks arrive.
    StepSeconds(0.5);
    EXPECT_EQ(calls, 2);
}

TEST_F(PressRecipeTest, DestroyingTheElementEndsTheDriverQuietly) {
    UIAnimation::Click1(*obj, 0.8f, 0.0f, [this] { ++calls; });
    StepFrames(3);
    // The release is already running here, as the timer is 0. From now on obj must not be read, so
    // the test looks at the count alone.
    engine::ObjectDestroyer::Destroy(*obj);
    StepSeconds(0.5);
    EXPECT_EQ(calls, 0);
}

}  // namespace

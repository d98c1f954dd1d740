/*
 * Checks the easing functions and the keyframe curves by evaluating them at chosen times. Each
 * ease is compared with a table of reference values, and the in-out forms must also mirror
 * themselves around the middle. The curve test works through Hermite spans whose results can be
 * computed by hand, and looks at times outside the keys and at a curve without keys.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Easing.h"

using namespace engine;

namespace {

struct EaseCase {
    Ease ease;
    const char* name;
    float at25;
    float at50;
};

// Reference values at t = 0.25 and t = 0.5; every ease is 0 at 0 and 1 at 1.
const EaseCase kEaseCases[] = {
    {Ease::Linear, "Linear", 0.25f, 0.5f},
    {Ease::InSine, "InSine", 0.0761205f, 0.2928932f},
    {Ease::OutSine, "OutSine", 0.3826834f, 0.7071068f},
    {Ease::InOutSine, "InOutSine", 0.1464466f, 0.5f},
    {Ease::InQuad, "InQuad", 0.0625f, 0.25f},
    {Ease::OutQuad, "OutQuad", 0.4375f, 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.125f, 0.5f},
    {Ease::InCubic, "InCubic", 0.015625f, 0.125f},
    {Ease::OutCubic, "OutCubic", 0.578125f, 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.0625f, 0.5f},
    {Ease::InQuart, "InQuart", 0.00390625f, 0.0625f},
    {Ease::OutQuart, "OutQuart", 0.68359375f, 0.9375f},
    {Ease::InOutQuart, "InOutQuart", 0.03125f, 0.5f},
    {Ease::InQuint, "InQuint", 0.0009765625f, 0.03125f},
    {Ease::OutQuint, "OutQuint", 0.7626953125f, 0.96875f},
    {Ease::InOutQuint, "InOutQuint", 0.015625f, 0.5f},
    {Ease::InExpo, "InExpo", 0.0055243f, 0.03125f},
    {Ease::OutExpo, "OutExpo", 0.8232233f, 0.96875f},
    {Ease::InOutExpo, "InOutExpo", 0.015625f, 0.5f},
    {Ease::InCirc, "InCirc", 0.0317542f, 0.1339746f},
    {Ease::OutCirc, "OutCirc", 0.6614378f, 0.8660254f},
    {Ease::InOutCirc, "InOutCirc", 0.0669873f, 0.5f},
    {Ease::InBack, "InBack", -0.0641366f, -0.0876975f},
    {Ease::OutBack, "OutBack", 0.8174097f, 1.0876975f},
    {Ease::InOutBack, "InOutBack", -0.0996818f, 0.5f},
    {Ease::InElastic, "InElastic", -0.0055243f, -0.015625f},
    {Ease::OutElastic, "OutElastic", 0.9116117f, 1.015625f},
    {Ease::InOutElastic, "InOutElastic", 0.0119694f, 0.5f},
    {Ease::InBounce, "InBounce", 0.02734375f, 0.234375f},
    {Ease::OutBounce, "OutBounce", 0.47265625f, 0.765625f},
    {Ease::InOutBounce, "InOutBounce", 0.1171875f, 0.5f},
};

}  // namespace

TEST(Easing, EveryEaseMatchesItsReferencePoints) {
    // An ease added to the enum and counted in EaseCount stops the build until the table has a row
    // for it. Only the number of rows is checked, not that each ease appears once.
    static_assert(std::size(kEaseCases) == EaseCount);
    for (const EaseCase& c : kEaseCases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.0f), 0.0f, 1e-6f);
        // Irrational references are rounded to seven decimals, so the inner points get a slightly
        // wider tolerance than the two ends.
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.25f), c.at25, 2e-6f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.at50, 2e-6f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 1.0f), 1.0f, 1e-6f);
    }
}

// Mirroring means f(t) + f(1 - t) = 1. InOutQuad at 0.1 gives 0.02 and at 0.9 gives 0.98. This
// also covers times in the second half, where the table samples nothing but the end.
TEST(Easing, InOutFormsAreSymmetricAroundTheMiddle) {
    const Ease inOut[] = {Ease::InOutSine,    Ease::InOutQuad,  Ease::InOutCubic, Ease::InOutQuart,
                          Ease::InOutQuint,   Ease::InOutExpo,  Ease::InOutCirc,  Ease::InOutBack,
                          Ease::InOutElastic, Ease::InOutBounce};
    for (Ease ease : inOut) {
        for (float t : {0.1f, 0.2f, 0.3f, 0.45f}) {
            EXPECT_NEAR(Easing::Evaluate(ease, t) + Easing::Evaluate(ease, 1.0f - t), 1.0f, 1e-5f)
                << static_cast<int>(ease) << " at " << t;
        }
    }
}

TEST(AnimationCurve, HermiteBetweenKeysAndFlatOutside) {
    // The keys are (0, 2) and (2, 6), a slope of 2 per second, so time 0.5 gives 2 + 1 = 3. Before
    // the first key and after the last, the value of that key is held.
    AnimationCurve line = AnimationCurve::Linear(0.0f, 2.0f, 2.0f, 6.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 3.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.0f), 4.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(-5.0f), 2.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(9.0f), 6.0f);

    // With flat tangents at both ends the curve is 3t² - 2t³; at 0.25 that is 0.1875 - 0.03125 =
    // 0.15625.
    AnimationCurve smooth = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);

    // Keys added out of order; the start slope of 2 lifts the middle above the straight line.
    AnimationCurve sloped;
    sloped.AddKey(Keyframe{1.0f, 1.0f, 0.0f, 0.0f});
    sloped.AddKey(Keyframe{0.0f, 0.0f, 0.0f, 2.0f});
    sloped.AddKey(Keyframe{3.0f, -1.0f, 0.0f, 0.0f});
    // Must be an ASSERT, since the next line indexes into the keys. That line then shows that
    // AddKey sorted them by time.
    ASSERT_EQ(sloped.Length(), 3);
    EXPECT_FLOAT_EQ(sloped.Keys()[0].time, 0.0f);
    // At the middle of the first span the end value contributes 0.5 · 1 and the start slope 0.125
    // · 2, which makes 0.75.
    EXPECT_FLOAT_EQ(sloped.Evaluate(0.5f), 0.75f);
    EXPECT_FLOAT_EQ(sloped.Evaluate(1.0f), 1.0f);
    // Second span (flat tangents over 2 s): the middle is the midpoint of the values.
    EXPECT_FLOAT_EQ(sloped.Evaluate(2.0f), 0.0f);

    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
}

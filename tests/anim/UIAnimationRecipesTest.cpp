/*
 * Runs UI animation recipes frame by frame in a headless scene and compares scale, opacity,
 * colour, position and active state with values worked out in the tests. The recipe tests build an
 * element at scale 2 under a canvas, start a recipe through a dispatcher that picks the call for
 * its component, then step to the middle and just past the end. The frame counts rest on 60 steps
 * a second: a 0.2 s recipe is half done after 6 frames and over after 13. The curve tests mostly
 * seed the random generator twice, once to predict the bend and once for the recipe, so the order
 * of draws matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "anim/UIAnimation.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/render/FixedWidthFont.h"
#include "engine/render/FontLibrary.h"
#include "engine/testing/HeadlessFixture.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/anim/TweenFixture.h"

using anim_test::ExpectNear;
using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// A Panel fades through a CanvasGroup, while an Image or Label fades through the alpha of its own
// colour, so the recipes are tried on both ways of holding opacity.
enum class Kind { Panel, Image, Label };

const char* Name(Kind kind) {
    return kind == Kind::Panel ? "panel" : (kind == Kind::Image ? "image" : "label");
}

// gtest builds a new fixture object for each test, so the canvas is never shared between tests,
// though elements made in one test's loop pile up under the same canvas.
class UIAnimationRecipesTest : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The default font is in place before a test can add a Text component, and it is removed
        // only after the base fixture has torn down.
        engine::FontLibrary::SetDefault(std::make_unique<engine::FixedWidthFont>());
        StepFrame();
        canvas = &GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        engine::FontLibrary::Reset();
    }

    // An element at scale 2 with opacity `alpha` (an image or a label with colour (0.2, 0.4, 0.6, alpha)).
    GameObject& Element(Kind kind, float alpha = 0.8f) {
        GameObject& object = GameObject::CreateUI(Name(kind), canvas);
        // A start scale other than 1 tells absolute targets from relative ones: zooming out to 1
        // must end at 1, not 2, and zooming in from 3 must start at 3 * 2 = 6.
        object.GetTransform().SetLocalScale({2, 2, 2});
        object.GetTransform().SetLocalPosition({5, 5, 0});
        const Color color{0.2f, 0.4f, 0.6f, alpha};
        switch (kind) {
            case Kind::Panel:
                object.AddComponent<engine::ui::CanvasGroup>().SetAlpha(alpha);
                break;
            case Kind::Image:
                object.AddComponent<engine::ui::Image>().SetColor(color);
                break;
            case Kind::Label:
                object.AddComponent<engine::ui::Text>().SetColor(color);
                break;
        }
        return object;
    }
    // Looks for a CanvasGroup first and otherwise dereferences the Graphic unchecked, so the
    // object must carry one of the two, as the elements built here do.
    static float Opacity(GameObject& object) {
        if (auto* group = object.GetComponent<engine::ui::CanvasGroup>())
            return group->Alpha();
        return object.GetComponent<engine::ui::Graphic>()->Alpha();
    }
    static Color Colour(GameObject& object) {
        auto* graphic = object.GetComponent<engine::ui::Graphic>();
        // A panel has no colour of its own, so it reads as white with the group's opacity.
        return graphic != nullptr ? graphic->GetColor() : Color{1, 1, 1, Opacity(object)};
    }

    // Calls the recipe's form for the element's kind.
    template <typename Panel, typename Graphic>
    static void ForKind(GameObject& object, Panel panel, Graphic graphic) {
        // Each branch passes the concrete component type, so a generic lambda is compiled once for
        // Image and once for Text. The last branch assumes a Text is there.
        if (auto* group = object.GetComponent<engine::ui::CanvasGroup>())
            panel(*group);
        else if (auto* image = object.GetComponent<engine::ui::Image>())
            graphic(*image);
        else
            graphic(*object.GetComponent<engine::ui::Text>());
    }

    GameObject* canvas = nullptr;
};

const Kind kKinds[] = {Kind::Panel, Kind::Image, Kind::Label};

TEST_F(UIAnimationRecipesTest, FadeInGrowsFromNothingWithItsEaseAndFadesWithTheDefault) {
    for (Kind kind : kKinds) {
        GameObject& object = Element(kind);
        ForKind(
            object, [](auto& group) { UIAnimation::FadeIn(group, 0.2f, engine::Ease::Linear); },
            [](auto& graphic) { UIAnimation::FadeIn(graphic, 0.2f, engine::Ease::Linear); });
        // The start values are set by the call itself, before a frame has run, so the element
        // never shows at its old scale.
        EXPECT_EQ(object.GetTransform().LocalScale(), Vector3::Zero()) << Name(kind);
        EXPECT_FLOAT_EQ(Opacity(object), 0.0f) << Name(kind);
        StepFrames(6);
        // Frame 6 of 12 is t = 0.5. The linear ease passed in gives scale 0.5, while the fade
        // gives 1 - 0.5 * 0.5 = 0.75, which shows that the ease argument reaches only the scale.
        EXPECT_NEAR(object.GetTransform().LocalScale().x, 0.5f, 1e-3f) << Name(kind);
        EXPECT_NEAR(Opacity(object), 0.75f, 1e-3f) << Name(kind);  // out-quad, the default
        StepFrames(7);
        // The end is scale 1 and opacity 1 whatever the element had before, here 2 and 0.8.
        EXPECT_EQ(object.GetTransform().LocalScale(), Vector3::One()) << Name(kind);
        if (kind == Kind::Panel)
            EXPECT_FLOAT_EQ(Opacity(object), 1.0f);
        else
            EXPECT_EQ(Colour(object), (Color{0.2f, 0.4f, 0.6f, 1.0f})) << Name(kind);
    }
}

TEST_F(UIAnimationRecipesTest, ZoomOutGoesToTheAbsoluteScaleAndWithCloseResetComesBackHidden) {
    for (Kind kind : kKinds) {
        for (bool closeReset : {true, false}) {
            const std::string what = std::string(Name(kind)) + (closeReset ? " reset" : " kept");
            GameObject& object = Element(kind, 1.0f);
            ForKind(
                object, [&](auto& group) { UIAnimation::ZoomOut(group, 1.0f, 0.2f, closeReset); },
                [&](auto& graphic) { UIAnimation::ZoomOut(graphic, 1.0f, 0.2f, closeReset); });
            StepFrames(6);
            EXPECT_LT(object.GetTransform().LocalScale().x, 2.0f) << what;
            EXPECT_GT(object.GetTransform().LocalScale().x, 1.0f) << what;
            EXPECT_LT(Opacity(object), 1.0f) << what;
            StepFrames(7);
            // With the reset the element is hidden and gets back scale 2 and opacity 1, ready to
            // be shown again. Without it, it stays active at scale 1 with opacity 0.
            EXPECT_EQ(object.ActiveSelf(), !closeReset) << what;
            EXPECT_EQ(object.GetTransform().LocalScale(), closeReset ? (Vector3{2, 2, 2}) : Vector3::One())
                << what;
            EXPECT_FLOAT_EQ(Opacity(object), closeReset ? 1.0f : 0.0f) << what;
        }
    }
}

TEST_F(UIAnimationRecipesTest, ZoomOutWithCloseResetPutsTheWholeColourBack) {
    // Starting at alpha 0.8 shows that the saved colour comes back, since a reset to full opacity
    // would give 1.
    GameObject& object = Element(Kind::Image, 0.8f);
    UIAnimation::ZoomOut(*object.GetComponent<engine::ui::Image>(), 0.5f, 0.1f, true);
    StepSeconds(0.15);
    EXPECT_EQ(Colour(object), (Color{0.2f, 0.4f, 0.6f, 0.8f}));
}

TEST_F(UIAnimationRecipesTest, ZoomInActivatesAndLandsOnTheScaleItHadAtFullOpacity) {
    for (Kind kind : kKinds) {
        GameObject& object = Element(kind, 0.6f);
        // Inactive beforehand, so that the recipe has to activate the object itself.
        object.SetActive(false);
        ForKind(
            object, [](auto& group) { UIAnimation::ZoomIn(group, 3.0f, 0.2f, engine::Ease::OutBack); },
            [](auto& graphic) { UIAnimation::ZoomIn(graphic, 3.0f, 0.2f, engine::Ease::OutBack); });
        EXPECT_TRUE(object.ActiveSelf()) << Name(kind);
        EXPECT_EQ(object.GetTransform().LocalScale(), (Vector3{6, 6, 6})) << Name(kind);
        EXPECT_FLOAT_EQ(Opacity(object), 0.0f) << Name(kind);
        StepFrames(2);
        // A sixth of the way: the scale with the default out-quad, the opacity with the given out-back.
        const float u = 1.0f / 6.0f - 1.0f;
        // With u = -5/6 the out-quad progress is 1 - 25/36 = 0.306, so the scale is about 6 - 4 *
        // 0.306 = 4.78.
        EXPECT_NEAR(object.GetTransform().LocalScale().x, 6.0f - 4.0f * (1.0f - u * u), 1e-3f) << Name(kind);
        // The out-back curve gives about 1 - 1.563 + 1.182 = 0.618 here, well apart from the 0.306
        // of out-quad, so swapped eases would fail.
        EXPECT_NEAR(Opacity(object), 1.0f + 2.70158f * u * u * u + 1.70158f * u * u, 1e-3f) << Name(kind);
        StepFrames(11);
        EXPECT_EQ(object.GetTransform().LocalScale(), (Vector3{2, 2, 2})) << Name(kind);
        // The opacity ends at 1, not at the 0.6 the element started with, whereas the scale
        // returns to its own 2.
        EXPECT_FLOAT_EQ(Opacity(object), 1.0f) << Name(kind);
        if (kind != Kind::Panel)
            EXPECT_EQ(Colour(object), (Color{0.2f, 0.4f, 0.6f, 1.0f})) << Name(kind);
    }
}

TEST_F(UIAnimationRecipesTest, ShakeZoomOutShakesThenPutsEverythingBackAndHides) {
    for (Kind kind : kKinds) {
        GameObject& object = Element(kind, 1.0f);
        ForKind(
            object, [](auto& group) { UIAnimation::ShakeZoomOut(group, 0.5f, 0.3f, 10, true); },
            [](auto& graphic) { UIAnimation::ShakeZoomOut(graphic, 0.5f, 0.3f, 10, true); });
        float moved = 0.0f;
        // 0.3 s is 18 frames, so 17 steps stay inside the shake and the position is read before it
        // is put back.
        for (int i = 0; i < 17; ++i) {
            StepFrame();
            const Vector3 offset = object.GetTransform().LocalPosition() - Vector3{5, 5, 0};
            // Keeps the largest offset seen, because a single frame of a shake may lie close to
            // the rest position.
            moved = std::max(moved, offset.Magnitude());
            EXPECT_LE(std::abs(offset.x), 10.0f + 1e-3f);
        }
        EXPECT_GT(moved, 1.0f) << Name(kind);
        StepFrames(2);
        EXPECT_FALSE(object.ActiveSelf()) << Name(kind);
        EXPECT_EQ(object.GetTransform().LocalPosition(), (Vector3{5, 5, 0})) << Name(kind);
        EXPECT_EQ(object.GetTransform().LocalScale(), (Vector3{2, 2, 2})) << Name(kind);
        EXPECT_FLOAT_EQ(Opacity(object), 1.0f) << Name(kind);
    }
}

TEST_F(UIAnimationRecipesTest, StoppingTheElementsTweensSkipsTheRestoreAndTheHiding) {
    GameObject& object = Element(Kind::Image, 1.0f);
    UIAnimation::ShakeZoomOut(*object.GetComponent<engine::ui::Image>(), 0.5f, 0.2f, 10, true);
    StepFrames(4);
    // The count shows that the recipe runs as three tweens tied to the object. Killing them at
    // frame 4 of 12 also drops the work due at the end, so the element stays active and partly
    // faded even after 0.3 s more.
    EXPECT_EQ(engine::Tweens::Kill(&object), 3);
    StepSeconds(0.3);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_LT(Opacity(object), 1.0f);
}

// ---- Bezier move ----

class BezierMoveTest : public anim_test::TweenFixture {};

TEST_F(BezierMoveTest, FollowsTheCurveOfItsSeededBendAndFacesAhead) {
    const unsigned seeds[] = {1, 7, 2024};
    for (unsigned seed : seeds) {
        GameObject& object = GameObject::Create("Mover");
        const Vector3 start{1, 0, 0};
        const Vector3 target{11, 4, 6};
        object.GetTransform().SetPosition(start);
        // The bend as the recipe draws it: r1, r2 in [0.3, 0.7], then r3 in [0.8, 1.2].
        engine::Random::InitState(seed);
        const float r1 = engine::Random::Range(0.3f, 0.7f);
        const float r2 = engine::Random::Range(0.3f, 0.7f);
        const float r3 = engine::Random::Range(0.8f, 1.2f);
        // Each axis is start plus a share of the way to the target: x is 1 + 10 * r1, y is 4 * r2
        // raised by 2 * r3, and z is already the target's 6. With r1 = r2 = 0.5 and r3 = 1 the
        // bend is (6, 4, 6) and the curve's midpoint (6, 3, 4.5).
        const Vector3 bend{1 + 10 * r1, 4 * r2 + 2 * r3, 6};
        auto curve = [&](float t) {
            return start * ((1 - t) * (1 - t)) + bend * (2 * t * (1 - t)) + target * (t * t);
        };

        // Seeding again rewinds the generator, so the recipe draws the same three numbers as
        // above. Any draw in between would shift them.
        engine::Random::InitState(seed);
        int calls = 0;
        UIAnimation::BezierMove(object, target, 0.5f, [&] { ++calls; });
        ExpectNear(object.GetTransform().Forward(), (bend - start).Normalized(), 1e-4f, "facing the bend");
        StepFrames(15);  // t = 0.5
        ExpectNear(object.GetTransform().Position(), curve(0.5f), 1e-3f, "half-way");
        StepFrames(1);
        const Vector3 heading = object.GetTransform().Forward();
        // After frame 16 the object faces along the chord from the previous curve point to the
        // current one, not along the exact tangent.
        ExpectNear(heading, (curve(16.0f / 30.0f) - curve(0.5f)).Normalized(), 1e-3f, "facing ahead");
        StepFrames(13);
        const Vector3 last = curve(29.0f / 30.0f);
        // The length of the step from frame 28 to frame 29, which the final frame repeats along
        // the heading.
        const float lastStep = Vector3::Distance(curve(28.0f / 30.0f), last);
        ExpectNear(object.GetTransform().Position(), last, 1e-3f, "the last curve point");
        EXPECT_EQ(calls, 0);
        StepFrame();
        // One more step along the heading: near the target, not on it.
        const Vector3 end = object.GetTransform().Position();
        ExpectNear(end, last + object.GetTransform().Forward() * lastStep, 1e-3f, "carried on");
        EXPECT_LT(Vector3::Distance(end, target), 0.1f);
        EXPECT_GT(Vector3::Distance(end, target), 1e-5f);
        // The callback has run exactly once, on frame 30 and not on the frame before.
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(BezierMoveTest, WithoutTimeItOnlyStepsOneUnitTowardsTheBend) {
    GameObject& object = GameObject::Create("Mover");
    engine::Random::InitState(3);
    const float r1 = engine::Random::Range(0.3f, 0.7f);
    const float r2 = engine::Random::Range(0.3f, 0.7f);
    const float r3 = engine::Random::Range(0.8f, 1.2f);
    (void)r2;  // drawn for the y bend, which is flat here
    // Start and target share y = 0, so r2 has nothing to scale, but it must still be drawn for r3
    // to be the third number.
    const Vector3 bend{10 * r1, 2 * r3, 0};
    engine::Random::InitState(3);
    UIAnimation::BezierMove(object, {10, 0, 0}, 0.0f);
    StepFrame();
    ExpectNear(object.GetTransform().Position(), bend.Normalized(), 1e-4f);
}

TEST_F(BezierMoveTest, EachCallBendsDifferently) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    UIAnimation::BezierMove(a, {10, 0, 0}, 0.2f);
    UIAnimation::BezierMove(b, {10, 0, 0}, 0.2f);
    // Frame 6 of 12 is t = 0.5, where the bend has its greatest weight, 2 * 0.5 * 0.5 = 0.5, so
    // two different bends show most clearly. No seed is set between the calls, as that would make
    // the bends equal.
    StepFrames(6);
    EXPECT_GT(Vector3::Distance(a.GetTransform().Position(), b.GetTransform().Position()), 1e-3f);
}

}  // namespace

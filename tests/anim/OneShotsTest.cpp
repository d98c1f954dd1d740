/*
 * Runs the one-call animations of Tool_Tween (moves, turns, scales, fades, colour ping-pongs) and
 * checks the value on the way, the value at the end and how often the callbacks ran. The one-shot
 * tests build a component through Make or Target, start an animation, advance it with StepFrames
 * or StepSeconds in frames of 1/60 s, and read the transform or colour back. The expected values
 * can therefore be worked out by hand from start, end, ease and duration. The later tests turn to
 * SpriteGroup, which gives several sprites one shared alpha, first by itself and then as the
 * colour target of a tween.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/tween/SpriteGroup.h"
#include "core/tween/Tool_Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectDestroyer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ScriptEase.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/anim/TweenFixture.h"

using anim_test::ExpectNear;
using engine::Color;
using engine::GameObject;
using engine::ScriptLoopType;
using engine::Vector3;
using Style = Tool_Tween::Style;

namespace {

constexpr int Linear = engine::ScriptEase::Linear;

class OneShotsTest : public anim_test::TweenFixture {
protected:
    // Captured scale 2 and colour (0.2, 0.4, 0.6, 1); linear eases in the records.
    Tool_Tween& Target(const std::function<void(Tool_Tween&)>& configure = nullptr) {
        // Linear eases make the halfway value of a move, turn or scale the plain mean of start and
        // end. CompleteEvent is on for all four tracks, so whichever track finishes is counted in
        // events. configure runs after these defaults and can override them; when left out it is
        // an empty std::function, which would throw if called, hence the check.
        return Make(
            [](GameObject& o) {
                // A scale other than 1 tells the meanings of a scale argument apart: 1.5 taken as
                // a ratio ends at 3, taken as a value it ends at 1.5.
                o.GetTransform().SetLocalScale({2, 2, 2});
                o.AddComponent<engine::SpriteRenderer>().SetColor({0.2f, 0.4f, 0.6f, 1.0f});
            },
            [&](Tool_Tween& t) {
                t.MoveSetMode.EaseType = Linear;
                t.RotationSetMode.EaseType = Linear;
                t.ScaleSetMode.EaseType = Linear;
                t.MoveSetMode.CompleteEvent = true;
                t.RotationSetMode.CompleteEvent = true;
                t.ScaleSetMode.CompleteEvent = true;
                t.ColorSetMode.CompleteEvent = true;
                if (configure)
                    configure(t);
            });
    }
};

struct OneShotCase {
    const char* name;
    std::function<void(Tool_Tween&, Tool_Tween::Callback)> start;
    // Reads the single number the animation changes, so one loop can check positions, angles,
    // scales and colour channels alike.
    std::function<float(Tool_Tween&)> watched;
    float half;  // after 0.1 of the 0.2 s
    float end;
};

TEST_F(OneShotsTest, EachOneShotRunsOnItsTrackAndCompletesThroughIt) {
    auto x = [](Tool_Tween& t) { return t.GetTransform().LocalPosition().x; };
    auto z = [](Tool_Tween& t) { return t.GetTransform().LocalEulerAngles().z; };
    auto scale = [](Tool_Tween& t) { return t.GetTransform().LocalScale().x; };
    auto red = [](Tool_Tween& t) { return t.GetColorValue().r; };
    auto alpha = [](Tool_Tween& t) { return t.GetColorValue().a; };
    // A linear ease is at the mean after half the time, while InQuad has covered only 0.5 * 0.5 =
    // a quarter of the way. The move from 0 to 4 is thus at 2 or 1, and the scale from 2 to 1.5 at
    // 1.75 or 2 - 0.5 * 0.25 = 1.875. Factor 2 doubles the scale of 2 to 4, which gives 3 or 2.5
    // halfway. Red goes from the 0.2 set in Target to 1, so its mean is 0.6.
    const OneShotCase cases[] = {
        {"MoveTo",
         [](Tool_Tween& t, auto cb) {
             t.MoveTo({4, 0, 0}, 0.2f, cb);
         },
         x, 2, 4},
        {"MoveTo ease",
         [](Tool_Tween& t, auto cb) {
             t.MoveTo({4, 0, 0}, 0.2f, engine::ScriptEase::InQuad, cb);
         },
         x, 1, 4},
        {"RotateTo",
         [](Tool_Tween& t, auto cb) {
             t.RotateTo({0, 0, 60}, 0.2f, cb);
         },
         z, 30, 60},
        {"RotateTo ease",
         [](Tool_Tween& t, auto cb) {
             t.RotateTo({0, 0, 60}, 0.2f, engine::ScriptEase::InQuad, cb);
         },
         z, 15, 60},
        {"ScaleTo ratio",
         [](Tool_Tween& t, auto cb) {
             t.ScaleTo(false, {1.5f, 1.5f, 1.5f}, 0.2f, cb);
         },
         scale, 2.5f, 3},
        {"ScaleTo value",
         [](Tool_Tween& t, auto cb) {
             t.ScaleTo(true, {1.5f, 1.5f, 1.5f}, 0.2f, cb);
         },
         scale, 1.75f, 1.5f},
        {"ScaleTo value ease",
         [](Tool_Tween& t, auto cb) {
             t.ScaleTo(true, {1.5f, 1.5f, 1.5f}, 0.2f, engine::ScriptEase::InQuad, cb);
         },
         scale, 1.875f, 1.5f},
        {"ScaleTo factor", [](Tool_Tween& t, auto cb) { t.ScaleTo(2.0f, 0.2f, cb); }, scale, 3, 4},
        {"ScaleTo factor ease",
         [](Tool_Tween& t, auto cb) { t.ScaleTo(2.0f, 0.2f, engine::ScriptEase::InQuad, cb); }, scale, 2.5f,
         4},
        {"ColorTo",
         [](Tool_Tween& t, auto cb) {
             t.ColorTo(Color{1, 0, 0, 1}, 0.2f, cb);
         },
         red, 0.6f, 1},
        {"ColorTo alpha", [](Tool_Tween& t, auto cb) { t.ColorTo(0.0f, 0.2f, cb); }, alpha, 0.5f, 0},
    };
    for (const OneShotCase& c : cases) {
        // events lives in the fixture and carries over between cases, so it has to restart here;
        // calls is new in each round.
        events = 0;
        Tool_Tween& tween = Target();
        int calls = 0;
        c.start(tween, [&] { ++calls; });
        // Six frames are 0.1 s, half of the duration.
        StepFrames(6);
        EXPECT_NEAR(c.watched(tween), c.half, 0.01f) << c.name;
        // Thirteen frames make 0.217 s, just past the end. The value must have landed, and the
        // callback and the event must each have come exactly once.
        StepFrames(7);
        EXPECT_NEAR(c.watched(tween), c.end, 1e-4f) << c.name;
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_EQ(events, 1) << c.name;
        Retire(tween);
    }
}

TEST_F(OneShotsTest, ColorToWithAnAlphaKeepsTheColourAsItIsWhenCalled) {
    Tool_Tween& tween = Target();
    // Moves the sprite away from the captured (0.2, 0.4, 0.6), so the check below shows which of
    // the two colours the fade keeps.
    tween.ColorValueSet({0.9f, 0.1f, 0.5f, 1.0f});
    tween.ColorTo(0.25f, 0.1f);
    StepSeconds(0.2);
    EXPECT_EQ(tween.GetColorValue(), (Color{0.9f, 0.1f, 0.5f, 0.25f}));

    Tool_Tween& group = Make([](GameObject& o) { o.AddComponent<engine::ui::CanvasGroup>(); },
                             [](Tool_Tween& t) { t.MyRendererMode = Tool_Tween::RendererMode::CanvasGroup; });
    group.ColorTo(0.25f, 0.1f);
    StepSeconds(0.2);
    // A canvas group is read through its alpha alone, so this covers the same call on a target
    // without a colour of its own.
    EXPECT_FLOAT_EQ(group.GetGameObject().GetComponent<engine::ui::CanvasGroup>()->Alpha(), 0.25f);
}

TEST_F(OneShotsTest, TheMoveFollowsTheLocalOrWorldSpaceOfTheRecord) {
    for (bool local : {true, false}) {
        GameObject& parent = GameObject::Create("Parent");
        parent.GetTransform().SetPosition({10, 0, 0});
        Tool_Tween& tween = Make(nullptr, [&](Tool_Tween& t) { t.MoveSetMode.islocal = local; });
        // Passing false keeps the local pose, so the object moves along with its parent instead of
        // staying put in the world.
        tween.GetGameObject().SetParent(&parent, false);
        tween.MoveTo({1, 0, 0}, 0.1f);
        StepSeconds(0.2);
        // The parent stands at x = 10. A local target of 1 is reached as local 1; a world target
        // of 1 means 1 - 10 = -9 in the parent's space.
        EXPECT_NEAR(tween.GetTransform().LocalPosition().x, local ? 1.0f : -9.0f, 1e-4f);
    }
}

TEST_F(OneShotsTest, TheCurvedMoveBendsThroughItsPointAndFacesItsPath) {
    Tool_Tween& tween = Target();
    tween.GetTransform().SetPosition({1, 2, 3});
    const Vector3 to{11, 6, 7};
    // 30 % along x, level with the start in y, halfway along z.
    const Vector3 bend{1 + 10 * 0.3f, 2, 3 + 4 * 0.5f};
    tween.MoveTo_orienttopath(to, 0.2f, true);
    StepFrames(6);
    // Halfway through the time the object is at the bend itself, here (4, 2, 5), and not at the
    // midpoint (6, 4, 5) of the straight line.
    ExpectNear(tween.GetTransform().Position(), bend, 1e-3f);
    const Vector3 heading = tween.GetTransform().Forward();
    EXPECT_GT(heading.x, 0.5f);  // along the path from the bend towards the end
    StepFrames(7);
    ExpectNear(tween.GetTransform().Position(), to, 1e-4f);
    EXPECT_EQ(events, 1);

    // Starts where the first move ended, at (11, 6, 7). The way to the target is (0, -4, -4),
    // which normalizes to the same direction as (0, -1, -1).
    tween.MoveTo_orienttopath({11, 2, 3}, 0.2f, false);
    StepFrames(3);
    ExpectNear(tween.GetTransform().Forward(), Vector3{0, -1, -1}.Normalized(), 1e-3f);  // straight at it
}

TEST_F(OneShotsTest, ScaleOutAndColorOutCloseAndRunBothPendingCallbacks) {
    Tool_Tween& tween = Target();
    std::vector<std::string> ran;
    tween.ScaleOut(1.0f, Linear, [&] { ran.push_back("scale"); });
    tween.ColorOut(0.5f, [&] { ran.push_back("colour"); });
    // The fade lasts 0.5 s and the shrink 1 s, so at 0.45 s both still run and the object has to
    // be active.
    StepSeconds(0.45);
    EXPECT_GT(tween.GetColorValue().a, 0.0f);
    EXPECT_TRUE(tween.GetGameObject().ActiveSelf());
    // At 0.55 s the fade is over while the shrink has almost half its time left. The end of the
    // fade closes the object and also runs the waiting scale callback, after its own.
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(tween.GetColorValue().a, 0.0f);
    EXPECT_EQ(ran, (std::vector<std::string>{"colour", "scale"}));
    EXPECT_FALSE(tween.GetGameObject().ActiveSelf());
    // Now 1.15 s have passed, more than the shrink's full second, and its callback must not run
    // again.
    StepSeconds(0.6);
    EXPECT_EQ(ran.size(), 2u);

    // Gone objects stay untouched and keep no callback.
    const Vector3 before = Scale(tween);
    // The object is inactive from here on. A callback stored now would wait in the track and run
    // with some later animation, so the two actions must stay empty.
    tween.ScaleOut(0.1f, Linear, [&] { ran.push_back("late"); });
    tween.ColorOut(0.1f, [&] { ran.push_back("late"); });
    EXPECT_FALSE(static_cast<bool>(tween.CompleteAction_Scale));
    EXPECT_FALSE(static_cast<bool>(tween.CompleteAction_Color));
    StepSeconds(0.2);
    EXPECT_EQ(ran.size(), 2u);
    EXPECT_EQ(Scale(tween), before);
}

TEST_F(OneShotsTest, ScaleOutShrinksToNothing) {
    Tool_Tween& tween = Target();
    int calls = 0;
    tween.ScaleOut(0.2f, Linear, [&] { ++calls; });
    StepFrames(6);
    // Linear from the scale of 2 down to 0, so 1 after half the time.
    EXPECT_NEAR(Scale(tween).x, 1.0f, 0.01f);
    StepFrames(7);
    EXPECT_EQ(Scale(tween), Vector3::Zero());
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tween.GetGameObject().ActiveSelf());
}

TEST_F(OneShotsTest, AColourOneShotOnATrackWithASecondStageStartsIt) {
    Tool_Tween& tween = Target([](Tool_Tween& t) {
        // Gives the colour track a second stage, from green to blue over 0.1 s, which follows
        // whatever ran as the first stage.
        t.ColorFlag2 = true;
        t.ColorSetMode2.Mode = Style::FormTo;
        t.ColorSetMode2.Form = {0, 1, 0, 1};
        t.ColorSetMode2.To = {0, 0, 1, 1};
        t.ColorSetMode2.Time = 0.1f;
    });
    int calls = 0;
    tween.ColorTo(Color{1, 1, 1, 1}, 0.1f, [&] { ++calls; });
    // At 0.12 s the one-shot's own 0.1 s is over and the second stage is running, so neither
    // callback nor event may have come yet.
    StepSeconds(0.12);
    EXPECT_TRUE(tween.Color2End);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(events, 0);
    // At 0.24 s both stages are done. The colour is the second stage's blue, not the white given
    // to ColorTo, and completion is reported once for the pair.
    StepSeconds(0.12);
    EXPECT_EQ(tween.GetColorValue(), (Color{0, 0, 1, 1}));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(events, 1);
}

TEST_F(OneShotsTest, AStoppedOneShotLeavesItsCallbackForTheNextCompletion) {
    Tool_Tween& tween = Target();
    int first = 0;
    tween.MoveTo({5, 0, 0}, 1.0f, [&] { ++first; });
    StepFrames(3);
    tween.MoveTo({1, 0, 0}, 0.1f);  // replaces the move, not the callback
    // The second move needs 0.1 s and ends at x = 1. Its completion runs the callback given to the
    // first move, which was stopped after 0.05 of its 1 s.
    StepSeconds(0.15);
    EXPECT_EQ(first, 1);
    EXPECT_NEAR(Position(tween).x, 1.0f, 1e-4f);
}

TEST_F(OneShotsTest, ColourPingPongsRunTheRecordsLegsThenCompleteTheColourTrack) {
    // An even number of legs ends on the starting colour and an odd number on the far one. With no
    // legs not even the given red start is written, so the captured colour remains.
    const struct {
        int legs;
        bool fromOriginal;
        Color end;
    } cases[] = {
        {2, false, {1, 0, 0, 1}},  // there and back to the given start
        {3, false, {0, 0, 1, 1}},
        {2, true, {0.2f, 0.4f, 0.6f, 1.0f}},   // back to the captured colour
        {0, false, {0.2f, 0.4f, 0.6f, 1.0f}},  // no legs: completes at once
    };
    for (const auto& c : cases) {
        events = 0;
        Tool_Tween& tween = Target([&](Tool_Tween& t) { t.ColorSetMode.PingPongCount = c.legs; });
        int calls = 0;
        // The callback goes straight into the track's action, and before the start: the case
        // without legs completes at once and would miss one set afterwards.
        tween.CompleteAction_Color = [&] { ++calls; };
        if (c.fromOriginal)
            tween.ColorPingPong(Color{0, 0, 1, 1}, 0.1f);
        else
            tween.ColorPingPong(Color{1, 0, 0, 1}, Color{0, 0, 1, 1}, 0.1f);
        // Long enough for the longest case, three legs of 0.1 s.
        StepSeconds(0.35);
        ExpectNear(tween.GetColorValue(), c.end, 1e-4f, std::to_string(c.legs));
        EXPECT_EQ(calls, 1) << c.legs;
        EXPECT_EQ(events, 1) << c.legs;
        Retire(tween);
    }
}

TEST_F(OneShotsTest, ColourOneShotsWithoutATargetRunButWriteNothing) {
    Tool_Tween& tween = Make(nullptr, nullptr);
    ASSERT_EQ(tween.MyRendererMode, Tool_Tween::RendererMode::None);
    int calls = 0;
    tween.ColorTo(Color{1, 0, 0, 1}, 0.1f, [&] { ++calls; });
    StepSeconds(0.15);
    EXPECT_EQ(calls, 1);
    // With no renderer there is no colour to read, and the getter answers NoColor; the track still
    // keeps time and completes.
    EXPECT_EQ(tween.GetColorValue(), Tool_Tween::NoColor);
}

// ---- sprite group ----

class SpriteGroupTest : public anim_test::TweenFixture {
protected:
    void SetUp() override {
        TweenFixture::SetUp();
        root = &GameObject::Create("Group");
        // The group gathers its sprites when it wakes. Keeping the root inactive until everything
        // is attached lets it find the finished hierarchy.
        root->SetActive(false);
        first = &root->AddComponent<engine::SpriteRenderer>();
        // An alpha below 1, so that the group's overwriting it on waking can be seen.
        first->SetColor({1, 0, 0, 0.3f});
        GameObject& child = GameObject::Create("Child", root);
        second = &child.AddComponent<engine::SpriteRenderer>();
        second->SetColor({0, 1, 0, 1});
        GameObject& hidden = GameObject::Create("Hidden", root);
        // Stays inactive when the root is switched on, and so is left out of the group.
        hidden.SetActive(false);
        hiddenSprite = &hidden.AddComponent<engine::SpriteRenderer>();
        hiddenSprite->SetColor({0, 0, 1, 0.5f});
        group = &root->AddComponent<SpriteGroup>();
        root->SetActive(true);
    }

    GameObject* root = nullptr;
    engine::SpriteRenderer* first = nullptr;
    engine::SpriteRenderer* second = nullptr;
    engine::SpriteRenderer* hiddenSprite = nullptr;
    SpriteGroup* group = nullptr;
};

TEST_F(SpriteGroupTest, WakingGathersTheActiveSpritesAndGivesThemTheGroupsAlpha) {
    EXPECT_EQ(group->SpriteRenderers.size(), 2u);
    EXPECT_EQ(first->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(second->GetColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(hiddenSprite->GetColor(), (Color{0, 0, 1, 0.5f}));
    // Equals the colour of the child's sprite, the second of the two in the group, rather than
    // that of the root's.
    EXPECT_EQ(group->TempColor, (Color{0, 1, 0, 1}));
}

TEST_F(SpriteGroupTest, AlphaIsClampedAndWrittenToEverySprite) {
    const struct {
        float set;
        float alpha;
    } cases[] = {{0.4f, 0.4f}, {1.5f, 1.0f}, {-0.5f, 0.0f}, {0.0f, 0.0f}, {2.0f, 1.0f}};
    // The cases share one group and run in order, so -0.5 followed by 0 also covers a clamped
    // value that equals the next one set.
    for (const auto& c : cases) {
        group->alpha(c.set);
        EXPECT_FLOAT_EQ(group->alpha(), c.alpha) << c.set;
        EXPECT_EQ(first->GetColor(), (Color{1, 0, 0, c.alpha})) << c.set;
        EXPECT_EQ(second->GetColor(), (Color{0, 1, 0, c.alpha})) << c.set;
        EXPECT_FLOAT_EQ(hiddenSprite->GetColor().a, 0.5f);
    }
}

TEST_F(SpriteGroupTest, TheSameAlphaWritesNothing) {
    group->alpha(0.6f);
    // Changes the sprite behind the group's back. This alpha survives a repeated 0.6 and is
    // replaced only when the group gets a different value.
    second->SetColor({0, 1, 0, 0.1f});
    group->alpha(0.6f);
    EXPECT_FLOAT_EQ(second->GetColor().a, 0.1f);
    group->alpha(0.7f);
    EXPECT_FLOAT_EQ(second->GetColor().a, 0.7f);
}

TEST_F(SpriteGroupTest, SpritesAddedLaterAreNotInItAndDestroyedOnesAreSkipped) {
    GameObject& late = GameObject::Create("Late", root);
    auto& lateSprite = late.AddComponent<engine::SpriteRenderer>();
    // From here on second must not be read, as its object is being destroyed; only the surviving
    // sprites are checked.
    engine::ObjectDestroyer::Destroy(second->GetGameObject());
    StepFrame();
    group->alpha(0.2f);
    EXPECT_FLOAT_EQ(lateSprite.GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(first->GetColor().a, 0.2f);
}

TEST_F(SpriteGroupTest, TheTweenComponentFadesTheGroupAsOne) {
    Tool_Tween& tween = Make(
        [](GameObject& o) {
            o.AddComponent<engine::SpriteRenderer>().SetColor({1, 0, 0, 1});
            GameObject& child = GameObject::Create("Child", &o);
            child.AddComponent<engine::SpriteRenderer>().SetColor({0, 1, 0, 1});
            // Added after both sprites, because sprites that come after the group has woken are
            // not part of it.
            o.AddComponent<SpriteGroup>();
        },
        [](Tool_Tween& t) { t.MyRendererMode = Tool_Tween::RendererMode::SpriteGroup; });
    ASSERT_EQ(tween.MyRendererMode, Tool_Tween::RendererMode::SpriteGroup);
    // The group counts as white with its own alpha, so the fade changes alpha alone and each
    // sprite keeps its red or green.
    EXPECT_EQ(tween.OriginalColor, Color::White());
    tween.ColorTo(0.25f, 0.1f);
    StepSeconds(0.15);
    GameObject& object = tween.GetGameObject();
    EXPECT_FLOAT_EQ(object.GetComponent<SpriteGroup>()->alpha(), 0.25f);
    EXPECT_EQ(object.GetComponent<engine::SpriteRenderer>()->GetColor(), (Color{1, 0, 0, 0.25f}));
    EXPECT_EQ(object.GetChild(0)->GetComponent<engine::SpriteRenderer>()->GetColor(),
              (Color{0, 1, 0, 0.25f}));
}

}  // namespace

/*
 * Exercises Tool_Tween as a component: the defaults of its records, what it captures on waking,
 * how it picks the target of its colour, and what enabling, second stages and completion do. Tests
 * build an object through the fixture's Make, whose callbacks set up object and component before
 * it wakes, then step frames and read the transform, the colour or the number of running tweens.
 * Completion is watched both through the fixture's events counter and through callbacks handed to
 * a run. The expected numbers follow from the captured values, a record's Form, To and Time, and
 * the time stepped so far.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/tween/SpriteGroup.h"
#include "core/tween/Tool_Tween.h"
#include "engine/core/GameObject.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/tween/ScriptEase.h"
#include "engine/tween/TweenScript.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/anim/TweenFixture.h"

using anim_test::ExpectNear;
using engine::Color;
using engine::GameObject;
using engine::ScriptLoopType;
using engine::Vector3;
using Mode = Tool_Tween::RendererMode;
using Style = Tool_Tween::Style;

namespace {

class Tool_TweenTest : public anim_test::TweenFixture {};

// ---- records ----

TEST(TweenRecords, NewRecordsHaveTheirDefaults) {
    // Later tests lean on these defaults: where a test sets neither Mode nor Time, its track runs
    // FormTo for 0.5 s.
    const TweenSetDef def;
    EXPECT_TRUE(def.islocal);
    EXPECT_FLOAT_EQ(def.Time, 0.5f);
    EXPECT_EQ(def.Mode, Style::FormTo);
    EXPECT_EQ(def.EaseType, 14);
    EXPECT_EQ(def.Looptype, ScriptLoopType::None);
    EXPECT_EQ(def.Value, Vector3::Zero());
    EXPECT_EQ(def.Form, Vector3::Zero());
    EXPECT_EQ(def.To, Vector3::Zero());
    EXPECT_FALSE(def.CompleteColse);
    EXPECT_FALSE(def.CompleteEvent);

    // UseRatio is on by default, so an unconfigured scale record reads Form and To as factors of
    // the captured scale, not as absolute sizes.
    const TweenSetScale scale;
    EXPECT_EQ(scale.PingPongCount, 0);
    EXPECT_TRUE(scale.UseRatio);
    EXPECT_FLOAT_EQ(scale.Time, 0.5f);
    EXPECT_EQ(scale.Mode, Style::FormTo);
    EXPECT_EQ(scale.EaseType, 14);
    EXPECT_EQ(scale.Looptype, ScriptLoopType::None);
    EXPECT_EQ(scale.Value, Vector3::Zero());
    EXPECT_EQ(scale.Form, Vector3::Zero());
    EXPECT_EQ(scale.To, Vector3::Zero());
    EXPECT_FALSE(scale.CompleteColse);
    EXPECT_FALSE(scale.CompleteEvent);

    const TweenSetColor color;
    EXPECT_EQ(color.PingPongCount, 0);
    EXPECT_FLOAT_EQ(color.Time, 0.5f);
    EXPECT_EQ(color.Mode, Style::FormTo);
    EXPECT_EQ(color.EaseType, 14);
    EXPECT_EQ(color.Looptype, ScriptLoopType::None);
    EXPECT_EQ(color.Form, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(color.To, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(color.MaterialType, "_TintColor");
    EXPECT_FALSE(color.CompleteColse);
    EXPECT_FALSE(color.CompleteEvent);
}

// Enumerators without explicit values take their number from their position, so inserting or
// reordering one shifts those after it; these pairs catch that.
TEST(TweenRecords, EnumerationsKeepTheirNumbers) {
    const std::pair<Style, int> styles[] = {{Style::Addition, 0}, {Style::To, 1},    {Style::Form, 2},
                                            {Style::FormTo, 3},   {Style::Shake, 4}, {Style::By, 5},
                                            {Style::SlowShake, 6}};
    for (auto [style, number] : styles)
        EXPECT_EQ(static_cast<int>(style), number);
    const std::pair<Mode, int> modes[] = {{Mode::Sprite, 0},      {Mode::Mesh, 1},       {Mode::Image, 2},
                                          {Mode::Text, 3},        {Mode::Text3D, 4},     {Mode::None, 5},
                                          {Mode::CanvasGroup, 6}, {Mode::SpriteGroup, 7}};
    for (auto [mode, number] : modes)
        EXPECT_EQ(static_cast<int>(mode), number);
    EXPECT_EQ(static_cast<int>(Tool_Tween::RestStart::None), 0);
    EXPECT_EQ(static_cast<int>(Tool_Tween::RestStart::OriginalValue), 1);
    EXPECT_EQ(static_cast<int>(Tool_Tween::RestStart::TweenForm), 2);
    EXPECT_EQ(static_cast<int>(ScriptLoopType::PingPong), 2);
    EXPECT_EQ(static_cast<int>(engine::ScriptSpace::Self), 1);
}

TEST_F(Tool_TweenTest, ANewComponentHasItsDefaultsUntilItWakes) {
    GameObject& object = GameObject::Create("Sleeping");
    // The object is deactivated before the component is added, so it does not wake and the fields
    // still hold their initial values. InitialEnable stays true and Mytransform null until the
    // first waking.
    object.SetActive(false);
    Tool_Tween& tween = object.AddComponent<Tool_Tween>();
    EXPECT_FALSE(tween.UseOnEnable);
    EXPECT_FLOAT_EQ(tween.DelayTime, 0.0f);
    EXPECT_EQ(tween.RestStartValue, Tool_Tween::RestStart::None);
    EXPECT_EQ(tween.RestStartValue_Move, Tool_Tween::RestStart::None);
    EXPECT_EQ(tween.MyRendererMode, Mode::Sprite);
    EXPECT_TRUE(tween.InitialEnable);
    EXPECT_EQ(tween.Mytransform, nullptr);
    EXPECT_FALSE(tween.MoveFlag || tween.RotationFlag || tween.ScaleFlag || tween.ColorFlag);
    EXPECT_FALSE(tween.MoveFlag2 || tween.RotationFlag2 || tween.ScaleFlag2 || tween.ColorFlag2);
    EXPECT_FALSE(tween.Move2End || tween.Rotation2End || tween.Scale2End || tween.Color2End);
    EXPECT_EQ(tween.MySpace, engine::ScriptSpace::Self);
    EXPECT_EQ(tween.OriginalScale, Vector3::Zero());
    EXPECT_EQ(tween.OriginalColor, (Color{0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(tween.DelayTime2, 0.0f);
    EXPECT_FALSE(tween.CompleteAction_Move || tween.CompleteAction_Scale);
}

TEST_F(Tool_TweenTest, WakingCapturesTheValuesOnce) {
    Tool_Tween& tween = Make(
        [](GameObject& o) {
            o.GetTransform().SetLocalPosition({1, 2, 3});
            o.GetTransform().SetLocalScale({2, 2, 2});
            o.GetTransform().SetLocalEulerAngles({0, 0, -90});
            o.AddComponent<engine::SpriteRenderer>().SetColor({0.2f, 0.4f, 0.6f, 0.8f});
        },
        nullptr);
    EXPECT_FALSE(tween.InitialEnable);
    EXPECT_EQ(tween.Mytransform, &tween.GetTransform());
    EXPECT_EQ(tween.OriginalScale, (Vector3{2, 2, 2}));
    EXPECT_EQ(tween.OriginalPos, (Vector3{1, 2, 3}));
    // The -90 degrees set above are captured as 270, the same turn expressed between 0 and 360.
    ExpectNear(tween.OriginalRotate, {0, 0, 270}, 1e-3f);
    EXPECT_EQ(tween.OriginalColor, (Color{0.2f, 0.4f, 0.6f, 0.8f}));
    // A second enabling must not capture again: with the scale now 5, OriginalScale has to stay 2,
    // since ratios and rest values are worked out from it.
    tween.GetTransform().SetLocalScale({5, 5, 5});
    tween.GetGameObject().SetActive(false);
    tween.GetGameObject().SetActive(true);
    EXPECT_EQ(tween.OriginalScale, (Vector3{2, 2, 2}));
}

// ---- colour target ----

enum Part { SpritePart, QuadPart, WorldTextPart, ImagePart, TextPart, GroupPart, SpriteGroupPart };

// Adds the components in the order listed. Several detection cases list them against the expected
// order, such as text before image where Image is expected, so a search that followed the order of
// adding would give a different answer.
void AddParts(GameObject& object, const std::vector<Part>& parts) {
    for (Part part : parts) {
        switch (part) {
            case SpritePart:
                object.AddComponent<engine::SpriteRenderer>();
                break;
            case QuadPart:
                object.AddComponent<engine::QuadRenderer>();
                break;
            case WorldTextPart:
                object.AddComponent<engine::WorldText>();
                break;
            case ImagePart:
                object.AddComponent<engine::ui::Image>();
                break;
            case TextPart:
                object.AddComponent<engine::ui::Text>();
                break;
            case GroupPart:
                object.AddComponent<engine::ui::CanvasGroup>();
                break;
            case SpriteGroupPart:
                object.AddComponent<SpriteGroup>();
                break;
        }
    }
}

struct DetectionCase {
    Mode authored;
    std::vector<Part> parts;
    Mode detected;
};

TEST_F(Tool_TweenTest, TheColourTargetIsTheFirstFoundInTheAuthoredModesOrder) {
    // Each authored mode has its own search order. Sprite tries sprite, mesh, image, text; Mesh
    // tries mesh, image, text; Image tries image, sprite, mesh, text; Text tries text, sprite,
    // mesh, image, and Text3D also begins with text. CanvasGroup and SpriteGroup try themselves,
    // then each other, then sprite, mesh and image, but not text. When nothing matches the result
    // is None, and an authored None is kept even if a sprite is present.
    const DetectionCase cases[] = {
        {Mode::Sprite, {ImagePart, TextPart, SpritePart}, Mode::Sprite},
        {Mode::Sprite, {QuadPart, ImagePart}, Mode::Mesh},
        {Mode::Sprite, {TextPart, ImagePart}, Mode::Image},
        {Mode::Sprite, {TextPart}, Mode::Text},
        {Mode::Sprite, {GroupPart}, Mode::None},
        {Mode::Mesh, {SpritePart}, Mode::Mesh},  // a sprite renderer is a renderer too
        {Mode::Mesh, {TextPart, ImagePart}, Mode::Image},
        {Mode::Mesh, {TextPart}, Mode::Text},
        {Mode::Mesh, {}, Mode::None},
        {Mode::Image, {SpritePart, ImagePart}, Mode::Image},
        {Mode::Image, {SpritePart}, Mode::Sprite},
        {Mode::Image, {QuadPart, TextPart}, Mode::Mesh},
        {Mode::Image, {TextPart}, Mode::Text},
        {Mode::Text, {SpritePart, TextPart}, Mode::Text},
        {Mode::Text, {SpritePart}, Mode::Sprite},
        {Mode::Text, {ImagePart, QuadPart}, Mode::Mesh},
        {Mode::Text, {ImagePart}, Mode::Image},
        {Mode::Text3D, {TextPart}, Mode::Text},
        {Mode::Text3D, {SpritePart}, Mode::Sprite},
        {Mode::Text3D, {GroupPart}, Mode::None},
        {Mode::None, {SpritePart, ImagePart}, Mode::None},
        {Mode::CanvasGroup, {SpriteGroupPart, GroupPart}, Mode::CanvasGroup},
        {Mode::CanvasGroup, {SpritePart, SpriteGroupPart}, Mode::SpriteGroup},
        {Mode::CanvasGroup, {ImagePart, SpritePart}, Mode::Sprite},
        {Mode::CanvasGroup, {ImagePart, QuadPart}, Mode::Mesh},
        {Mode::CanvasGroup, {ImagePart}, Mode::Image},
        {Mode::CanvasGroup, {TextPart}, Mode::None},
        {Mode::SpriteGroup, {GroupPart, SpriteGroupPart}, Mode::SpriteGroup},
        {Mode::SpriteGroup, {SpritePart, GroupPart}, Mode::CanvasGroup},
        {Mode::SpriteGroup, {ImagePart, SpritePart}, Mode::Sprite},
        {Mode::SpriteGroup, {QuadPart}, Mode::Mesh},
        {Mode::SpriteGroup, {ImagePart}, Mode::Image},
        {Mode::SpriteGroup, {TextPart}, Mode::None},
    };
    for (const DetectionCase& c : cases) {
        Tool_Tween& tween = Make([&](GameObject& o) { AddParts(o, c.parts); },
                                 [&](Tool_Tween& t) { t.MyRendererMode = c.authored; });
        EXPECT_EQ(tween.MyRendererMode, c.detected)
            << "authored " << static_cast<int>(c.authored) << " with " << c.parts.size() << " parts";
        // Text3D is accepted as an authored value but must not come out as a result; it resolves
        // to another mode or to None.
        EXPECT_NE(tween.MyRendererMode, Mode::Text3D);
    }
}

// One write and read through a detected target. readBack is what GetColorValue must return, while
// seen reads the component directly, so a wrong write cannot be hidden by an equally wrong read.
struct AccessCase {
    std::vector<Part> parts;
    Mode authored;
    const char* material;
    Color readBack;                          // after writing (0.1, 0.2, 0.3, 0.4)
    std::function<Color(GameObject&)> seen;  // what the target shows then
};

TEST_F(Tool_TweenTest, ColoursAreWrittenAndReadThroughTheTarget) {
    const Color written{0.1f, 0.2f, 0.3f, 0.4f};
    // The two NoColor rows cannot take the write: a quad asked for the material property _Glow,
    // and an object with no target at all. The group rows keep alpha only, so of the written (0.1,
    // 0.2, 0.3, 0.4) just 0.4 comes back, with red, green and blue read as 1.
    const AccessCase cases[] = {
        {{SpritePart},
         Mode::Sprite,
         "_TintColor",
         written,
         [](GameObject& o) { return o.GetComponent<engine::SpriteRenderer>()->GetColor(); }},
        {{QuadPart},
         Mode::Mesh,
         "_TintColor",
         written,
         [](GameObject& o) { return o.GetComponent<engine::QuadRenderer>()->TintColor(); }},
        {{QuadPart},
         Mode::Mesh,
         "_Glow",
         Tool_Tween::NoColor,
         [](GameObject& o) { return o.GetComponent<engine::QuadRenderer>()->TintColor(); }},
        {{WorldTextPart},
         Mode::Mesh,
         "_Color",
         written,
         [](GameObject& o) { return o.GetComponent<engine::WorldText>()->GetColor(); }},
        {{SpritePart},
         Mode::Mesh,
         "_Color",
         written,
         [](GameObject& o) { return o.GetComponent<engine::SpriteRenderer>()->GetColor(); }},
        {{ImagePart},
         Mode::Image,
         "_TintColor",
         written,
         [](GameObject& o) { return o.GetComponent<engine::ui::Image>()->GetColor(); }},
        {{TextPart},
         Mode::Text,
         "_TintColor",
         written,
         [](GameObject& o) { return o.GetComponent<engine::ui::Text>()->GetColor(); }},
        {{GroupPart},
         Mode::CanvasGroup,
         "_TintColor",
         Color{1, 1, 1, 0.4f},
         [](GameObject& o) {
             return Color{1, 1, 1, o.GetComponent<engine::ui::CanvasGroup>()->Alpha()};
         }},
        {{SpriteGroupPart},
         Mode::SpriteGroup,
         "_TintColor",
         Color{1, 1, 1, 0.4f},
         [](GameObject& o) {
             return Color{1, 1, 1, o.GetComponent<SpriteGroup>()->alpha()};
         }},
        {{},
         Mode::Sprite,
         "_TintColor",
         Tool_Tween::NoColor,
         [](GameObject&) { return Tool_Tween::NoColor; }},
    };
    // Runs parallel to cases and is consulted only where readBack is NoColor: entry 2, the quad
    // that must still be white, and entry 9, which has nothing to show. A case inserted above
    // needs an entry at the same place here.
    const Color untouched[] = {Color::White(), Color::White(),     Color::White(), Color::White(),
                               Color::White(), Color::White(),     Color::White(), Color::White(),
                               Color::White(), Tool_Tween::NoColor};
    int index = 0;
    for (const AccessCase& c : cases) {
        Tool_Tween& tween = Make([&](GameObject& o) { AddParts(o, c.parts); },
                                 [&](Tool_Tween& t) {
                                     t.MyRendererMode = c.authored;
                                     t.ColorSetMode.MaterialType = c.material;
                                 });
        tween.ColorValueSet(written);
        ExpectNear(tween.GetColorValue(), c.readBack, 1e-6f, "case " + std::to_string(index));
        const Color shown = c.seen(tween.GetGameObject());
        ExpectNear(shown, c.readBack == Tool_Tween::NoColor ? untouched[index] : c.readBack, 1e-6f,
                   "case " + std::to_string(index));
        ++index;
    }
}

TEST_F(Tool_TweenTest, ACanvasGroupColourTweenChangesOnlyItsAlpha) {
    Tool_Tween& tween = Make([](GameObject& o) { o.AddComponent<engine::ui::CanvasGroup>(); },
                             [](Tool_Tween& t) {
                                 t.MyRendererMode = Mode::CanvasGroup;
                                 t.ColorFlag = true;
                                 // The differing red and blue must have no effect; only the alpha,
                                 // going from 0 to 1, reaches the group.
                                 t.ColorSetMode.Form = {1, 0, 0, 0};
                                 t.ColorSetMode.To = {0, 0, 1, 1};
                                 t.ColorSetMode.EaseType = engine::ScriptEase::Linear;
                             });
    auto& group = *tween.GetGameObject().GetComponent<engine::ui::CanvasGroup>();
    // Mode and Time keep their defaults, FormTo and 0.5 s. The track starts at the end of this
    // first frame and puts alpha at Form's 0. A quarter of a second later a linear run is at about
    // 0.5, and after a further 0.3 s it has ended.
    StepFrame();
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    StepSeconds(0.25);
    EXPECT_NEAR(group.Alpha(), 0.5f, 0.05f);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    EXPECT_EQ(tween.GetColorValue(), (Color{1, 1, 1, 1}));
}

TEST_F(Tool_TweenTest, AuthoringResetPicksTheNeutralColourOfTheTarget) {
    // With Mesh authored, a quad and a sprite renderer both resolve to Mesh and get half grey,
    // while an image resolves to Image and gets white. Half grey is also the record's own default,
    // so the image row is the one that shows the reset writing something.
    const struct {
        Part part;
        Color neutral;
    } cases[] = {{QuadPart, {0.5f, 0.5f, 0.5f, 0.5f}},
                 {SpritePart, {0.5f, 0.5f, 0.5f, 0.5f}},
                 {ImagePart, Color::White()}};
    for (const auto& c : cases) {
        Tool_Tween& tween = Make([&](GameObject& o) { AddParts(o, {c.part}); },
                                 [](Tool_Tween& t) { t.MyRendererMode = Mode::Mesh; });
        tween.ResetForAuthoring();
        EXPECT_EQ(tween.ColorSetMode.Form, c.neutral);
        EXPECT_EQ(tween.ColorSetMode.To, c.neutral);
    }
}

// ---- enabling ----

TEST_F(Tool_TweenTest, WithoutADelayTheTracksStartAtTheEndOfTheFrame) {
    // Form is 0.5 as a ratio of the captured scale 1. Before the first frame ends no tween is
    // running and the scale is untouched, even though the component is already enabled.
    Tool_Tween& tween = Make([](Tool_Tween& t) {
        t.ScaleFlag = true;
        t.ScaleSetMode.Form = {0.5f, 0.5f, 0.5f};
        t.ScaleSetMode.To = {1, 1, 1};
    });
    EXPECT_EQ(Running(tween), 0);
    EXPECT_EQ(Scale(tween), Vector3::One());
    StepFrame();
    EXPECT_EQ(Running(tween), 1);
    EXPECT_EQ(Scale(tween), (Vector3{0.5f, 0.5f, 0.5f}));
}

TEST_F(Tool_TweenTest, DelayTimeHoldsTheTracksBack) {
    Tool_Tween& tween = Make([](Tool_Tween& t) {
        t.DelayTime = 0.3f;
        t.MoveFlag = true;
        t.MoveSetMode.Mode = Style::To;
        t.MoveSetMode.To = {4, 0, 0};
        t.MoveSetMode.Time = 0.2f;
    });
    // 0.28 s is just short of the delay of 0.3 s. The next step reaches 0.83 s, well past the end
    // at about 0.5 s, so the position can be compared exactly.
    StepSeconds(0.28);
    EXPECT_EQ(Running(tween), 0);
    EXPECT_EQ(Position(tween), Vector3::Zero());
    StepSeconds(0.55);
    EXPECT_EQ(Position(tween), (Vector3{4, 0, 0}));
}

TEST_F(Tool_TweenTest, EnablingAppliesTheStartValuesOfItsRestStart) {
    // RestStartValue decides scale, rotation and colour, RestStartValue_Move only position; the
    // last row sets them differently to show this. TweenForm applies the records' Form, where the
    // scale 4 is the ratio 2 times the captured 2. OriginalValue gives back what was captured on
    // waking, and None leaves the values found at enabling.
    const struct {
        Tool_Tween::RestStart rest;
        Tool_Tween::RestStart restMove;
        Vector3 scale;
        Vector3 position;
        Vector3 angles;
        float alpha;
    } cases[] = {
        {Tool_Tween::RestStart::TweenForm,
         Tool_Tween::RestStart::TweenForm,
         {4, 4, 4},
         {7, 0, 0},
         {0, 0, 45},
         0.25f},
        {Tool_Tween::RestStart::OriginalValue,
         Tool_Tween::RestStart::OriginalValue,
         {2, 2, 2},
         {1, 1, 0},
         {0, 0, 10},
         0.9f},
        {Tool_Tween::RestStart::None, Tool_Tween::RestStart::None, {3, 3, 3}, {5, 5, 5}, {0, 0, 20}, 0.5f},
        {Tool_Tween::RestStart::None,
         Tool_Tween::RestStart::TweenForm,
         {3, 3, 3},
         {7, 0, 0},
         {0, 0, 20},
         0.5f},
    };
    for (const auto& c : cases) {
        Tool_Tween& tween = Make(
            [](GameObject& o) {
                o.GetTransform().SetLocalScale({2, 2, 2});
                o.GetTransform().SetLocalPosition({1, 1, 0});
                o.GetTransform().SetLocalEulerAngles({0, 0, 10});
                o.AddComponent<engine::SpriteRenderer>().SetColor({1, 1, 1, 0.9f});
            },
            [&](Tool_Tween& t) {
                t.RestStartValue = c.rest;
                t.RestStartValue_Move = c.restMove;
                t.DelayTime = 10;  // only the start values
                t.MoveFlag = t.RotationFlag = t.ScaleFlag = t.ColorFlag = true;
                t.MoveSetMode.Form = {7, 0, 0};
                t.RotationSetMode.Form = {0, 0, 45};
                t.ScaleSetMode.Form = {2, 2, 2};  // a ratio of the captured scale
                t.ColorSetMode.Form = {1, 1, 1, 0.25f};
            });
        // Moved away, then enabled again.
        tween.GetGameObject().SetActive(false);
        // These values differ from both the captured ones and the Forms, so the three outcomes can
        // be told apart. Capturing again at this scale would make the TweenForm result 3 * 2 = 6
        // instead of 4.
        tween.GetTransform().SetLocalScale({3, 3, 3});
        tween.GetTransform().SetLocalPosition({5, 5, 5});
        tween.GetTransform().SetLocalEulerAngles({0, 0, 20});
        tween.ColorValueSet({1, 1, 1, 0.5f});
        tween.GetGameObject().SetActive(true);
        ExpectNear(Scale(tween), c.scale, 1e-5f);
        ExpectNear(Position(tween), c.position, 1e-5f);
        ExpectNear(Angles(tween), c.angles, 1e-3f);
        EXPECT_FLOAT_EQ(tween.GetColorValue().a, c.alpha);
    }
}

TEST_F(Tool_TweenTest, EnablingStopsTheObjectsTweensAndThePendingStart) {
    Tool_Tween& tween = Make([](Tool_Tween& t) {
        t.DelayTime = 0.2f;
        t.ScaleFlag = true;
        t.ScaleSetMode.Mode = Style::To;
        t.ScaleSetMode.To = {2, 2, 2};
        t.ScaleSetMode.Time = 0.2f;
    });
    // This move does not come from the delayed start, so it shows that enabling stops tweens
    // started by hand as well as dropping its own pending start.
    tween.MoveTo({3, 0, 0}, 1.0f);
    StepSeconds(0.1);
    tween.SetEnabled(false);
    tween.SetEnabled(true);  // a second enabling: the first start is dropped, the move stopped
    EXPECT_EQ(Running(tween), 0);
    // This reaches 0.25 s after the first enabling, whose start was due at 0.2 s and must not
    // happen. The second enabling came at 0.1 s, so its own start is due at 0.3 s, before the
    // check at 0.35 s.
    StepSeconds(0.15);
    EXPECT_EQ(Running(tween), 0);
    StepSeconds(0.1);
    EXPECT_EQ(Running(tween), 1);
    StepSeconds(0.3);
    EXPECT_EQ(Scale(tween), (Vector3{2, 2, 2}));
}

// ---- restarts, second stages and completion ----

TEST_F(Tool_TweenTest, ASecondStageFollowsAfterItsDelayAndTheFirstRecordCompletes) {
    Tool_Tween& tween = Make([](Tool_Tween& t) {
        t.ScaleFlag = true;
        t.ScaleSetMode.Mode = Style::To;
        t.ScaleSetMode.To = {2, 2, 2};
        t.ScaleSetMode.Time = 0.2f;
        t.ScaleSetMode.EaseType = engine::ScriptEase::Linear;
        t.ScaleSetMode.CompleteEvent = true;
        t.ScaleFlag2 = true;
        t.ScaleSetMode2.Mode = Style::To;
        t.ScaleSetMode2.To = {3, 3, 3};
        t.ScaleSetMode2.Time = 0.2f;
        t.ScaleSetMode2.CompleteEvent = false;  // the first stage's flags count
        t.DelayTime2 = 0.1f;
    });
    int calls = 0;
    tween.CompleteAction_Scale = [&] { ++calls; };
    StepSeconds(0.22);
    EXPECT_EQ(Scale(tween), (Vector3{2, 2, 2}));
    // Scale2End is already set while the second stage is still waiting, so it marks that stage as
    // launched, not as finished.
    EXPECT_TRUE(tween.Scale2End);
    EXPECT_EQ(Running(tween), 0);  // waiting DelayTime2
    StepSeconds(0.1);
    EXPECT_EQ(Running(tween), 1);
    // The first stage's end raised nothing: with a second stage to follow, the event and the
    // callback are held back until that stage ends.
    EXPECT_EQ(events, 0);
    StepSeconds(0.25);
    EXPECT_EQ(Scale(tween), (Vector3{3, 3, 3}));
    EXPECT_EQ(events, 1);
    EXPECT_EQ(calls, 1);

    // A restart clears the started flag, so both stages run again.
    tween.ScaleSet([&] { ++calls; });
    EXPECT_FALSE(tween.Scale2End);
    // Both stages and the delay between them take 0.2 + 0.1 + 0.2 = 0.5 s.
    StepSeconds(0.6);
    EXPECT_EQ(Scale(tween), (Vector3{3, 3, 3}));
    EXPECT_EQ(events, 2);
    EXPECT_EQ(calls, 2);

    // With the started flag left set, a one-shot's end completes directly.
    tween.ScaleTo(true, {1, 1, 1}, 0.1f);
    StepSeconds(0.15);
    // The event count is what proves the point. A second stage would begin only after 0.1 + 0.1 =
    // 0.2 s, so at 0.15 s the scale is 1 either way, but the event would still be held back.
    EXPECT_EQ(events, 3);
    EXPECT_EQ(Scale(tween), Vector3::One());
}

struct CompletionCase {
    int track;
    bool close;
    bool event;
};

TEST_F(Tool_TweenTest, CompletionDeactivatesRaisesTheEventAndRunsTheCallbackOnce) {
    const CompletionCase cases[] = {
        {Tool_Tween::MoveTrack, true, false},    {Tool_Tween::MoveTrack, false, true},
        {Tool_Tween::RotationTrack, true, true}, {Tool_Tween::RotationTrack, false, false},
        {Tool_Tween::ScaleTrack, true, false},   {Tool_Tween::ScaleTrack, false, true},
        {Tool_Tween::ColorTrack, true, true},    {Tool_Tween::ColorTrack, false, false},
    };
    for (const CompletionCase& c : cases) {
        events = 0;
        Tool_Tween& tween = Make([](GameObject& o) { o.AddComponent<engine::SpriteRenderer>(); },
                                 [&](Tool_Tween& t) {
                                     // Moves and rotations share the record type TweenSetDef, so
                                     // one pointer serves both; null leads to the scale and colour
                                     // records. The plain numbers here and in the switch below
                                     // must match the track constants in the table: 0 move, 1
                                     // rotation, 2 scale, the rest colour.
                                     TweenSetDef* def = c.track == 0
                                                            ? &t.MoveSetMode
                                                            : (c.track == 1 ? &t.RotationSetMode : nullptr);
                                     if (def != nullptr) {
                                         def->CompleteColse = c.close;
                                         def->CompleteEvent = c.event;
                                     } else if (c.track == 2) {
                                         t.ScaleSetMode.CompleteColse = c.close;
                                         t.ScaleSetMode.CompleteEvent = c.event;
                                     } else {
                                         t.ColorSetMode.CompleteColse = c.close;
                                         t.ColorSetMode.CompleteEvent = c.event;
                                     }
                                 });
        int calls = 0;
        // Counts through a reference to the local variable, so the run must end before this pass
        // does; a tween of 0.1 s within 0.4 s of stepping sees to that.
        auto count = [&] { ++calls; };
        switch (c.track) {
            case 0:
                tween.MoveTo({1, 0, 0}, 0.1f, count);
                break;
            case 1:
                tween.RotateTo({0, 0, 30}, 0.1f, count);
                break;
            case 2:
                tween.ScaleTo(2.0f, 0.1f, count);
                break;
            default:
                tween.ColorTo(0.5f, 0.1f, count);
                break;
        }
        StepSeconds(0.2);
        const std::string what = "track " + std::to_string(c.track);
        EXPECT_EQ(tween.GetGameObject().ActiveSelf(), !c.close) << what;
        EXPECT_EQ(events, c.event ? 1 : 0) << what;
        EXPECT_EQ(calls, 1) << what;
        // Further stepping shows that the callback is not repeated, whether or not the object was
        // deactivated by its completion.
        StepSeconds(0.2);
        EXPECT_EQ(calls, 1) << what;
    }
}

TEST_F(Tool_TweenTest, ACallbackStoredIntoItsOwnSlotWhileItRunsIsKept) {
    Tool_Tween& tween = Make(nullptr);
    int first = 0;
    int second = 0;
    // The inner ScaleTo stores its callback in the slot the outer one is being called from. If the
    // slot were emptied after the call and not before it, the inner callback would be wiped and
    // second would stay 0.
    tween.ScaleTo(2.0f, 0.1f, [&] {
        ++first;
        tween.ScaleTo(1.0f, 0.1f, [&] { ++second; });
    });
    StepSeconds(0.15);
    EXPECT_EQ(first, 1);
    StepSeconds(0.15);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Scale(tween), Vector3::One());
}

TEST_F(Tool_TweenTest, ACloseCallbackThatStoresAnotherOneKeepsIt) {
    Tool_Tween& tween = Make([](GameObject& o) { o.AddComponent<engine::SpriteRenderer>(); }, nullptr);
    int later = 0;
    // ColorOut ends by deactivating the object, and its callback puts a new one in
    // CompleteAction_Color. Emptying the slot after the call would lose it.
    tween.ColorOut(0.1f, [&] { tween.CompleteAction_Color = [&] { ++later; }; });
    StepSeconds(0.15);
    ASSERT_FALSE(tween.GetGameObject().ActiveSelf());
    ASSERT_TRUE(static_cast<bool>(tween.CompleteAction_Color));
    tween.GetGameObject().SetActive(true);
    // No callback is passed here, so the one stored during the close stays in the slot and runs
    // when this tween completes.
    tween.ColorTo(1.0f, 0.1f);
    StepSeconds(0.15);
    EXPECT_EQ(later, 1);
}

}  // namespace

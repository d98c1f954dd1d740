/*
 * Drives the tracks of Tool_Tween directly through MoveSet, RotationSet, ScaleSet and ColorSet and
 * compares the values reached with tables of styles, loop types and leg counts. Idle builds an
 * object at x = 1 with scale 2 on which no track starts by itself; a test then restarts a track
 * and samples it right away and after steps of 0.2 s. A probe on the same object counts the
 * messages sent by the tracks. The fixture's events counter is shared by the cases of a table, so
 * it is zeroed before each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/tween/Tool_Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ScriptEase.h"
#include "tests/anim/TweenFixture.h"

using anim_test::ExpectNear;
using engine::Color;
using engine::GameObject;
using engine::ScriptLoopType;
using engine::Vector3;
using Style = Tool_Tween::Style;

namespace {

constexpr int LinearEase = engine::ScriptEase::Linear;
constexpr int FramesPerStep = 12;  // 0.2 s

// Counts the named calls the tween script sends to the object.
class MessageProbe : public engine::Behaviour {
public:
    explicit MessageProbe(const std::vector<std::string>& names) {
        // The handler captures the name by value because the list passed in need not outlive the
        // constructor.
        for (const std::string& name : names)
            RegisterMessage(name, [this, name](const std::any&) { ++calls[name]; });
    }
    // Reading a name that was never sent through operator[] inserts a zero, so a test can expect 0
    // without looking for the key first.
    std::map<std::string, int> calls;
};

class TrackStylesTest : public anim_test::TweenFixture {
protected:
    // A component whose tracks start only when the test restarts them.
    Tool_Tween& Idle(const std::function<void(Tool_Tween&)>& configure) {
        // The position, the scale and the renderer's white are in place before the component wakes
        // and so become its captured values, from which the tables are worked out.
        return Make(
            [](GameObject& o) {
                o.GetTransform().SetLocalPosition({1, 0, 0});
                o.GetTransform().SetLocalScale({2, 2, 2});
                o.AddComponent<engine::SpriteRenderer>();
                o.AddComponent<MessageProbe>(std::vector<std::string>{"Moveoncomplete", "Rotationoncomplete",
                                                                      "SlowShakeMove", "SlowShakeRotate",
                                                                      "MoveAdd", "MoveBy"});
            },
            configure);
    }
    static MessageProbe& Probe(Tool_Tween& tween) {
        return *tween.GetGameObject().GetComponent<MessageProbe>();
    }
};

// ---- position ----

constexpr float Random = NAN;  // a shake: not checked half-way

// Also used for rotation, where the fields hold degrees about z. The last sample falls in the
// middle of a third step, where a finished run, a ping-pong and a repeated offset differ: 3, 2 and
// 6 for Addition.
struct MoveCase {
    Style style;
    ScriptLoopType loop;
    float atStart;  // x right after the restart
    float atHalf;   // after half a step (0.1 s)
    float atLast;   // after two and a half steps (0.5 s)
    int completions;
};

// Addition with PingPong runs 1, 3, 1, 3 and is at 2 halfway through the third leg. With Loop it
// adds 2 again at 0, 0.2 and 0.4 s, giving 3, 5 and then 6 halfway, with an event for each of the
// two finished steps. To with Loop starts over from 1, so it is at 2 and raises nothing. A style
// or loop type outside the enumeration leaves the position alone and does not complete.
TEST_F(TrackStylesTest, PositionStylesWithEachLoopType) {
    // From x = 1 with Value 2, Form 5, To 3, 0.2 s a step, linear.
    const MoveCase cases[] = {
        {Style::Addition, ScriptLoopType::None, 1, 2, 3, 1},
        {Style::Addition, ScriptLoopType::PingPong, 1, 2, 2, 0},
        {Style::Addition, ScriptLoopType::Loop, 1, 2, 6, 2},  // a new step every 0.2 s, the first at once
        {Style::By, ScriptLoopType::None, 1, 2, 3, 1},
        {Style::By, ScriptLoopType::Loop, 1, 2, 6, 2},
        {Style::To, ScriptLoopType::None, 1, 2, 3, 1},
        {Style::To, ScriptLoopType::Loop, 1, 2, 2, 0},
        {Style::To, ScriptLoopType::PingPong, 1, 2, 2, 0},
        {Style::Form, ScriptLoopType::None, 5, 3, 1, 1},
        {Style::FormTo, ScriptLoopType::None, 5, 4, 3, 1},
        {Style::FormTo, ScriptLoopType::PingPong, 5, 4, 4, 0},
        {Style::Shake, ScriptLoopType::None, 1, Random, 1, 1},
        {static_cast<Style>(9), ScriptLoopType::None, 1, 1, 1, 0},
        {Style::Addition, static_cast<ScriptLoopType>(7), 1, 1, 1, 0},
    };
    for (const MoveCase& c : cases) {
        events = 0;
        Tool_Tween& tween = Idle([&](Tool_Tween& t) {
            t.MoveSetMode = TweenSetDef{};
            t.MoveSetMode.Mode = c.style;
            t.MoveSetMode.Looptype = c.loop;
            t.MoveSetMode.Time = 0.2f;
            t.MoveSetMode.EaseType = LinearEase;
            t.MoveSetMode.Value = {2, 0, 0};
            t.MoveSetMode.Form = {5, 0, 0};
            t.MoveSetMode.To = {3, 0, 0};
            t.MoveSetMode.CompleteEvent = true;
        });
        // MoveSet starts the run at once, without waiting for the end of a frame: a Form style
        // already stands at 5 when x is read next.
        tween.MoveSet();
        const std::string what = "style " + std::to_string(static_cast<int>(c.style)) + " loop " +
                                 std::to_string(static_cast<int>(c.loop));
        EXPECT_NEAR(Position(tween).x, c.atStart, 1e-4f) << what;
        StepFrames(FramesPerStep / 2);
        if (!std::isnan(c.atHalf))
            EXPECT_NEAR(Position(tween).x, c.atHalf, 0.02f) << what;
        StepFrames(FramesPerStep * 2);
        EXPECT_NEAR(Position(tween).x, c.atLast, 0.02f) << what;
        EXPECT_EQ(events, c.completions) << what;
        EXPECT_NEAR(Position(tween).y, 0.0f, 1e-4f) << what;
        Retire(tween);
    }
}

TEST_F(TrackStylesTest, ARepeatingOffsetWithCompleteColseClosesAfterItsFirstStepAndCallsBackOnce) {
    Tool_Tween& tween = Idle([](Tool_Tween& t) {
        t.MoveSetMode.Mode = Style::Addition;
        t.MoveSetMode.Looptype = ScriptLoopType::Loop;
        t.MoveSetMode.Time = 0.2f;
        t.MoveSetMode.Value = {1, 0, 0};
        t.MoveSetMode.CompleteColse = true;
    });
    int calls = 0;
    tween.MoveSet([&] { ++calls; });
    EXPECT_EQ(Probe(tween).calls["MoveAdd"], 1);  // the first step at once
    // One second has room for five steps, but the object is deactivated when the first ends, so
    // the repetition stops at 1 + 1 = 2.
    StepSeconds(1.0);
    EXPECT_FALSE(tween.GetGameObject().ActiveSelf());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Probe(tween).calls["MoveAdd"], 1);
    EXPECT_NEAR(Position(tween).x, 2.0f, 1e-4f);
}

TEST_F(TrackStylesTest, RestartingARepeatingOffsetDoesNotDoubleItsSteps) {
    Tool_Tween& tween = Idle([](Tool_Tween& t) {
        t.MoveSetMode.Mode = Style::By;
        t.MoveSetMode.Looptype = ScriptLoopType::Loop;
        t.MoveSetMode.Time = 0.2f;
        t.MoveSetMode.Value = {1, 0, 0};
    });
    tween.MoveSet();
    StepFrames(3);
    tween.MoveSet();
    // 59 frames after the restart at 0.05 s is 1.033 s, one frame before the fifth step ends at
    // 1.05 s and a sixth begins. Had the first repetition survived the restart, its steps at 0.2
    // s, 0.4 s and so on would be counted too.
    StepFrames(FramesPerStep * 5 - 1);
    // The first step, stopped; then steps at 0.05, 0.25, 0.45, 0.65 and 0.85 s, four of them ended.
    EXPECT_EQ(Probe(tween).calls["MoveBy"], 6);
    EXPECT_EQ(Probe(tween).calls["Moveoncomplete"], 4);
}

TEST_F(TrackStylesTest, ASlowShakeWithoutLoopMakesOneRandomStepThenCompletes) {
    Tool_Tween& tween = Idle([](Tool_Tween& t) {
        t.MoveSetMode.Mode = Style::SlowShake;
        t.MoveSetMode.Time = 0.2f;
        t.MoveSetMode.Value = {2, 0, 1};
        t.MoveSetMode.CompleteEvent = true;
    });
    tween.MoveSet();
    EXPECT_EQ(tween.ShakeOriginaPos, (Vector3{1, 0, 0}));
    StepSeconds(0.5);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(Probe(tween).calls["SlowShakeMove"], 0);
    const Vector3 offset = Position(tween) - Vector3{1, 0, 0};
    // The step lies inside an ellipsoid around the start whose half-axes are Value: the squares of
    // x / 2 and z / 1 add up to at most 1. Value's y is 0, so that axis is checked on its own
    // instead of being divided by zero.
    EXPECT_LE(offset.x * offset.x / 4.0f + offset.z * offset.z, 1.0f + 1e-4f);
    EXPECT_FLOAT_EQ(offset.y, 0.0f);
    EXPECT_GT(offset.SqrMagnitude(), 0.0f);
}

TEST_F(TrackStylesTest, ALoopingSlowShakeNeverCompletesAndTheRotationVariesItsStepTime) {
    Tool_Tween& tween = Idle([](Tool_Tween& t) {
        t.MoveSetMode.Mode = Style::SlowShake;
        t.MoveSetMode.Looptype = ScriptLoopType::Loop;
        t.MoveSetMode.Time = 0.2f;
        t.MoveSetMode.Value = {1, 1, 0};
        t.MoveSetMode.CompleteEvent = true;
        t.RotationSetMode.Mode = Style::SlowShake;
        // For a slow shake PingPong repeats as Loop does: the rotation must keep sending
        // SlowShakeRotate and not complete.
        t.RotationSetMode.Looptype = ScriptLoopType::PingPong;
        t.RotationSetMode.Time = 0.2f;
        t.RotationSetMode.Value = {0, 0, 30};
        t.RotationSetMode.CompleteEvent = true;
    });
    // Turned after waking, so the centre must come from the angle at the start of the run and not
    // from the captured 0. At 90 plus or minus 30 the angle also stays clear of the wrap between 0
    // and 360.
    tween.GetTransform().SetLocalEulerAngles({0, 0, 90});
    tween.MoveSet();
    tween.RotationSet();
    ExpectNear(tween.ShakeOriginaRotate, {0, 0, 90}, 1e-3f);
    for (int i = 0; i < 20; ++i) {
        StepFrames(6);
        const Vector3 offset = Position(tween) - Vector3{1, 0, 0};
        EXPECT_LE(offset.SqrMagnitude(), 1.0f + 1e-3f);
        const float turn = Angles(tween).z - 90.0f;
        EXPECT_LE(std::abs(turn), 30.0f + 1e-2f);
    }
    // 2 s: the position steps every 0.2 s; the rotation every 0.1 to 0.2 s.
    EXPECT_EQ(events, 0);
    EXPECT_EQ(Probe(tween).calls["SlowShakeMove"], 10);
    const int turns = Probe(tween).calls["SlowShakeRotate"];
    EXPECT_GE(turns, 10);
    EXPECT_LE(turns, 20);
    EXPECT_GT(turns, 11);  // with this seed some steps are clearly shorter than Time
}

// ---- rotation ----

TEST_F(TrackStylesTest, RotationStylesTurnTheObject) {
    // From 0 with Value 10, Form 60, To 40 (about z), 0.2 s a step, linear.
    const MoveCase cases[] = {
        {Style::To, ScriptLoopType::None, 0, 20, 40, 1},
        {Style::Form, ScriptLoopType::None, 60, 30, 0, 1},
        {Style::FormTo, ScriptLoopType::None, 60, 50, 40, 1},
        {Style::Addition, ScriptLoopType::None, 0, 5, 10, 1},
        {Style::Addition, ScriptLoopType::Loop, 0, 5, 25, 2},
        {Style::Shake, ScriptLoopType::None, 0, Random, 0, 1},
    };
    // The looping Addition adds 10 degrees a step: 10 after 0.2 s, 20 after 0.4 s and 25 at the
    // last sample at 0.5 s, with two finished steps.
    for (const MoveCase& c : cases) {
        events = 0;
        Tool_Tween& tween = Idle([&](Tool_Tween& t) {
            t.RotationSetMode.Mode = c.style;
            t.RotationSetMode.Looptype = c.loop;
            t.RotationSetMode.Time = 0.2f;
            t.RotationSetMode.EaseType = LinearEase;
            t.RotationSetMode.Value = {0, 0, 10};
            t.RotationSetMode.Form = {0, 0, 60};
            t.RotationSetMode.To = {0, 0, 40};
            t.RotationSetMode.CompleteEvent = true;
        });
        tween.RotationSet();
        const std::string what = "style " + std::to_string(static_cast<int>(c.style));
        EXPECT_NEAR(Angles(tween).z, c.atStart, 0.01f) << what;
        StepFrames(FramesPerStep / 2);
        if (!std::isnan(c.atHalf))
            EXPECT_NEAR(Angles(tween).z, c.atHalf, 0.2f) << what;
        StepFrames(FramesPerStep * 2);
        EXPECT_NEAR(Angles(tween).z, c.atLast, 0.2f) << what;
        EXPECT_EQ(events, c.completions) << what;
        Retire(tween);
    }
}

// ---- scale ----

struct ScaleCase {
    Style style;
    bool ratio;
    // Number of legs, not of round trips; 0 and 1 both mean a plain run.
    int pingPong;
    float atStart;
    float atStep1;
    float atStep2;
    float atStep3;
    int completions;
};

TEST_F(TrackStylesTest, ScaleStylesWithRatiosAndPingPongs) {
    // Captured scale 2; Value 0.5, Form 0.5, To 1.5; 0.2 s a leg, linear.
    const ScaleCase cases[] = {
        {Style::Addition, true, 0, 2, 2.5f, 2.5f, 2.5f, 1},
        {Style::By, true, 0, 2, 2.5f, 2.5f, 2.5f, 1},  // with a ratio By adds
        {Style::By, false, 0, 2, 1, 1, 1, 1},          // without, it multiplies
        {Style::To, true, 0, 2, 3, 3, 3, 1},
        {Style::To, false, 0, 2, 1.5f, 1.5f, 1.5f, 1},
        {Style::To, true, 1, 2, 3, 3, 3, 1},  // one leg is no ping-pong
        {Style::To, true, 2, 2, 3, 2, 2, 1},
        {Style::To, true, 3, 2, 3, 2, 3, 1},
        {Style::Form, true, 0, 1, 2, 2, 2, 1},
        {Style::Form, false, 0, 0.5f, 2, 2, 2, 1},
        {Style::Form, true, 2, 1, 2, 1, 1, 1},
        {Style::FormTo, true, 0, 1, 3, 3, 3, 1},
        {Style::FormTo, false, 2, 0.5f, 1.5f, 0.5f, 0.5f, 1},
        {Style::Shake, true, 0, 2, 2, 2, 2, 1},
        {Style::SlowShake, true, 0, 2, 2, 2, 2, 1},
        {static_cast<Style>(8), true, 0, 2, 2, 2, 2, 0},
    };
    for (const ScaleCase& c : cases) {
        events = 0;
        Tool_Tween& tween = Idle([&](Tool_Tween& t) {
            t.ScaleSetMode.Mode = c.style;
            t.ScaleSetMode.UseRatio = c.ratio;
            t.ScaleSetMode.PingPongCount = c.pingPong;
            t.ScaleSetMode.Time = 0.2f;
            t.ScaleSetMode.EaseType = LinearEase;
            t.ScaleSetMode.Value = {0.5f, 0.5f, 0.5f};
            t.ScaleSetMode.Form = {0.5f, 0.5f, 0.5f};
            t.ScaleSetMode.To = {1.5f, 1.5f, 1.5f};
            t.ScaleSetMode.CompleteEvent = true;
            t.ScaleFlag2 = c.pingPong >= 2;  // a ping-pong never starts it
            t.ScaleSetMode2.Mode = Style::To;
            // After two legs a second stage would pull the third sample towards 9. Three legs end
            // only at that sample, so there Scale2End has to tell.
            t.ScaleSetMode2.To = {9, 9, 9};
        });
        tween.ScaleSet();
        const std::string what = "style " + std::to_string(static_cast<int>(c.style)) + " ratio " +
                                 std::to_string(c.ratio) + " legs " + std::to_string(c.pingPong);
        EXPECT_NEAR(Scale(tween).x, c.atStart, 1e-4f) << what;
        StepFrames(FramesPerStep);
        EXPECT_NEAR(Scale(tween).x, c.atStep1, 0.02f) << what;
        StepFrames(FramesPerStep);
        EXPECT_NEAR(Scale(tween).x, c.atStep2, 0.02f) << what;
        StepFrames(FramesPerStep);
        EXPECT_NEAR(Scale(tween).x, c.atStep3, 0.02f) << what;
        EXPECT_EQ(events, c.completions) << what;
        if (c.pingPong >= 2)
            EXPECT_FALSE(tween.Scale2End) << what;
        Retire(tween);
    }
}

TEST_F(TrackStylesTest, AFormPingPongWithoutRatioKeepsTheRestScaleAsItsTarget) {
    Tool_Tween& tween = Idle([](Tool_Tween& t) {
        t.ScaleSetMode.Mode = Style::Form;
        t.ScaleSetMode.UseRatio = false;
        t.ScaleSetMode.PingPongCount = 2;
        t.ScaleSetMode.Form = {0.5f, 0.5f, 0.5f};
        t.ScaleSetMode.To = {7, 7, 7};
    });
    // The start of the run changes the record itself: To is overwritten with the rest scale 2, the
    // far end of the swing from 0.5, and the authored 7 is gone.
    tween.ScaleSet();
    EXPECT_EQ(tween.ScaleSetMode.To, (Vector3{2, 2, 2}));
}

// ---- colour ----

struct ColorCase {
    Style style;
    ScriptLoopType loop;
    int pingPong;
    Color atStart;
    Color atStep1;
    Color atStep2;
    int completions;
};

// Addition and By run to To just as the To style does, and complete once whatever the loop type.
// Of three legs only two are done by 0.4 s, so that row is back at red with no event yet. Shake
// does nothing to a colour: the grey shown before stays and no event is raised.
TEST_F(TrackStylesTest, ColourStylesWithPingPongs) {
    // Captured colour white; Form (1, 0, 0, 0), To (0, 0, 1, 1); 0.2 s, linear.
    const Color white = Color::White();
    const Color red{1, 0, 0, 0};
    const Color blue{0, 0, 1, 1};
    const ColorCase cases[] = {
        {Style::Addition, ScriptLoopType::Loop, 0, white, blue, blue, 1},  // never loops
        {Style::By, ScriptLoopType::PingPong, 0, white, blue, blue, 1},
        {Style::To, ScriptLoopType::None, 0, white, blue, blue, 1},
        {Style::To, ScriptLoopType::PingPong, 0, white, blue, white, 0},
        {Style::To, ScriptLoopType::None, 2, white, blue, white, 1},
        {Style::Form, ScriptLoopType::None, 0, red, white, white, 1},
        {Style::FormTo, ScriptLoopType::None, 0, red, blue, blue, 1},
        {Style::FormTo, ScriptLoopType::None, 3, red, blue, red, 0},
        {Style::Shake, ScriptLoopType::None, 0, Color{0.3f, 0.3f, 0.3f, 0.3f}, Color{0.3f, 0.3f, 0.3f, 0.3f},
         Color{0.3f, 0.3f, 0.3f, 0.3f}, 0},
    };
    for (const ColorCase& c : cases) {
        events = 0;
        Tool_Tween& tween = Idle([&](Tool_Tween& t) {
            t.ColorSetMode.Mode = c.style;
            t.ColorSetMode.Looptype = c.loop;
            t.ColorSetMode.PingPongCount = c.pingPong;
            t.ColorSetMode.Time = 0.2f;
            t.ColorSetMode.EaseType = LinearEase;
            t.ColorSetMode.Form = {1, 0, 0, 0};
            t.ColorSetMode.To = {0, 0, 1, 1};
            t.ColorSetMode.CompleteEvent = true;
        });
        // The grey shown differs from the captured white, so the first sample tells where a run
        // starts from: for To, By and Addition the restart puts the white back before it tweens.
        tween.ColorValueSet({0.3f, 0.3f, 0.3f, 0.3f});
        tween.ColorSet();
        const std::string what =
            "style " + std::to_string(static_cast<int>(c.style)) + " legs " + std::to_string(c.pingPong);
        ExpectNear(tween.GetColorValue(), c.atStart, 1e-5f, what);
        // Ping-pong legs use the script's default easing; their ends are exact all the same.
        StepFrames(FramesPerStep);
        ExpectNear(tween.GetColorValue(), c.atStep1, 0.03f, what);
        StepFrames(FramesPerStep);
        ExpectNear(tween.GetColorValue(), c.atStep2, 0.03f, what);
        EXPECT_EQ(events, c.completions) << what;
        Retire(tween);
    }
}

// ---- runs with explicit values ----

TEST_F(TrackStylesTest, AnExplicitScaleRunTakesItsValuesAndTheRecordsRatio) {
    // The arguments give To 3 and Form 0.5, both still multiplied by the captured 2 because the
    // record's UseRatio is on by default. Addition takes its amount from the record's Value, not
    // from an argument. SlowShake does nothing in an explicit run, so neither the event nor the
    // callback comes.
    const struct {
        Style mode;
        float atStart;
        float atEnd;
        int completions;
    } cases[] = {
        {Style::To, 2, 6, 1},                                     // To 3 times the captured 2
        {Style::Form, 1, 2, 1},                                   // from 0.5 times 2 back to the scale found
        {Style::FormTo, 1, 6, 1}, {Style::Addition, 2, 2.5f, 1},  // the record's Value
        {Style::Shake, 2, 2, 1},  {Style::SlowShake, 2, 2, 0},    // nothing in an explicit run
    };
    for (const auto& c : cases) {
        events = 0;
        Tool_Tween& tween = Idle([](Tool_Tween& t) {
            t.ScaleSetMode.Value = {0.5f, 0.5f, 0.5f};
            t.ScaleSetMode.CompleteEvent = true;
        });
        // Set by hand to see that an explicit run clears the flag, as a plain restart does.
        tween.Scale2End = true;
        int calls = 0;
        tween.ScaleSet(c.mode, {3, 3, 3}, {0.5f, 0.5f, 0.5f}, 0.2f, ScriptLoopType::None, LinearEase,
                       [&] { ++calls; });
        EXPECT_FALSE(tween.Scale2End);
        EXPECT_NEAR(Scale(tween).x, c.atStart, 1e-4f) << static_cast<int>(c.mode);
        StepSeconds(0.3);
        EXPECT_NEAR(Scale(tween).x, c.atEnd, 1e-3f) << static_cast<int>(c.mode);
        EXPECT_EQ(events, c.completions) << static_cast<int>(c.mode);
        EXPECT_EQ(calls, c.completions) << static_cast<int>(c.mode);
        Retire(tween);
    }
}

TEST_F(TrackStylesTest, AnExplicitColourRunStartsFromTheColourShownWithoutWritingFirst) {
    const Color shown{0.3f, 0.3f, 0.3f, 0.3f};
    const Color target{0, 1, 0, 1};
    const Color form{1, 0, 0, 0};
    // Unlike a plain restart, an explicit run leaves the captured white aside: To starts from the
    // grey shown and Form returns to it. Two legs of To end at the grey again with one event,
    // while a PingPong loop goes on and raises none.
    const struct {
        Style mode;
        ScriptLoopType loop;
        int pingPong;
        Color atStart;
        Color atEnd;
        int completions;
    } cases[] = {
        {Style::To, ScriptLoopType::None, 0, shown, target, 1},
        {Style::Form, ScriptLoopType::None, 0, form, shown,
         1},  // back to the colour shown, not the captured one
        {Style::FormTo, ScriptLoopType::None, 0, form, target, 1},
        {Style::Addition, ScriptLoopType::Loop, 0, shown, target, 1},  // never loops
        {Style::To, ScriptLoopType::None, 2, shown, shown, 1},
        {Style::FormTo, ScriptLoopType::PingPong, 0, form, form, 0},
        {Style::Shake, ScriptLoopType::None, 0, shown, shown, 0},
    };
    for (const auto& c : cases) {
        events = 0;
        Tool_Tween& tween = Idle([&](Tool_Tween& t) {
            t.ColorSetMode.PingPongCount = c.pingPong;
            t.ColorSetMode.CompleteEvent = true;
        });
        tween.ColorValueSet(shown);
        tween.Color2End = true;
        tween.ColorSet(c.mode, target, form, 0.2f, c.loop, LinearEase);
        const std::string what = std::to_string(static_cast<int>(c.mode));
        EXPECT_FALSE(tween.Color2End);
        EXPECT_EQ(tween.GetColorValue(), shown) << what;  // nothing written before the tween
        // One frame of a linear 0.2 s run covers 1/12 of the way, at most 0.083 in a channel here,
        // which fits the tolerance of 0.1 below. An out-expo leg would already have covered about
        // 0.44 of its way.
        StepFrame();
        if (c.pingPong == 0)  // legs of a ping-pong ease out-expo
            ExpectNear(tween.GetColorValue(), c.atStart, 0.1f, what);
        // With the frame above this makes 24 frames, 0.4 s: exactly two legs, so the ping-pong
        // rows are back where they began.
        StepFrames(2 * FramesPerStep - 1);
        ExpectNear(tween.GetColorValue(), c.atEnd, 1e-3f, what);
        EXPECT_EQ(events, c.completions) << what;
        Retire(tween);
    }
}

}  // namespace

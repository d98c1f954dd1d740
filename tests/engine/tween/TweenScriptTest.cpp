/*
 * Tests the table-driven tween requests, where a hashtable of string keys names the target value,
 * time, ease and callbacks. Make builds an object carrying a MessageLog, the request sends its
 * callbacks to that object as messages, and the log keeps them in order for the checks. Frames
 * last 0.25 s, so a one-second request is halfway after two frames and done after four. Many tests
 * step further than that, to catch a callback that runs twice or a value that moves after its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "engine/base/Time.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectDestroyer.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessFixture.h"
#include "engine/tween/Easing.h"
#include "engine/tween/ScriptEase.h"
#include "engine/tween/TweenScript.h"

using namespace engine;

namespace {

// Records every message sent to its object.
class MessageLog : public Behaviour {
public:
    // The handler captures the name by value because it outlives this call. Each message adds one
    // entry to both vectors, so calls[i] and arguments[i] belong together and both must be cleared
    // at once.
    void Listen(const std::string& method) {
        RegisterMessage(method, [this, method](const std::any& argument) {
            calls.push_back(method);
            arguments.push_back(argument);
        });
    }
    int CountOf(const std::string& method) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), method));
    }
    std::vector<std::string> calls;
    std::vector<std::any> arguments;
};

void ExpectScriptNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TweenScriptTest : public HeadlessFixture {
protected:
    TweenScriptTest() : HeadlessFixture(0.25) {}
    void SetUp() override {
        HeadlessFixture::SetUp();
        GetEngine().SetMaxDeltaTime(1.0);
        // The registry is shared by all tests and one of them plugs in a curve, so it is reset on
        // both sides of each test.
        ScriptEase::ResetRegistry();
    }
    void TearDown() override {
        ScriptEase::ResetRegistry();
        HeadlessFixture::TearDown();
    }
    // Returns the object and leaves its log in log_. The next Make overwrites that pointer, so a
    // test with several objects must take its reference to a log before making another.
    GameObject& Make(const char* name) {
        GameObject& object = GameObject::Create(name);
        log_ = &object.AddComponent<MessageLog>();
        for (const char* method : {"Done", "Started", "Step", "Other"})
            log_->Listen(method);
        return object;
    }
    // The log of the object made last; null until the first Make.
    MessageLog* log_ = nullptr;
};

}  // namespace

TEST_F(TweenScriptTest, OnCompleteRunsOnceWithItsParams) {
    GameObject& object = Make("Mover");
    MessageLog& log = *log_;
    // The ease may be given as a constant, as here, or as a name or a plain number, as in other
    // tests. The 7 travels in a std::any and comes back as the argument of Done.
    TweenScript::MoveTo(object, {{"position", Vector3{4, 0, 0}},
                                 {"time", 1.0f},
                                 {"easetype", ScriptEase::Linear},
                                 {"onstart", "Started"},
                                 {"oncomplete", "Done"},
                                 {"oncompleteparams", 7}});
    StepFrames(2);
    ExpectScriptNear(object.GetTransform().Position(), {2, 0, 0});
    // Eight frames in total, twice the request's time, so a second Done would show in the log.
    StepFrames(6);
    ExpectScriptNear(object.GetTransform().Position(), {4, 0, 0});
    EXPECT_EQ(log.calls, (std::vector<std::string>{"Started", "Done"}));
    EXPECT_EQ(std::any_cast<int>(log.arguments.back()), 7);
}

TEST_F(TweenScriptTest, LoopingRequestsNeverComplete) {
    const char* loopTypes[] = {"loop", "pingPong"};
    for (const char* loopType : loopTypes) {
        GameObject& object = Make(loopType);
        MessageLog& log = *log_;
        // The first object keeps looping while the second one runs; both requests stay counted on
        // their own object.
        TweenScript::ScaleTo(object, {{"scale", Vector3{2, 2, 2}},
                                      {"time", 0.5f},
                                      {"easetype", "linear"},
                                      {"looptype", loopType},
                                      {"oncomplete", "Done"}});
        StepFrames(40);
        EXPECT_EQ(log.CountOf("Done"), 0) << loopType;
        EXPECT_EQ(TweenScript::Count(object), 1);
    }
    // Ping-pong comes back: 40 frames of 0.25 s over 0.5 s legs end on a leg boundary at the start.
    EXPECT_NEAR(GameObject::Find("pingPong")->GetTransform().LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(TweenScriptTest, NamedStopLeavesOtherRequests) {
    GameObject& object = Make("Named");
    MessageLog& log = *log_;
    // Kept in a variable because the same table is passed a second time further down.
    Hashtable move{{"name", "Move"}, {"amount", Vector3{4, 0, 0}}, {"time", 1.0f}, {"oncomplete", "Done"}};
    TweenScript::MoveAdd(object, move);
    // ScaleBy multiplies: the scale (1, 1, 1) times (2, 3, 1) ends at (2, 3, 1).
    TweenScript::ScaleBy(
        object, {{"name", "Scale"}, {"amount", Vector3{2, 3, 1}}, {"time", 1.0f}, {"oncomplete", "Other"}});
    StepFrame();
    EXPECT_EQ(TweenScript::Stop(object, "Move"), 1);
    Vector3 stoppedAt = object.GetTransform().Position();
    StepFrames(4);
    // Compared exactly, without tolerance: a stopped move may not write the position even once
    // more.
    EXPECT_EQ(object.GetTransform().Position(), stoppedAt);
    ExpectScriptNear(object.GetTransform().LocalScale(), {2, 3, 1});
    EXPECT_EQ(log.calls, (std::vector<std::string>{"Other"}));

    TweenScript::MoveAdd(object, move);
    TweenScript::ValueTo(object, {{"from", 0.0f}, {"to", 1.0f}, {"onupdate", "Step"}});
    // Without a name, Stop ends every request of the object and returns how many there were. No
    // frame has run since the two were made, so neither Step nor Done may ever arrive.
    EXPECT_EQ(TweenScript::Stop(object), 2);
    StepFrames(5);
    EXPECT_EQ(log.CountOf("Done"), 0);
    EXPECT_EQ(log.CountOf("Step"), 0);
}

TEST_F(TweenScriptTest, ValueRequestHandsEachStepToOnUpdate) {
    GameObject& object = Make("Fader");
    MessageLog& log = *log_;
    TweenScript::ValueTo(object, {{"from", Color{1, 0, 0, 0}},
                                  {"to", Color{0, 0, 1, 1}},
                                  {"time", 1.0f},
                                  {"easetype", 21},
                                  {"onupdate", "Step"},
                                  {"oncomplete", "Done"}});
    StepFrames(4);
    // An ASSERT, because the lines below index into the arguments and would read past the end if
    // steps were missing.
    ASSERT_EQ(log.CountOf("Step"), 4);
    // Index 1 is the second step, at 0.5 s. Red and alpha run in opposite directions, 1 to 0 and 0
    // to 1, and meet at 0.5.
    Color half = std::any_cast<Color>(log.arguments[1]);
    EXPECT_FLOAT_EQ(half.r, 0.5f);
    EXPECT_FLOAT_EQ(half.a, 0.5f);
    EXPECT_EQ(std::any_cast<Color>(log.arguments[3]), (Color{0, 0, 1, 1}));
    // The last step is delivered before the completion, so a listener has the final value when
    // Done arrives.
    EXPECT_EQ(log.calls.back(), "Done");
}

TEST_F(TweenScriptTest, DefaultEaseIsOutExpoAndClickSlotsArePluggable) {
    GameObject& plain = Make("Plain");
    GameObject& clicked = Make("Clicked");
    ScriptEase::Register(ScriptEase::Click2, [](float start, float end, float value) {
        // At exactly 0.5 the curve still gives the start, so the object stands at 0 after two
        // frames and jumps to 10 on the third, at 0.75.
        return value <= 0.5f ? start : end;  // a step
    });
    TweenScript::MoveTo(plain, {{"x", 10.0f}, {"time", 1.0f}});
    TweenScript::MoveTo(clicked, {{"x", 10.0f}, {"time", 1.0f}, {"easetype", "easeClick2"}});
    StepFrames(2);
    // No easetype was given, so the expected value is taken from the engine's own OutExpo curve at
    // half time.
    EXPECT_NEAR(plain.GetTransform().Position().x, 10.0f * Easing::Evaluate(Ease::OutExpo, 0.5f), 1e-4f);
    EXPECT_EQ(clicked.GetTransform().Position().x, 0.0f);
    StepFrame();
    EXPECT_EQ(clicked.GetTransform().Position().x, 10.0f);
    // Names are matched without regard to case.
    EXPECT_EQ(ScriptEase::FromName("EASEINOUTSINE"), ScriptEase::InOutSine);
    // Not every number can take a curve; Register answers false when it refuses one.
    EXPECT_FALSE(ScriptEase::Register(36, [](float, float, float) { return 0.0f; }));
}

TEST_F(TweenScriptTest, KindsFromAddByAndLocalRotation) {
    GameObject& from = Make("From");
    from.GetTransform().SetPosition({1, 1, 0});
    // MoveFrom swaps the roles: the given position is the start, and the place where the object
    // stood, (1, 1, 0), is the end. With the delay it needs 1.5 s, six frames, which the two
    // StepFrames calls below add up to.
    TweenScript::MoveFrom(
        from, {{"position", Vector3{5, 1, 0}}, {"time", 1.0f}, {"easetype", 21}, {"delay", 0.5f}});
    ExpectScriptNear(from.GetTransform().Position(), {5, 1, 0});  // set at once, before its delay

    GameObject& grow = Make("Grow");
    grow.GetTransform().SetLocalScale({2, 2, 2});
    // ScaleAdd adds to the current scale, (2, 2, 2) + (1, 0, 0). It runs with the default ease, so
    // only its end is checked.
    TweenScript::ScaleAdd(grow, {{"amount", Vector3{1, 0, 0}}, {"time", 0.5f}});

    GameObject& turn = Make("Turn");
    // From 0 to 270 the short way is 90 degrees backwards; halfway is -45, read back as 315.
    TweenScript::RotateTo(
        turn, {{"rotation", Vector3{0, 0, 270}}, {"time", 1.0f}, {"easetype", 21}, {"islocal", true}});

    StepFrames(2);
    ExpectScriptNear(from.GetTransform().Position(), {5, 1, 0});           // still in its delay
    EXPECT_NEAR(turn.GetTransform().LocalEulerAngles().z, 315.0f, 1e-3f);  // the short way: -90 over 1 s
    StepFrames(4);
    ExpectScriptNear(from.GetTransform().Position(), {1, 1, 0});
    ExpectScriptNear(grow.GetTransform().LocalScale(), {3, 2, 2});
}

TEST_F(TweenScriptTest, IgnoreTimeScaleAndDestroyedObject) {
    GameObject& scaled = Make("Scaled");
    GameObject& real = Make("Real");
    GameObject& doomed = Make("Doomed");
    TweenScript::MoveTo(scaled, {{"x", 1.0f}, {"time", 1.0f}, {"easetype", 21}});
    TweenScript::MoveTo(real, {{"x", 1.0f}, {"time", 1.0f}, {"easetype", 21}, {"ignoretimescale", true}});
    bool called = false;
    // A callback can also be a callable taking the std::any argument instead of a method name.
    TweenScript::MoveTo(
        doomed, {{"x", 1.0f}, {"time", 1.0f}, {"oncomplete", [&](const std::any&) { called = true; }}});
    // At scale zero the game clock stands still: the plain request stays at 0 while the one
    // ignoring the scale covers 0.5 s of its second.
    Time::SetTimeScale(0.0f);
    StepFrames(2);
    EXPECT_EQ(scaled.GetTransform().Position().x, 0.0f);
    EXPECT_FLOAT_EQ(real.GetTransform().Position().x, 0.5f);
    Time::SetTimeScale(1.0f);
    ObjectDestroyer::DestroyImmediate(doomed);
    // Eight frames at normal speed are 2 s, enough for the doomed object's request to have
    // completed had it lived on.
    StepFrames(8);
    EXPECT_FALSE(called);
}

TEST_F(TweenScriptTest, CallbackTargetsAnotherObjectAndRotateByCountsTurns) {
    GameObject& listener = Make("Listener");
    // Taken before the next Make, which points log_ at the spinner's log.
    MessageLog& listenerLog = *log_;
    GameObject& spinner = Make("Spinner");
    MessageLog& spinnerLog = *log_;
    float lastZ = 0.0f;
    int wraps = 0;
    // RotateBy counts in whole turns, so an amount of 1 on z is 360 degrees: 90, 180, 270, then
    // back to 0.
    TweenScript::RotateBy(spinner, {{"amount", Vector3{0, 0, 1}},
                                    {"time", 1.0f},
                                    {"easetype", "linear"},
                                    {"onupdate",
                                     [&](const std::any&) {
                                         float z = spinner.GetTransform().LocalEulerAngles().z;
                                         // A smaller angle than last time means the spinner passed
                                         // 360. Only the fourth step, from 270 to 0, does so.
                                         wraps += z < lastZ ? 1 : 0;
                                         lastZ = z;
                                     }},
                                    {"oncomplete", "Done"},
                                    {"oncompletetarget", listener}});
    StepFrames(3);
    EXPECT_NEAR(spinner.GetTransform().LocalEulerAngles().z, 270.0f, 1e-3f);
    StepFrames(2);
    EXPECT_EQ(wraps, 1);  // one whole turn
    EXPECT_EQ(listenerLog.calls, (std::vector<std::string>{"Done"}));
    // The spinner listens for Done as well, so its empty log proves that oncompletetarget replaces
    // the receiver rather than adding one.
    EXPECT_TRUE(spinnerLog.calls.empty());
}

TEST_F(TweenScriptTest, PathMoveEndsOnItsLastPointFacingAlongIt) {
    GameObject& walker = Make("Walker");
    // The path runs straight along +z from the origin, so half time falls on its first point and
    // facing along it means a forward of (0, 0, 1).
    TweenScript::MoveTo(walker, {{"path", std::vector<Vector3>{{0, 0, 2}, {0, 0, 4}}},
                                 {"time", 1.0f},
                                 {"easetype", 21},
                                 {"orienttopath", true}});
    StepFrames(2);
    ExpectScriptNear(walker.GetTransform().Position(), {0, 0, 2});
    ExpectScriptNear(walker.GetTransform().Forward(), {0, 0, 1});
    StepFrames(2);
    ExpectScriptNear(walker.GetTransform().Position(), {0, 0, 4});
}

TEST_F(TweenScriptTest, RequestsFromKeptStorageReadTheirOwnKeysAndValues) {
    TweenScript::Reserve(4);
    GameObject& object = Make("Fader");
    MessageLog& log = *log_;
    auto fade = [&](Color from, Color to, int params) {
        // The keys are spelled in mixed case on purpose of the check: they must be found just as
        // the lower-case ones are.
        TweenScript::ValueTo(object, {{"FROM", from},
                                      {"To", to},
                                      {"Time", 1.0f},
                                      {"easetype", 21},
                                      {"OnUpdate", "Step"},
                                      {"onComplete", "Done"},
                                      {"OnCompleteParams", params}});
    };
    fade(Color{1, 0, 0, 1}, Color{0, 0, 1, 1}, 3);
    StepFrames(5);
    ASSERT_EQ(log.calls.back(), "Done");
    EXPECT_EQ(std::any_cast<int>(log.arguments.back()), 3);
    // Emptied so that index 0 below is the second request's first step.
    log.calls.clear();
    log.arguments.clear();
    // The second request's values come in the storage the first one left.
    fade(Color{0, 1, 0, 1}, Color{1, 1, 1, 1}, 5);
    StepFrames(1);
    ASSERT_EQ(log.CountOf("Step"), 1);
    // One quarter of the way from green to white. Values left over from the first request, red to
    // blue, would give (0.75, 0, 0.25, 1) instead.
    EXPECT_EQ(std::any_cast<Color>(log.arguments[0]), (Color{0.25f, 1, 0.25f, 1}));
    StepFrames(4);
    EXPECT_EQ(std::any_cast<int>(log.arguments.back()), 5);
}

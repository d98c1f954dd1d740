/*
 * Steps a headless engine frame by frame and checks the order of phases, the number of fixed
 * steps, the cap on long frames, the ways a run ends, and the choice of backend and clipboard.
 * Tests set the length of a frame through SetFrameDelta, so results follow from frame counts and
 * not from real time. Hooks and a Recorder component append to one shared list, whose order is
 * then compared. Hooks are registered through static calls and known by id, so whoever adds one
 * also removes it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/Platform.h"
#include "engine/base/Time.h"
#include "engine/core/BackendFactory.h"
#include "engine/core/Clipboard.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/testing/HeadlessFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing_support::Recorder;

// Adds a hook per phase that notes its name, and removes them again.
class PhaseHooks {
public:
    // The index serves as both the position in names and the FramePhase value, so the names must
    // stay in the enum's order and match its count. The hooks keep a reference to calls, which has
    // to outlive this object.
    explicit PhaseHooks(std::vector<std::string>& calls) {
        const char* names[] = {"Input",  "FixedStep",  "Update", "Tasks",
                               "Tweens", "LateUpdate", "Render", "EndOfFrame"};
        for (int phase = 0; phase < FramePhaseCount; ++phase) {
            std::string name = std::string("hook.") + names[phase];
            // The name is captured by value because the local string ends with each pass of the
            // loop.
            ids_.push_back(
                FrameHooks::Add(static_cast<FramePhase>(phase), [&calls, name] { calls.push_back(name); }));
        }
    }
    ~PhaseHooks() {
        for (int id : ids_)
            FrameHooks::Remove(id);
    }

private:
    std::vector<int> ids_;
};

class FrameLoop : public HeadlessFixture {
protected:
    std::vector<std::string> calls;
};

TEST_F(FrameLoop, PhasesAndBehaviourCallsRunInFrameOrder) {
    SetFrameDelta(0.02);
    GameObject::Create("Thing").AddComponent<Recorder>(calls, "r", true);
    PhaseHooks hooks(calls);
    MainThread::Post([this] { calls.push_back("posted"); });
    // Drops whatever the set-up recorded, so the list covers the stepped frame alone.
    calls.clear();
    StepFrame();
    // Posted work runs ahead of the Input phase. The delta fills a whole fixed step, yet
    // r.FixedUpdate is absent: the component starts after the FixedStep phase, and gets its first
    // fixed update in the next frame.
    EXPECT_THAT(calls, ElementsAre("posted", "hook.Input", "hook.FixedStep", "r.Start", "r.Update",
                                   "hook.Update", "hook.Tasks", "hook.Tweens", "r.LateUpdate",
                                   "hook.LateUpdate", "hook.Render", "hook.EndOfFrame"));
    calls.clear();
    StepFrame();
    EXPECT_THAT(calls, ElementsAre("hook.Input", "r.FixedUpdate", "hook.FixedStep", "r.Update", "hook.Update",
                                   "hook.Tasks", "hook.Tweens", "r.LateUpdate", "hook.LateUpdate",
                                   "hook.Render", "hook.EndOfFrame"));
    EXPECT_EQ(Backend().PresentCount(), 2);
}

// One row of input and the total of fixed steps expected after all its frames, not per frame.
struct FixedStepCase {
    double frameDelta;
    int frames;
    float timeScale;
    long long expectedSteps;
};

class FixedSteps : public HeadlessFixture, public ::testing::WithParamInterface<FixedStepCase> {};

// With a fixed interval of 0.02 s, 60 frames of 1/60 s make 1 s and so 50 steps. A single such
// frame is shorter than a step, so the remainder has to carry over from frame to frame. In the
// last row each 1 s frame counts as 0.1 s, and 0.3 / 0.02 gives 15.
TEST_P(FixedSteps, OneStepPerFixedIntervalOfScaledTime) {
    const FixedStepCase& c = GetParam();
    SetFrameDelta(c.frameDelta);
    Time::SetTimeScale(c.timeScale);
    StepFrames(c.frames);
    EXPECT_EQ(GetEngine().FixedStepsRun(), c.expectedSteps);
}

INSTANTIATE_TEST_SUITE_P(ElapsedTime, FixedSteps,
                         ::testing::Values(FixedStepCase{1.0 / 60.0, 60, 1.0f, 50},  // 1 s at 60 fps
                                           FixedStepCase{0.02, 10, 1.0f, 10},        // exactly one per frame
                                           FixedStepCase{0.05, 4, 1.0f, 10},         // several per frame
                                           FixedStepCase{1.0 / 60.0, 60, 0.5f, 25},  // half speed
                                           FixedStepCase{1.0 / 60.0, 30, 0.0f, 0},   // paused time
                                           FixedStepCase{1.0, 3, 1.0f, 15}));        // stalls capped at 0.1 s

TEST_F(FrameLoop, LongFramesAreCappedForTime) {
    SetFrameDelta(2.0);
    StepFrame();
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.1f);
    // The long frame is shortened, not split into several.
    EXPECT_EQ(Time::FrameCount(), 1);
}

TEST_F(FrameLoop, RunStopsOnQuitRequestsAndAfterTheFrameLimit) {
    EXPECT_EQ(GetEngine().Run(5), 5);
    int frames = 0;
    int id = FrameHooks::Add(FramePhase::Update, [&frames] {
        if (++frames == 3)
            Platform::Quit();
    });
    // Run returns the number of frames completed. The quit comes during the third frame, which
    // still counts.
    EXPECT_EQ(GetEngine().Run(100), 3);
    FrameHooks::Remove(id);
    // Clears the platform's request so that the 0 below is owed to the backend's request alone;
    // one that is pending at the start lets no frame run.
    Platform::ClearQuit();
    Backend().RequestQuit();
    EXPECT_EQ(GetEngine().Run(100), 0);
}

// A quit the guard holds is heard and the loop runs on, the window's request cleared; the loop ends at
// the first request the guard lets through.
TEST_F(FrameLoop, AQuitTheGuardHoldsRunsOnUntilItLetsOneThrough) {
    int asked = 0;
    bool letThrough = false;
    GetEngine().SetQuitGuard([&] {
        ++asked;
        return letThrough;
    });
    Backend().RequestQuit();
    EXPECT_EQ(GetEngine().Run(5), 5) << "held: the frames run on";
    EXPECT_EQ(asked, 1) << "a request is asked about once";
    EXPECT_FALSE(Backend().QuitRequested());
    int frames = 0;
    int id = FrameHooks::Add(FramePhase::Update, [&frames] {
        if (++frames == 2)
            Platform::Quit();
    });
    letThrough = true;
    // The guard now agrees, so the quit made in the second frame ends the run there and raises
    // asked from 1 to 2.
    EXPECT_EQ(GetEngine().Run(100), 2);
    EXPECT_EQ(asked, 2);
    FrameHooks::Remove(id);
    Platform::ClearQuit();
    // The guard refers to this test's locals, so it is taken off before they go out of scope.
    GetEngine().SetQuitGuard(nullptr);
}

TEST_F(FrameLoop, StepHelpersAdvanceByWholeFrames) {
    StepSeconds(0.5);
    // This test sets no frame length: 30 frames for 0.5 s means the default is 1/60 s.
    EXPECT_EQ(Time::FrameCount(), 30);
    int counter = 0;
    int id = FrameHooks::Add(FramePhase::Update, [&counter] { ++counter; });
    // The condition is checked often enough that stepping stops right at 4, with no extra frame;
    // the next call gives up and returns false, as its condition can't hold.
    EXPECT_TRUE(StepUntil([&] { return counter == 4; }));
    EXPECT_EQ(counter, 4);
    EXPECT_FALSE(StepUntil([] { return false; }, 3));
    FrameHooks::Remove(id);
}

// Behaves like the headless backend except that starting fails, which leads Init down its refusal
// path.
class RefusingBackend : public HeadlessBackend {
public:
    bool Start() override { return false; }
};

TEST_F(FrameLoop, OnlyOneEngineRunsAndABackendThatCannotStartIsRefused) {
    Engine second;
    EXPECT_FALSE(second.Init(std::make_unique<HeadlessBackend>()));
    EXPECT_FALSE(second.Running());
    EXPECT_EQ(Engine::Current(), &GetEngine());

    // The running engine has to go first, or the second Init would be refused for that reason and
    // not for its backend.
    GetEngine().Shutdown();
    EXPECT_FALSE(second.Init(std::make_unique<RefusingBackend>()));
    // Two refusals leave one error in total; the failed start shows up as a warning.
    EXPECT_EQ(Log().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(Log().Contains(LogLevel::Warning, "the backend did not start"));
}

TEST_F(FrameLoop, BackendFactoryKnowsHeadlessAndRegisteredBackends) {
    EXPECT_TRUE(BackendFactory::Has("headless"));
    ASSERT_NE(BackendFactory::Create("headless"), nullptr);
    EXPECT_EQ(BackendFactory::Create("no-such-backend"), nullptr);
    // The unusual delta of 0.5 marks this maker's product, so reading it back proves that Create
    // ran the registered function.
    BackendFactory::Register("test-window", [] { return std::make_unique<HeadlessBackend>(0.5); });
    auto made = BackendFactory::Create("test-window");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->NextFrameDelta(), 0.5);
}

// Without a window the clipboard is the engine's own; a backend's replaces it; with no engine nothing is
// copied.
TEST_F(FrameLoop, TheClipboardHoldsWhatWasCopiedUnlessTheDeviceRefuses) {
    EXPECT_EQ(Clipboard::Text(), "");
    EXPECT_TRUE(Clipboard::SetText("user-7"));
    EXPECT_EQ(Clipboard::Text(), "user-7");
    // The device is a pair, a setter that refuses and a getter. SetText passes on the refusal, and
    // the refused text does not reach the engine's own clipboard, which still holds "user-7" once
    // the device is removed.
    Clipboard::InstallDevice(
        {[](const std::string&) { return false; }, [] { return std::string("theirs"); }});
    EXPECT_FALSE(Clipboard::SetText("user-8"));
    EXPECT_EQ(Clipboard::Text(), "theirs");
    Clipboard::RemoveDevice();
    EXPECT_EQ(Clipboard::Text(), "user-7") << "the engine's own again";
}

// A plain TEST without the headless fixture, so that no engine is running.
TEST(ClipboardWithoutEngine, CopiesNothing) {
    LogCapture log;
    EXPECT_FALSE(Clipboard::SetText("user-7"));
    EXPECT_EQ(Clipboard::Text(), "");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no engine runs"));
}

}  // namespace
}  // namespace engine

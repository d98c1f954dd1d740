/*
 * Checks in which frame a coroutine resumes after awaiting a frame, a delay or a condition. The
 * fixture's stepper runs frames one by one, and the task bodies note the frame count when they go
 * on. Where a task is started matters: from a hook it begins during a frame, while a direct call
 * puts it between two frames, and the expected numbers differ accordingly. Hooks capture locals by
 * reference, so they are removed before the test returns.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/FrameHooks.h"
#include "engine/base/Time.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Task.h"
#include "tests/engine/tasks/FrameStepper.h"

namespace engine {
namespace {

using testing_support::TasksFixture;

class AwaitablesTest : public TasksFixture {
protected:
    // Steps frames until the task finishes; the number of frames it took, or nullopt.
    std::optional<int> FramesUntilDone(const Task<void>& task, int limit = 40) {
        // The first check comes after a step, so the lowest answer is 1, even for a task that was
        // done before the call.
        for (int frame = 1; frame <= limit; ++frame) {
            frames_.Step();
            if (task.IsCompleted())
                return frame;
        }
        return std::nullopt;
    }
};

// Starts a task from inside the given phase of the next frame; records the frame it resumed in.
struct StartInPhaseCase {
    FramePhase phase;
    int64_t expectedResumeFrame;
};

class NextFrameStartPhaseTest : public AwaitablesTest,
                                public ::testing::WithParamInterface<StartInPhaseCase> {};

TEST_P(NextFrameStartPhaseTest, ResumesInTheTasksPhaseOfTheFollowingFrame) {
    // -1 marks a point the body has not reached; frame counts here start at 1.
    int64_t startFrame = -1;
    int64_t resumeFrame = -1;
    Task<void> task;
    // The coroutine reaches its captures through this lambda object, so the lambda has to outlive
    // the suspended task. Calling a temporary lambda instead would leave them dangling after the
    // first suspension.
    auto body = [&]() -> Task<void> {
        startFrame = Time::FrameCount();
        co_await NextFrame();
        resumeFrame = Time::FrameCount();
    };
    int hook = FrameHooks::Add(GetParam().phase, [&] {
        // The hook runs in each of the three frames; a default task is not valid, so the body
        // starts in the first one alone.
        if (!task.Valid())
            task = body();
    });
    frames_.Step(3);
    FrameHooks::Remove(hook);
    EXPECT_EQ(startFrame, 1);
    EXPECT_EQ(resumeFrame, GetParam().expectedResumeFrame);
}

// The answer is 2 for all three phases: a task started late in frame 1 neither resumes within that
// frame nor waits for frame 3.
INSTANTIATE_TEST_SUITE_P(Phases, NextFrameStartPhaseTest,
                         ::testing::Values(StartInPhaseCase{FramePhase::Update, 2},
                                           StartInPhaseCase{FramePhase::LateUpdate, 2},
                                           StartInPhaseCase{FramePhase::EndOfFrame, 2}));

TEST_F(AwaitablesTest, NextFrameAwaitedBetweenFramesResumesInTheNextStep) {
    // Frames 1 and 2 are over when the task starts, so the next step is frame 3.
    frames_.Step(2);
    int64_t resumeFrame = -1;
    auto body = [&]() -> Task<void> {
        co_await NextFrame();
        resumeFrame = Time::FrameCount();
    };
    Task<void> task = body();
    frames_.Step();
    EXPECT_EQ(resumeFrame, 3);
}

TEST_F(AwaitablesTest, EndOfFrameResumesAfterRenderingOfTheSameFrame) {
    std::vector<std::string> events;
    int render = FrameHooks::Add(FramePhase::Render,
                                 [&] { events.push_back("render " + std::to_string(Time::FrameCount())); });
    Task<void> task;
    auto body = [&]() -> Task<void> {
        co_await EndOfFrame();
        events.push_back("end " + std::to_string(Time::FrameCount()));
        // Awaited while the end of frame 1 is being handled. It must wait for the end of frame 2
        // and not be served again in the same pass.
        co_await EndOfFrame();
        events.push_back("end " + std::to_string(Time::FrameCount()));
    };
    int update = FrameHooks::Add(FramePhase::Update, [&] {
        if (!task.Valid())
            task = body();
    });
    frames_.Step(2);
    FrameHooks::Remove(render);
    FrameHooks::Remove(update);
    EXPECT_EQ(events, (std::vector<std::string>{"render 1", "end 1", "render 2", "end 2"}));
}

// Durations are in milliseconds, while delta is the length of a frame in seconds.
struct DelayCase {
    const char* name;
    double milliseconds;
    DelayKind clock;
    float timeScale;
    double delta;
    std::optional<int> expectedFrames;  // nullopt: still waiting after many frames
};

class DelayTest : public AwaitablesTest, public ::testing::WithParamInterface<DelayCase> {};

// The wait ends once the summed frame time reaches the duration. With 0.125 s per frame, 500 ms
// take 4 frames; at half speed a frame counts 0.0625 s, which makes 8.
TEST_P(DelayTest, FinishesAfterTheGivenFrameTime) {
    const DelayCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    frames_.SetDelta(c.delta);
    auto body = [&]() -> Task<void> { co_await Delay(c.milliseconds, c.clock); };
    Task<void> task = body();
    EXPECT_EQ(FramesUntilDone(task), c.expectedFrames);
}

// In the last case thirty frames of 1/60 s make 0.5 s only up to rounding. The sum may fall a hair
// short, and that must not cost a 31st frame.
INSTANTIATE_TEST_SUITE_P(
    Clocks, DelayTest,
    // Awaited between frames, so the first step's time already counts.
    ::testing::Values(DelayCase{"ScaledCountsFrameTime", 500, DelayKind::Scaled, 1.0f, 0.125, 4},
                      DelayCase{"ScaledStandsStillAtScaleZero", 500, DelayKind::Scaled, 0.0f, 0.125,
                                std::nullopt},
                      DelayCase{"RealtimeRunsAtScaleZero", 500, DelayKind::Realtime, 0.0f, 0.125, 4},
                      DelayCase{"ScaledAtHalfSpeedTakesTwiceAsLong", 500, DelayKind::Scaled, 0.5f, 0.125, 8},
                      DelayCase{"RealtimeIgnoresTheScale", 500, DelayKind::Realtime, 4.0f, 0.125, 4},
                      DelayCase{"SixtiethsAddUpToTheDuration", 500, DelayKind::Scaled, 1.0f, 1.0 / 60.0, 30}),
    [](const ::testing::TestParamInfo<DelayCase>& info) { return info.param.name; });

TEST_F(AwaitablesTest, ZeroDelayFinishesInsideTheCall) {
    auto body = []() -> Task<void> { co_await Delay(0); };
    Task<void> task = body();
    // No frame is stepped, so the task can only have finished during the call itself.
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(AwaitablesTest, DelayStartsCountingInTheFrameAfterItWasAwaited) {
    // Awaited during a frame's update: that frame's time does not count.
    Task<void> task;
    int64_t resumeFrame = -1;
    auto body = [&]() -> Task<void> {
        co_await DelaySeconds(0.5);
        resumeFrame = Time::FrameCount();
    };
    int hook = FrameHooks::Add(FramePhase::Update, [&] {
        if (!task.Valid())
            task = body();
    });
    // More frames than needed, so a late resume would be recorded and not missed. Resuming in
    // frame 2 would mean that the time of frame 1 had been counted.
    frames_.Step(6);
    FrameHooks::Remove(hook);
    EXPECT_EQ(resumeFrame, 3);  // started in frame 1; frames 2 and 3 give 0.5 s
}

struct FramesCase {
    int64_t frames;
    int64_t expectedResumeFrame;  // 0: finished inside the call
};

class DelayFramesTest : public AwaitablesTest, public ::testing::WithParamInterface<FramesCase> {};

// The task starts before frame 1, so waiting for 3 frames resumes in frame 3. Zero and negative
// counts do not suspend, and the body then still sees frame count 0.
TEST_P(DelayFramesTest, ResumesThatManyFramesLater) {
    int64_t resumeFrame = -1;
    auto body = [&]() -> Task<void> {
        co_await DelayFrames(GetParam().frames);
        resumeFrame = Time::FrameCount();
    };
    Task<void> task = body();
    frames_.Step(6);
    EXPECT_EQ(resumeFrame, GetParam().expectedResumeFrame);
}

INSTANTIATE_TEST_SUITE_P(Counts, DelayFramesTest,
                         ::testing::Values(FramesCase{0, 0}, FramesCase{1, 1}, FramesCase{3, 3},
                                           FramesCase{-2, 0}));

TEST_F(AwaitablesTest, WaitUntilResumesInTheFirstFrameThePredicateHolds) {
    bool ready = false;
    int checks = 0;
    int64_t resumeFrame = -1;
    auto body = [&]() -> Task<void> {
        co_await WaitUntil([&] {
            ++checks;
            return ready;
        });
        resumeFrame = Time::FrameCount();
    };
    Task<void> task = body();
    frames_.Step(3);
    EXPECT_EQ(resumeFrame, -1);
    EXPECT_EQ(checks, 4);  // once at the call, once per frame
    // Changed between two steps, so it is noticed by the check in frame 4, the fifth in all.
    ready = true;
    frames_.Step();
    EXPECT_EQ(resumeFrame, 4);
    frames_.Step(2);
    EXPECT_EQ(checks, 5);  // no checks after it finished
}

TEST_F(AwaitablesTest, WaitUntilOnATruePredicateDoesNotSuspend) {
    auto body = []() -> Task<void> { co_await WaitUntil([] { return true; }); };
    Task<void> task = body();
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(AwaitablesTest, AnExceptionOfTheWaitUntilPredicateReachesTheTask) {
    int calls = 0;
    auto body = [&]() -> Task<void> {
        co_await WaitUntil([&]() -> bool {
            // The first call happens at the await and the next two in frames 1 and 2. The throw
            // therefore comes from a frame step, after the task has been suspended.
            if (++calls == 3)
                throw std::runtime_error("predicate failed");
            return false;
        });
    };
    Task<void> task = body();
    frames_.Step(2);
    // The step itself returned normally: the exception went into the task, and Result throws it
    // again for the caller.
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
}

}  // namespace
}  // namespace engine

/*
 * Plays the frame loop for tests: a step sets the new time first, then runs the posted main-thread
 * actions, then the frame phases in numeric order. The fixture puts the shared engine state back
 * before and after a test.
 */
#include "tests/engine/tasks/FrameStepper.h"

#include "engine/base/FrameHooks.h"
#include "engine/base/MainThread.h"
#include "engine/base/Time.h"

namespace engine::testing_support {

void FrameStepper::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        realtime_ += delta_;
        Time::BeginFrame(delta_, realtime_);
        MainThread::RunPending();
        for (int phase = 0; phase < FramePhaseCount; ++phase)
            FrameHooks::Run(static_cast<FramePhase>(phase));
    }
}

void TasksFixture::SetUp() {
    // Reset hooks go first, so actions they post are drained by the RunPending call below.
    FrameHooks::RunResetHooks();
    MainThread::RunPending();
    Time::Reset();
    MainThread::BindToCurrentThread();
}

void TasksFixture::TearDown() {
    FrameHooks::RunResetHooks();
    MainThread::RunPending();
    Time::Reset();
}

}  // namespace engine::testing_support

/*
 * Runs tweens without an engine by setting the clock and running the Tweens phase by hand, with
 * hooks and time reset around each test.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/base/FrameHooks.h"
#include "engine/base/Time.h"

// Steps frames the way the frame loop does, for the tween phase only.
class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FrameHooks::RunResetHooks();
        engine::Time::Reset();
    }
    void TearDown() override {
        engine::FrameHooks::RunResetHooks();
        engine::Time::Reset();
    }
    void Step(double delta = 0.25) {
        // The running total ignores time scale and grows by the raw delta, 0.25 s unless given.
        realtime_ += delta;
        engine::Time::BeginFrame(delta, realtime_);
        engine::FrameHooks::Run(engine::FramePhase::Tweens);
    }
    void Steps(int count, double delta = 0.25) {
        for (int i = 0; i < count; ++i)
            Step(delta);
    }

private:
    double realtime_ = 0.0;
};

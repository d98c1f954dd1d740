#pragma once

#include <gtest/gtest.h>

namespace engine::testing_support {

// Does what the frame loop does for the task module: begins the frame's time, runs the posted
// main-thread actions and every frame phase in order.
class FrameStepper {
public:
    explicit FrameStepper(double deltaSeconds = 0.25) : delta_(deltaSeconds) {}
    void SetDelta(double deltaSeconds) { delta_ = deltaSeconds; }
    void Step(int frames = 1);

private:
    double delta_;
    double realtime_ = 0.0;
};

// Starts every test on a fresh engine state and drops what is left afterwards.
class TasksFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    FrameStepper frames_;
};

}  // namespace engine::testing_support

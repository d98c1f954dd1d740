#include <gtest/gtest.h>

#include "engine/sdl/FramePacer.h"

namespace engine {
namespace {

// A loop on a fake clock: each frame takes `work` seconds, then the pacer says how long to wait.
struct PacedLoop {
    FramePacer pacer;
    double now = 0.0;
    std::vector<double> starts;

    void Run(int frames, double work, int rate) {
        for (int i = 0; i < frames; ++i) {
            now += pacer.WaitBeforeFrame(now, rate);
            starts.push_back(now);
            now += work;
        }
    }
};

TEST(FramePacerTest, FramesStartOnePeriodApartWhateverTheWorkTook) {
    PacedLoop loop;
    loop.Run(100, 0.003, 60);
    for (size_t i = 1; i < loop.starts.size(); ++i)
        EXPECT_NEAR(loop.starts[i] - loop.starts[i - 1], 1.0 / 60.0, 1e-9) << "frame " << i;
}

TEST(FramePacerTest, DeadlinesDoNotDriftWhenWaitsOvershoot) {
    // Each wait is 1 ms too long (as sleeps are); the next wait is shorter, so frame k still starts
    // near k periods in.
    FramePacer pacer;
    double now = 0.0;
    for (int i = 0; i < 600; ++i) {
        double wait = pacer.WaitBeforeFrame(now, 100);
        now += (wait > 0.0 ? wait + 0.001 : 0.0) + 0.002;
    }
    EXPECT_NEAR(now, 600 * 0.01, 0.01);
}

TEST(FramePacerTest, SlowFramesAreNotFollowedByABurst) {
    PacedLoop loop;
    loop.Run(5, 0.001, 100);
    loop.Run(1, 0.5, 100);  // a long stall
    loop.Run(5, 0.001, 100);
    // The frame after the stall starts at once; the ones after it keep the period again.
    EXPECT_NEAR(loop.starts[6] - loop.starts[5], 0.5, 1e-9);
    for (size_t i = 7; i < loop.starts.size(); ++i)
        EXPECT_NEAR(loop.starts[i] - loop.starts[i - 1], 0.01, 1e-9) << "frame " << i;
}

TEST(FramePacerTest, NoTargetMeansNoWaitAndANewTargetStartsFresh) {
    FramePacer pacer;
    EXPECT_EQ(pacer.WaitBeforeFrame(0.0, 30), 0.0);
    EXPECT_NEAR(pacer.WaitBeforeFrame(0.001, 30), 1.0 / 30.0 - 0.001, 1e-12);
    EXPECT_EQ(pacer.WaitBeforeFrame(0.01, -1), 0.0);
    EXPECT_EQ(pacer.WaitBeforeFrame(0.011, 0), 0.0);
    // Back to a limit: the first frame goes at once, the next one a period later.
    EXPECT_EQ(pacer.WaitBeforeFrame(0.02, 50), 0.0);
    EXPECT_NEAR(pacer.WaitBeforeFrame(0.02, 50), 0.02, 1e-12);
    EXPECT_EQ(pacer.WaitBeforeFrame(0.021, 200), 0.0);
}

}  // namespace
}  // namespace engine

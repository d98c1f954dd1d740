/*
 * Raises real signals in the test process and checks that a living QuitSignals turns each into an
 * ordinary quit request. The handler just notes the number; a later frame passes it on to
 * Platform's quit flag, where a quit guard may still hold it. Signal handlers, the quit flag and
 * the static quit counter outlast a single test, so the set-up zeroes the counter, and the tests
 * that change the guard or the handlers put them back.
 */
#include "engine/run/QuitSignals.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <csignal>

#include "engine/base/Platform.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessFixture.h"

namespace {

using engine::QuitSignals;

class QuitRecorder : public engine::Behaviour {
public:
    static inline int quits = 0;

protected:
    void OnApplicationQuit() override { ++quits; }
};

void (*CurrentHandler(int signal))(int) {
    // With a null new action sigaction just reports the installed handler, so asking changes
    // nothing.
    struct sigaction current {};
    ::sigaction(signal, nullptr, &current);
    return current.sa_handler;
}

class QuitSignalsTest : public engine::HeadlessFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        QuitRecorder::quits = 0;
        engine::GameObject::Create("Recorder").AddComponent<QuitRecorder>();
    }
};

TEST_P(QuitSignalsTest, TheSignalEndsTheRunThroughTheNormalQuit) {
    const int signal = GetParam();
    // Must exist before the raise: under the default action SIGTERM or SIGINT would end the test
    // process itself.
    QuitSignals signals;
    StepFrame();
    ASSERT_EQ(std::raise(signal), 0);
    EXPECT_EQ(QuitSignals::Received(), signal);
    EXPECT_FALSE(engine::Platform::QuitRequested()) << "the handler only notes the signal";
    StepFrame();
    EXPECT_TRUE(engine::Platform::QuitRequested());
    EXPECT_TRUE(Log().Contains("Quit asked by signal " + std::to_string(signal)));
    EXPECT_EQ(GetEngine().Run(10), 0) << "the loop ends before another frame";
    EXPECT_EQ(QuitRecorder::quits, 0);
    GetEngine().Shutdown();
    EXPECT_EQ(QuitRecorder::quits, 1) << "the behaviours hear of the quit, as when the window closes";
}

// A quit held (the save at quit asks the player) hears the next signal as a new request.
TEST_P(QuitSignalsTest, EachSignalAsksToQuitAgain) {
    const int signal = GetParam();
    QuitSignals signals;
    int asked = 0;
    // Answers false on the first request and true on the second; false keeps the loop going, so
    // Run(3) does all 3 frames.
    GetEngine().SetQuitGuard([&asked] { return ++asked == 2; });
    ASSERT_EQ(std::raise(signal), 0);
    EXPECT_EQ(GetEngine().Run(3), 3) << "the first request is held";
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(std::raise(signal), 0);
    EXPECT_EQ(GetEngine().Run(10), 1) << "the second ends the loop after the frame that heard it";
    EXPECT_EQ(asked, 2);
    // The guard refers to a local of this test, so it must go before the test returns.
    GetEngine().SetQuitGuard(nullptr);
    engine::Platform::ClearQuit();
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignalsTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == SIGTERM ? std::string("Terminate")
                                                          : std::string("Interrupt");
                         });

void Ignore(int) {}

TEST(QuitSignalsHandlers, ThePreviousHandlersComeBack) {
    // One handler is a function and the other the default, so resetting both to SIG_DFL would not
    // pass for restoring them.
    std::signal(SIGTERM, &Ignore);
    std::signal(SIGINT, SIG_DFL);
    {
        QuitSignals signals;
        EXPECT_NE(CurrentHandler(SIGTERM), &Ignore);
        EXPECT_NE(CurrentHandler(SIGINT), SIG_DFL);
    }
    EXPECT_EQ(CurrentHandler(SIGTERM), &Ignore);
    EXPECT_EQ(CurrentHandler(SIGINT), SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

}  // namespace

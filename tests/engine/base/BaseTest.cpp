/*
 * Checks the engine's base services one at a time: seeded random numbers, events, quaternions,
 * opening of web addresses and work posted to the main thread. Random, Platform and MainThread are
 * reached through static calls, so a test sets the state it relies on, such as the seed, and the
 * URL test clears its opener at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/Platform.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"

using namespace engine;

TEST(Random, SameSeedRepeatsAndRangesHoldTheirBounds) {
    Random::InitState(1234);
    std::vector<float> first;
    for (int i = 0; i < 100; ++i) first.push_back(Random::Value());
    Random::InitState(1234);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(first[i], Random::Value());

    // The integer range leaves out its top, so 6 is the highest draw. With four possible values,
    // 10000 draws missing it by chance is practically impossible.
    bool sawTopMinusOne = false;
    for (int i = 0; i < 10000; ++i) {
        int v = Random::Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        sawTopMinusOne |= v == 6;
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawTopMinusOne);
    // An empty integer range yields its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(Event, ScopedConnectionAndOwnerLifetimeStopCallbacks) {
    Event<int> event;
    std::vector<int> seen;
    {
        ScopedConnection scoped = event.Connect([&](int v) { seen.push_back(v); });
        event.Invoke(1);
    }
    event.Invoke(2);

    auto owner = std::make_unique<Lifetime>();
    // Tied to the owner's lifetime: 3 arrives as 30, and once the owner is gone 4 is dropped
    // without an explicit disconnect.
    event.Connect([&](int v) { seen.push_back(v * 10); }, owner->Ref());
    event.Invoke(3);
    owner.reset();
    event.Invoke(4);
    EXPECT_EQ(seen, (std::vector<int>{1, 30}));
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST(Event, ListenerRemovedDuringInvokeIsNotCalledAgain) {
    Event<> event;
    int a = 0, b = 0;
    // Declared ahead of the first listener, which captures it by reference and disconnects it
    // before its turn comes, so the 100 is never added.
    Connection second;
    event.Connect([&] {
        ++a;
        second.Disconnect();
        event.Connect([&] { ++b; });  // added during the call: runs from the next call on
    });
    second = event.Connect([&] { b += 100; });
    event.Invoke();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    // Runs the ++b listener added by the first call, while the one added during this call waits; b
    // is therefore 1 and not 2.
    event.Invoke();
    EXPECT_EQ(b, 1);
}

TEST(Quaternion, EulerAnglesRoundTripAndNormalise) {
    struct Case {
        Vector3 in, out;
    };
    // Angles come back between 0 and 360, so -90 reads as 270, 450 as 90 and -30 as 330.
    for (Case c : {Case{{10, 20, 30}, {10, 20, 30}}, Case{{0, -90, 0}, {0, 270, 0}},
                   Case{{0, 0, 450}, {0, 0, 90}}, Case{{-30, 0, 0}, {330, 0, 0}}}) {
        Vector3 e = Quaternion::Euler(c.in).EulerAngles();
        EXPECT_NEAR(e.x, c.out.x, 1e-3f);
        EXPECT_NEAR(e.y, c.out.y, 1e-3f);
        EXPECT_NEAR(e.z, c.out.z, 1e-3f);
    }
    // Pins the direction of rotation: a quarter turn about y carries forward to +x, not -x.
    Vector3 v = Quaternion::Euler(0, 90, 0) * Vector3::Forward();
    EXPECT_NEAR(v.x, 1.0f, 1e-5f);
    EXPECT_NEAR(v.z, 0.0f, 1e-5f);
}

TEST(Platform, OpensOnlyHttpAndHttpsWithoutAShell) {
    // Static so that a lambda without captures can reach it; cleared because it keeps its contents
    // if the test repeats in one process.
    static std::vector<std::string> opened;
    opened.clear();
    Platform::SetUrlOpener([](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    LogCapture log;
    EXPECT_TRUE(Platform::OpenURL("https://example.org/page?a=1"));
    EXPECT_TRUE(Platform::OpenURL("HTTP://example.org"));
    EXPECT_FALSE(Platform::OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(Platform::OpenURL("javascript:alert(1)"));
    // An accepted scheme is not enough: this one is refused for the rest of its text, and the
    // opener sees just the first two addresses.
    EXPECT_FALSE(Platform::OpenURL("https://x.org/; rm -rf ~"));
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "OpenURL refused"));
    Platform::SetUrlOpener(nullptr);
}

TEST(MainThread, PostedFromAnotherThreadRunsOnTheNextDrain) {
    int value = 0;
    std::thread worker([&] { MainThread::Post([&] { value = 7; }); });
    worker.join();
    // The worker has already finished, so a zero here shows that posting merely queues the work.
    EXPECT_EQ(value, 0);
    EXPECT_EQ(MainThread::RunPending(), 1);
    EXPECT_EQ(value, 7);
}

/*
 * Tests the tween core on plain variables, stepping the Tweens phase by hand through TweenFixture.
 * A tween reads its start through a getter, writes through a setter and reports its life through
 * callbacks, which Probe counts. The handle returned by a tween controls that one tween, while the
 * Tweens functions act on all tweens sharing a target. Steps of 0.25 s give values that are exact
 * in floating point, which is why many checks use plain equality.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/base/Color.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Time.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenBlocks.h"

using namespace engine;

namespace {

// A value with call counters, tweened linearly from 0 to 10 over 1 s.
struct Probe {
    float value = 0.0f;
    int starts = 0;
    int updates = 0;
    int steps = 0;
    int completes = 0;
    int kills = 0;

    // Every callback captures this, so a Probe must stay at its address and outlive the tween's
    // last update. SetEase is needed for the round values expected by the tests, such as 2.5 after
    // one step.
    Tween Run(float end = 10.0f, float duration = 1.0f) {
        return Tween::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear)
            .OnStart([this] { ++starts; })
            .OnUpdate([this] { ++updates; })
            .OnStepComplete([this] { ++steps; })
            .OnComplete([this] { ++completes; })
            .OnKill([this] { ++kills; });
    }
};

}  // namespace

using TweenTest = TweenFixture;

TEST_F(TweenTest, ValueAtKnownTimesAndCallbacksOnce) {
    Probe probe;
    Tween tween = probe.Run();
    EXPECT_EQ(probe.value, 0.0f);  // nothing happens before the first update
    std::vector<float> seen;
    // Two steps more than the tween needs: the value has to rest at 10 and the counters must not
    // move again.
    for (int i = 0; i < 6; ++i) {
        Step();
        seen.push_back(probe.value);
    }
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 5.0f, 7.5f, 10.0f, 10.0f, 10.0f}));
    EXPECT_EQ(probe.starts, 1);
    EXPECT_EQ(probe.updates, 4);
    EXPECT_EQ(probe.steps, 1);
    EXPECT_EQ(probe.completes, 1);
    EXPECT_EQ(probe.kills, 1);
    EXPECT_FALSE(tween.IsActive());
    // A dead handle is harmless.
    tween.SetDelay(1.0f).Kill(true);
    tween.Restart();
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(tween.Elapsed(), 0.0f);
}

TEST_F(TweenTest, TypesDelayRelativeAndFrom) {
    int count = 0;
    Vector2 v2;
    Vector3 v3{1, 1, 1};
    Color color = Color::Black();
    // An int is tweened as a fraction and rounded on writing: 3 at half time is 1.5, written as 2.
    Tween::To([&] { return count; }, [&](int v) { count = v; }, 3, 1.0f).SetEase(Ease::Linear);
    Tween::To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{4, -4}, 1.0f).SetEase(Ease::Linear);
    // Relative adds the given vector to the start: (1, 1, 1) + (2, 0, 4) ends at (3, 1, 5) and
    // passes (2, 1, 3) halfway.
    Tween::To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3{2, 0, 4}, 1.0f)
        .SetEase(Ease::Linear)
        .SetRelative();
    Tween::To([&] { return color; }, [&](Color c) { color = c; }, Color::White(), 1.0f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f);
    Step();
    Step();
    EXPECT_EQ(count, 2);  // 1.5 rounds to 2
    EXPECT_EQ(v2, (Vector2{2, -2}));
    EXPECT_EQ(v3, (Vector3{2, 1, 3}));
    EXPECT_EQ(color, Color::Black());  // still in its delay
    // The third step reaches 0.75 s, which is 0.25 s past the delay, so the colour is a quarter of
    // the way to white.
    Step();
    EXPECT_EQ(color, (Color{0.25f, 0.25f, 0.25f, 1.0f}));
    Steps(4);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(v3, (Vector3{3, 1, 5}));
    EXPECT_EQ(color, Color::White());

    float from = 1.0f;
    // From makes 5 the start and the current value, 1, the end; a quarter of the way down is 4.
    Tween::To([&] { return from; }, [&](float v) { from = v; }, 5.0f, 1.0f).SetEase(Ease::Linear).From();
    EXPECT_EQ(from, 5.0f);  // set at once
    Step();
    EXPECT_EQ(from, 4.0f);
    Steps(3);
    EXPECT_EQ(from, 1.0f);
}

TEST_F(TweenTest, LoopTypes) {
    struct Case {
        LoopType type;
        std::vector<float> values;
    };
    // Two loops of 0.5 s take four steps; the fifth shows where the value rests. Yoyo spends its
    // second loop going back and rests at 0, while Incremental starts the second loop from 10 and
    // rests at 20.
    const Case cases[] = {
        {LoopType::Restart, {5, 10, 5, 10, 10}},
        {LoopType::Yoyo, {5, 10, 5, 0, 0}},
        {LoopType::Incremental, {5, 10, 15, 20, 20}},
    };
    for (const Case& c : cases) {
        Probe probe;
        probe.Run(10.0f, 0.5f).SetLoops(2, c.type);
        std::vector<float> seen;
        for (int i = 0; i < 5; ++i) {
            Step();
            seen.push_back(probe.value);
        }
        EXPECT_EQ(seen, c.values) << static_cast<int>(c.type);
        EXPECT_EQ(probe.steps, 2);
        EXPECT_EQ(probe.completes, 1);
    }
}

TEST_F(TweenTest, InfiniteLoopNeverCompletes) {
    Probe probe;
    Tween tween = probe.Run(10.0f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    // 41 steps are 10.25 s: 20 loops done, and the next one, a forward leg after an even count, is
    // halfway at 5.
    Steps(41);
    EXPECT_EQ(probe.value, 5.0f);
    EXPECT_EQ(probe.steps, 20);
    EXPECT_EQ(tween.CompletedLoops(), 20);
    // A tween with endless loops has no end to jump to, so neither Complete nor Kill(true) reports
    // a completion. The kill itself is still reported.
    tween.Complete();
    EXPECT_EQ(probe.completes, 0);
    tween.Kill(true);
    EXPECT_EQ(probe.completes, 0);
    EXPECT_EQ(probe.kills, 1);
}

TEST_F(TweenTest, KillWithAndWithoutCompletion) {
    Probe quiet;
    Probe finished;
    Tween a = quiet.Run();
    Tween b = finished.Run();
    Step();
    a.Kill();
    b.Kill(true);
    EXPECT_EQ(quiet.value, 2.5f);
    EXPECT_EQ(quiet.completes, 0);
    EXPECT_EQ(quiet.kills, 1);
    EXPECT_EQ(finished.value, 10.0f);
    EXPECT_EQ(finished.completes, 1);
    EXPECT_EQ(finished.kills, 1);
    // The handle's tween has already ended, so a second kill changes no counter.
    b.Kill(true);
    Steps(4);
    EXPECT_EQ(quiet.value, 2.5f);
    EXPECT_EQ(finished.completes, 1);
    // One update from the step and one from the jump to the end value in Kill(true).
    EXPECT_EQ(finished.updates, 2);
}

TEST_F(TweenTest, CompleteBeforeFirstUpdateStartsAndEnds) {
    Probe probe;
    Tween tween = probe.Run();
    // The start is not skipped: OnStart still runs once before the value jumps to its end.
    tween.Complete();
    EXPECT_EQ(probe.value, 10.0f);
    EXPECT_EQ(probe.starts, 1);
    EXPECT_EQ(probe.completes, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ScaledStandsStillAtTimeScaleZeroWhileUnscaledRuns) {
    Probe scaled;
    Probe unscaled;
    scaled.Run();
    // SetUpdate(true) puts the tween on unscaled time.
    unscaled.Run().SetUpdate(true);
    Time::SetTimeScale(0.0f);
    Steps(2);
    EXPECT_EQ(scaled.value, 0.0f);
    EXPECT_EQ(unscaled.value, 5.0f);
    Time::SetTimeScale(2.0f);
    // At scale 2 this step counts as 0.5 s for the scaled tween, 0 to 5, and as 0.25 s for the
    // other, 5 to 7.5.
    Step();
    EXPECT_EQ(scaled.value, 5.0f);
    EXPECT_EQ(unscaled.value, 7.5f);
}

TEST_F(TweenTest, PauseRestartAndPerTargetOperations) {
    int keyA = 0;
    int keyB = 0;
    Probe a1, a2, b;
    // A target is only an address used as a key; the int behind it is not read.
    a1.Run().SetTarget(&keyA);
    a2.Run().SetTarget(&keyA);
    Tween tb = b.Run(10.0f, 2.0f).SetTarget(&keyB);
    Step();
    EXPECT_EQ(Tweens::Pause(&keyA), 2);
    Step();
    EXPECT_EQ(a1.value, 2.5f);
    // The tween of the other key went on during the pause: 0.5 s of its 2 s is 2.5.
    EXPECT_EQ(b.value, 2.5f);
    EXPECT_TRUE(Tweens::IsTweening(&keyA));
    Tweens::Play(&keyA);
    Step();
    EXPECT_EQ(a2.value, 5.0f);

    EXPECT_EQ(Tweens::Kill(&keyA), 2);
    EXPECT_FALSE(Tweens::IsTweening(&keyA));
    EXPECT_EQ(Tweens::Count(&keyB), 1);
    EXPECT_EQ(a1.completes + a2.completes, 0);
    Step();
    EXPECT_EQ(a1.value, 5.0f);

    tb.Pause();
    EXPECT_FALSE(tb.IsPlaying());
    // Restart writes the start value at once and also ends the pause. OnStart does not run a
    // second time, as the count below shows.
    tb.Restart();
    EXPECT_EQ(b.value, 0.0f);
    EXPECT_TRUE(tb.IsPlaying());
    Step();
    EXPECT_EQ(b.value, 1.25f);
    EXPECT_EQ(b.starts, 1);
}

TEST_F(TweenTest, KillByIdLeavesOtherTweensOfTheTarget) {
    int key = 0;
    Probe moving, scaling;
    moving.Run().SetTarget(&key).SetId("Move");
    scaling.Run().SetTarget(&key).SetId("Scale");
    EXPECT_EQ(Tweens::KillById(&key, "Move"), 1);
    Step();
    EXPECT_EQ(moving.value, 0.0f);
    EXPECT_EQ(scaling.value, 2.5f);
}

TEST_F(TweenTest, DeadTargetStopsSilently) {
    auto owner = std::make_unique<Lifetime>();
    Probe probe;
    Tween tween = probe.Run().SetTarget(owner->Ref());
    Step();
    // Once the owner is gone the tween ends without a last write and, unlike with Kill, without
    // calling OnKill.
    owner.reset();
    Steps(4);
    EXPECT_EQ(probe.value, 2.5f);
    EXPECT_EQ(probe.updates, 1);
    EXPECT_EQ(probe.completes, 0);
    EXPECT_EQ(probe.kills, 0);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillingAndStartingFromInsideCallbacksIsSafe) {
    Probe late;
    Probe other;
    Tween otherTween;
    int selfUpdates = 0;
    float self = 0.0f;
    // Declared before the tween is assigned, because the callback holds a reference to the handle
    // and kills the tween through it.
    Tween selfTween;
    selfTween = Tween::To([&] { return self; }, [&](float v) { self = v; }, 1.0f, 1.0f).OnUpdate([&] {
        ++selfUpdates;
        selfTween.Kill();
        otherTween.Kill();
        late.Run();
    });
    otherTween = other.Run();
    bool wiped = false;
    Probe wiper;
    // Lasts a single step, and was made after the other two, so its KillAll runs once they have
    // had their turn.
    wiper.Run(1.0f, 0.25f).OnComplete([&] {
        wiped = true;
        Tweens::KillAll();
    });

    Step();
    EXPECT_EQ(selfUpdates, 1);
    EXPECT_EQ(other.updates, 0);  // killed before its turn in the same update
    EXPECT_EQ(other.kills, 1);
    EXPECT_TRUE(wiped);
    EXPECT_EQ(late.kills, 1);  // made during the update, killed by KillAll before it ran
    EXPECT_EQ(late.updates, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    Steps(5);
    EXPECT_EQ(selfUpdates, 1);
    EXPECT_EQ(late.updates, 0);
}

TEST_F(TweenTest, NumberCountUpAndCustomEase) {
    std::vector<int> counted;
    // Count hands each value to the callback and needs no getter.
    Tween::Count(0, 100, 1.0f, [&](int v) { counted.push_back(v); }).SetEase(Ease::Linear);
    float custom = 0.0f;
    Tween::To([&] { return custom; }, [&](float v) { custom = v; }, 8.0f, 1.0f).SetEase([](float t) {
        return t * t * t;
    });
    float curved = 0.0f;
    Tween::To([&] { return curved; }, [&](float v) { curved = v; }, 2.0f, 1.0f)
        .SetEase(AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.5f));
    Steps(2);
    EXPECT_EQ(counted, (std::vector<int>{25, 50}));
    // The ease cubes the progress: 0.5 becomes 0.125, and 8 times that is 1.
    EXPECT_EQ(custom, 1.0f);
    // The curve rises to only 0.5 at full time, so half time gives 0.25 of the way to 2.
    EXPECT_EQ(curved, 0.5f);
    Steps(2);
    EXPECT_EQ(counted.back(), 100);
}

TEST_F(TweenTest, ShakeAndPunchStayInBoundsAndReturn) {
    Vector3 shaken{1, 2, 3};
    Vector3 punched{0, 0, 0};
    float largest = 0.0f;
    bool moved = false;
    Tween::Shake([&] { return shaken; }, [&](Vector3 v) { shaken = v; }, 1.0f, Vector3{2, 2, 0}, 20)
        .OnUpdate([&] {
            Vector3 offset = shaken - Vector3{1, 2, 3};
            // A strength of 0 on z must keep that axis still at every update, so the check sits
            // inside the callback.
            EXPECT_EQ(offset.z, 0.0f);
            largest = std::max(largest, std::max(std::fabs(offset.x), std::fabs(offset.y)));
            moved |= offset.SqrMagnitude() > 0.01f;
        });
    Tween::Punch([&] { return punched; }, [&](Vector3 v) { punched = v; }, 1.0f, Vector3{0, 1, 0}, 4);
    // 1/32 is exact in binary, so 32 steps add up to exactly one second and both tweens finish on
    // the last.
    Steps(32, 1.0 / 32.0);
    EXPECT_TRUE(moved);
    EXPECT_LE(largest, 2.0f + 1e-4f);
    EXPECT_EQ(shaken, (Vector3{1, 2, 3}));
    EXPECT_NEAR(punched.y, 0.0f, 1e-5f);
}

TEST_F(TweenTest, TweenStartedByACompletionDuringAKillSurvivesIt) {
    int key = 0;
    Probe first;
    Probe follow;
    first.Run().SetTarget(&key).OnComplete([&] { follow.Run().SetTarget(&key); });
    // Completing the first tween starts another on the same key in the middle of the kill. The
    // result counts only the first, and the new one is left running.
    EXPECT_EQ(Tweens::Kill(&key, true), 1);
    EXPECT_EQ(first.value, 10.0f);
    Step();
    EXPECT_EQ(follow.value, 2.5f);
    EXPECT_EQ(Tweens::Count(&key), 1);
}

TEST_F(TweenTest, AnEndedTweensBlockIsKeptForTheNext) {
    TweenBlocks::Reserve(2);
    // Adds up the free blocks of each size, doubling from 64 up to the largest, so the test need
    // not know which size a tween takes.
    auto freeBlocks = [] {
        int count = 0;
        for (size_t size = 64; size <= TweenBlocks::Largest; size *= 2)
            count += TweenBlocks::Free(size);
        return count;
    };
    const int before = freeBlocks();
    float value = 0.0f;
    for (int round = 0; round < 3; ++round) {
        {
            // The inner scope matters: the handle keeps the block after the tween has ended, so it
            // has to be destroyed before the free blocks are counted again.
            Tween tween = Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f);
            EXPECT_EQ(freeBlocks(), before - 1);
            Steps(3);
            EXPECT_FLOAT_EQ(value, 1.0f);
            value = 0.0f;
        }
        // The handle held the block too; both gone, it is free again.
        EXPECT_EQ(freeBlocks(), before) << "round " << round;
    }
}

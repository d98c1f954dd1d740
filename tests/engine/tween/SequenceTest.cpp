/*
 * Checks how a Sequence places child tweens, intervals and callbacks on one timeline and plays
 * them frame by frame. Frames advances the fixture, and the expected values count 0.25 s for each
 * frame. The tests look at the animated floats and at recorded callbacks after a given number of
 * frames, and cover loops, nesting, killing, easing and restarting. Durations are multiples of
 * 0.25, so that events fall exactly on frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/tween/Sequence.h"

using namespace engine;

namespace {

// Stamps each event with the frame it fired in, so one comparison of events checks both order and
// timing.
struct Recorder {
    std::vector<std::string> events;
    int frame = 0;
    void Mark(const std::string& what) { events.push_back(std::to_string(frame) + ":" + what); }
};

// Both lambdas hold a reference to value, so the float must outlive the tween. Linear easing makes
// the value track elapsed time directly: half the duration gives half the distance.
Tween Linear(float& value, float end, float duration) {
    return Tween::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
}

}  // namespace

class SequenceTest : public TweenFixture {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted before the step, so callbacks fired during the first step are recorded as
            // frame 1.
            ++recorder.frame;
            Step();
        }
    }
    Recorder recorder;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksFireAtTheirFrames) {
    float a = 0, b = 0, c = 0, d = 0;
    // The order of the calls matters. Join starts c together with b, the tween appended last, and
    // PrependInterval shifts what is already placed by 0.25: the callback inserted at 0.25
    // therefore fires at 0.5, in frame 2. The duration is 0.25 + 0.5 + 0.5 + 0.5 = 1.75, as the
    // callback at the end adds no time.
    Sequence sequence = Sequence::Create();
    sequence.Append(Linear(a, 1, 0.5f).OnStart([&] { recorder.Mark("a start"); }))
        .Append(Linear(b, 1, 0.5f).OnComplete([&] { recorder.Mark("b done"); }))
        .Join(Linear(c, 1, 0.25f).OnStart([&] { recorder.Mark("c start"); }))
        .AppendInterval(0.5f)
        .AppendCallback([&] { recorder.Mark("end callback"); })
        .InsertCallback(0.25f, [&] { recorder.Mark("quarter"); })
        .Insert(0.25f, Linear(d, 1, 0.25f))
        .PrependInterval(0.25f)
        .OnComplete([&] { recorder.Mark("done"); });
    // Timeline: 0.25 idle, a 0.25-0.75, b 0.75-1.25 with c 0.75-1.0, d 0.5-0.75, gap, callback at 1.75.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.75f);

    Frames(1);
    EXPECT_EQ(a, 0.0f);
    Frames(1);  // t = 0.5
    EXPECT_EQ(a, 0.5f);
    EXPECT_EQ(d, 0.0f);
    Frames(1);  // t = 0.75
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(d, 1.0f);
    Frames(1);  // t = 1.0
    // At 1.0 s b is halfway through its span from 0.75 to 1.25, while c, joined at the same start
    // but half as long, has just finished.
    EXPECT_EQ(b, 0.5f);
    EXPECT_EQ(c, 1.0f);
    Frames(3);  // t = 1.75
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"1:a start", "2:quarter", "3:c start", "5:b done",
                                                         "7:end callback", "7:done"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, NestedTweensAreOwnedByTheSequence) {
    float a = 0;
    Tween inner = Linear(a, 1, 1.0f);
    Sequence sequence = Sequence::Create().Append(inner);
    inner.SetTarget(&a);
    EXPECT_FALSE(Tweens::IsTweening(&a));  // not a top-level tween any more
    Frames(2);
    EXPECT_EQ(a, 0.5f);
    // Killing without completion freezes a at 0.5 and takes the inner tween down with the
    // sequence.
    sequence.Kill();
    Frames(2);
    EXPECT_EQ(a, 0.5f);
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, YoyoSequenceComesBack) {
    float a = 0, b = 0;
    Sequence sequence = Sequence::Create();
    sequence.Append(Linear(a, 1, 0.5f)).Append(Linear(b, 1, 0.5f)).SetLoops(2, LoopType::Yoyo);
    std::vector<float> as, bs;
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        as.push_back(a);
        bs.push_back(b);
    }
    // The turn comes after frame 4, at 1.0 s. On the way back the children run in reverse order: b
    // falls in frames 5 and 6, then a in frames 7 and 8.
    EXPECT_EQ(as, (std::vector<float>{0.5f, 1, 1, 1, 1, 1, 0.5f, 0}));
    EXPECT_EQ(bs, (std::vector<float>{0, 0, 0.5f, 1, 0.5f, 0, 0, 0}));
}

TEST_F(SequenceTest, RestartLoopsReplayChildrenAndCallbacks) {
    float a = 0;
    int calls = 0;
    int steps = 0;
    int completes = 0;
    Sequence sequence = Sequence::Create();
    sequence.Append(Linear(a, 1, 0.5f))
        .InsertCallback(0.25f, [&] { ++calls; })
        .SetLoops(3)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    std::vector<float> seen;
    for (int i = 0; i < 7; ++i) {
        Frames(1);
        seen.push_back(a);
    }
    // Each loop lasts two frames. The frame that ends a loop shows the end value 1, not the 0 of
    // the next start, and the seventh frame changes nothing because all three loops are done.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1, 0.5f, 1, 0.5f, 1, 1}));
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, NestedSequenceAndKillWithCompletion) {
    float a = 0, b = 0;
    int innerDone = 0;
    Sequence inner = Sequence::Create();
    inner.Append(Linear(b, 2, 1.0f)).OnComplete([&] { ++innerDone; });
    Sequence outer = Sequence::Create();
    outer.Append(Linear(a, 1, 0.5f)).Append(inner);
    int done = 0;
    outer.OnComplete([&] { ++done; });
    Frames(3);  // 0.75: inner a quarter in
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.5f);
    // Killing with completion first moves everything to its end: b jumps from 0.5 to 2, and the
    // completion callbacks of the inner and outer sequence run once each.
    outer.Kill(true);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(innerDone, 1);
    EXPECT_EQ(done, 1);
}

TEST_F(SequenceTest, WholeSequenceEase) {
    float a = 0;
    Sequence sequence = Sequence::Create();
    sequence.Append(Linear(a, 1, 1.0f)).SetEase(Ease::InQuad);
    // Half the time eased by InQuad is 0.5² = 0.25. The child is linear, so a shows the sequence's
    // eased position directly.
    Frames(2);
    EXPECT_FLOAT_EQ(a, 0.25f);
}

TEST_F(SequenceTest, CallbacksFireAgainAfterRestartAndInNestedLoops) {
    std::vector<std::string> calls;
    Sequence outer = Sequence::Create();
    Sequence inner = Sequence::Create();
    // A callback takes no time, so the interval is what gives the inner sequence its 0.5 s, and
    // with it the length of one outer loop.
    inner.InsertCallback(0.0f, [&] { calls.push_back("inner start"); }).AppendInterval(0.5f);
    outer.Append(inner)
        .InsertCallback(0.25f, [&] { calls.push_back("outer"); })
        .SetLoops(2)
        .SetAutoKill(false);
    // Two loops of 0.5 s. The first frame of each loop covers 0 to 0.25 and so fires both
    // callbacks; the second fires none. Auto-kill is off so that the finished sequence can still
    // be queried and restarted.
    Frames(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"inner start", "outer", "inner start", "outer"}));
    EXPECT_TRUE(outer.IsComplete());
    calls.clear();
    outer.Restart();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"inner start", "outer"}));
}

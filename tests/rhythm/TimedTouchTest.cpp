#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/FrameHooks.h"
#include "engine/base/Time.h"
#include "engine/core/Input.h"
#include "engine/core/InputEvent.h"
#include "rhythm/HitWindows.h"
#include "tests/rhythm/StageFixture.h"

namespace rhythm_test {
namespace {

// Taps at exact song times between frames, on a whole play of the game scene's stage with its music,
// its clock and its touch area: each note is tapped at an offset across one edge of its windows,
// early or late. The judgement on paper of each offset (the windows alone) gives the counts, the
// score and the combo; the play must give the same at every frame rate.
class TimedTouchTest : public StageFixture, public ::testing::WithParamInterface<Frames> {
protected:
    static constexpr float Spacing = 0.5f;
    static constexpr float FirstNote = 1.5f;
    static constexpr float WordX = 60.0f;

    struct Tap {
        float noteTime = 0.0f;
        float offset = 0.0f;
        bool falling = false;
        int lane = 0;
        engine::Vector3 at;
    };
    struct Outcome {
        std::vector<int> counts;
        int score = 0;
        int maxCombo = 0;
        int combo = 0;
    };

    void SetUp() override {
        StageFixture::SetUp();
        // The clock steps with the engine's own frame times.
        MGControlSystem::SetFrameTimeSource(nullptr);
        hook_ = engine::FrameHooks::Add(engine::FramePhase::EndOfFrame, [this] { QueueTouches(); });
    }
    void TearDown() override {
        engine::FrameHooks::Remove(hook_);
        StageFixture::TearDown();
    }

    // Offsets across each edge of the windows: a millisecond inside and a millisecond outside,
    // early and late, and one on time.
    static std::vector<float> EdgeOffsets(const HitWindows::Table& windows) {
        std::vector<float> offsets{0.0f};
        for (float edge : windows) {
            for (float side : {-1.0f, 1.0f}) {
                offsets.push_back(side * (edge - 0.001f));
                offsets.push_back(side * (edge + 0.001f));
            }
        }
        return offsets;
    }

    // The chart: a word tap for each word offset, then a falling tap for each falling offset, half a
    // second apart, the words alternating sides and the falling notes their lanes.
    std::vector<GameNoteData> BuildChart() {
        std::vector<GameNoteData> rows;
        float time = FirstNote;
        int index = 0;
        for (float offset : EdgeOffsets(HitWindows::WordDefaults)) {
            const engine::Vector3 pos{index % 2 == 0 ? -WordX : WordX, 0.0f, 0.0f};
            rows.push_back(Row(NoTipLane, time, 1, pos));
            taps_.push_back({time, offset, false, 0, stage->OriginPosition + pos});
            time += Spacing;
            ++index;
        }
        for (float offset : EdgeOffsets(HitWindows::FallDefaults)) {
            const int lane = (index % 2) * 3;
            rows.push_back(Row(FallLane + 20 * lane, time, 1));
            const engine::Vector3 line{25.0f * static_cast<float>(lane) - 100.0f, 0.0f, -50.0f};
            taps_.push_back({time, offset, true, lane, stage->OriginPosition + line});
            time += Spacing;
            ++index;
        }
        return rows;
    }

    // The judgement on paper: the first window holding the offset, strictly on both sides; a tap
    // outside them all takes nothing, and the note is missed when its window closes.
    Outcome OnPaper() const {
        Outcome outcome;
        outcome.counts.assign(5, 0);
        MusicScore score(static_cast<int>(taps_.size()));
        int combo = 0;
        for (const Tap& tap : taps_) {
            const HitWindows::Table& windows =
                tap.falling ? HitWindows::FallDefaults : HitWindows::WordDefaults;
            int grade = 4;  // Miss
            for (int i = 0; i < 4; ++i) {
                if (tap.offset > -windows[static_cast<size_t>(i)] &&
                    tap.offset < windows[static_cast<size_t>(i)]) {
                    grade = i;
                    break;
                }
            }
            ++outcome.counts[static_cast<size_t>(grade)];
            combo = grade == 4 ? 0 : combo + 1;
            outcome.maxCombo = std::max(outcome.maxCombo, combo);
        }
        outcome.combo = combo;
        score.Perfect_P = outcome.counts[0];
        score.Perfect = outcome.counts[1];
        score.Great = outcome.counts[2];
        score.Good = outcome.counts[3];
        score.Miss = outcome.counts[4];
        outcome.score = static_cast<int>(score.TotolScore());
        return outcome;
    }

    // At the end of each frame the touches due within a quarter second are injected, each stamped
    // with the moment the play clock will reach its song time.
    void QueueTouches() {
        if (!stage->LeadInRunning() && !stage->MusicStarted())
            return;
        const MGControlSystem& clock = MGControlSystem::Instance();
        while (next_ < taps_.size()) {
            const Tap& tap = taps_[next_];
            const double down = static_cast<double>(tap.noteTime) + tap.offset;
            if (down > clock.GameTimer + 0.25 || (holdFrom_ && down >= *holdFrom_))
                break;
            const int finger = static_cast<int>(next_ % 2);
            const engine::Vector3 screen = stage->MainCamera->WorldToScreenPoint(tap.at);
            const engine::Vector2 point{screen.x, screen.y};
            engine::Input::InjectAt(engine::InputEvent::TouchBegan(finger, point),
                                    clock.RealtimeOfSongTime(down));
            engine::Input::InjectAt(engine::InputEvent::TouchEnded(finger, point),
                                    clock.RealtimeOfSongTime(down + 0.03));
            ++next_;
        }
    }

    std::vector<Tap> taps_;
    size_t next_ = 0;
    // Taps from this song time on wait (a pause comes before them).
    std::optional<double> holdFrom_;

private:
    int hook_ = -1;
};

TEST_P(TimedTouchTest, TapsAtExactSongTimesGiveTheGradesScoreAndComboOfTheirTimesOnPaper) {
    const Frames frames = GetParam();
    SetFrameDelta(frames.delta);
    Backend().SetFrameJitter(frames.jitter, 27);
    const std::vector<GameNoteData> rows = BuildChart();
    LoadRows(rows, static_cast<int>(rows.size()), rows.back().time + 3.0);
    stage->StartGame();
    ASSERT_TRUE(StepUntilEnd(static_cast<int>((rows.back().time + 8.0) / (frames.delta - frames.jitter))));
    const Outcome expected = OnPaper();
    EXPECT_EQ(Counts(), expected.counts) << frames.name;
    EXPECT_EQ(static_cast<int>(MGSysteam::Score()), expected.score) << frames.name;
    EXPECT_EQ(MGSysteam::musicScore->MaxCombo, expected.maxCombo) << frames.name;
    EXPECT_EQ(MGSysteam::Combo(), expected.combo) << frames.name;
    // On paper, of each kind: on time and 1 ms inside Perfect+ either way, 1 ms outside it and inside
    // Perfect, and so on; 1 ms outside Good either way is a Miss.
    EXPECT_EQ(expected.counts, (std::vector<int>{6, 8, 8, 8, 4}));
}

// The play paused at several song times (one in the lead-in) and resumed after 0.2 s to 5 s; the
// note 0.09 s after each pause and those after it are tapped on time, 40 ms or 120 ms either way.
// Every tap is judged at its own song time on the resumed clock: the counts are those on paper.
class PausedTouchTest : public TimedTouchTest {
protected:
    struct Pause {
        double at;
        double seconds;
    };
    static constexpr float Offsets[] = {0.0f, -0.04f, 0.04f, -0.12f, 0.12f};
    static constexpr int NotesAfterEachPause = 5;

    void SetUp() override {
        TimedTouchTest::SetUp();
        pauseHook_ = engine::FrameHooks::Add(engine::FramePhase::EndOfFrame, [this] { DrivePauses(); });
    }
    void TearDown() override {
        engine::FrameHooks::Remove(pauseHook_);
        TimedTouchTest::TearDown();
    }

    std::vector<GameNoteData> BuildPausedChart() {
        std::vector<GameNoteData> rows;
        int index = 0;
        for (size_t i = 0; i < pauses_.size(); ++i) {
            if (pauses_[i].at < 0.0)
                continue;
            for (int j = 0; j < NotesAfterEachPause; ++j) {
                const float time = static_cast<float>(pauses_[i].at + 0.09) + Spacing * static_cast<float>(j);
                const engine::Vector3 pos{index % 2 == 0 ? -WordX : WordX, 0.0f, 0.0f};
                rows.push_back(Row(NoTipLane, time, 1, pos));
                taps_.push_back({time, Offsets[(i + static_cast<size_t>(j)) % std::size(Offsets)], false, 0,
                                 stage->OriginPosition + pos});
                ++index;
            }
        }
        holdFrom_ = pauses_.front().at;
        return rows;
    }

    // At the end of each frame: the play pauses once its clock passes the next pause's time and
    // resumes after that pause's seconds; the taps after it wait until the resume.
    void DrivePauses() {
        if (nextPause_ >= pauses_.size() || (!stage->LeadInRunning() && !stage->MusicStarted()))
            return;
        const Pause& pause = pauses_[nextPause_];
        const double now = engine::Time::RealtimeSinceStartup();
        if (!pausedSince_ && !MGSysteam::Pause && MGControlSystem::Instance().GameTimer >= pause.at) {
            stage->PauseGame();
            pausedSince_ = now;
        } else if (pausedSince_ && !resuming_ && now - *pausedSince_ >= pause.seconds) {
            resuming_ = true;
            stage->ResumeGame([this] {
                ++resumed_;
                pausedSince_.reset();
                resuming_ = false;
                ++nextPause_;
                holdFrom_ = nextPause_ < pauses_.size() ? std::optional<double>(pauses_[nextPause_].at)
                                                        : std::nullopt;
            });
        }
    }

    std::vector<Pause> pauses_{{-0.5, 1.0}, {1.0, 0.2}, {3.40, 1.0}, {6.0, 5.0}, {8.6, 2.5}};
    size_t resumed_ = 0;

private:
    size_t nextPause_ = 0;
    std::optional<double> pausedSince_;
    bool resuming_ = false;
    int pauseHook_ = -1;
};

TEST_P(PausedTouchTest, TapsAfterAPauseAreJudgedAtTheirOwnSongTimes) {
    const Frames frames = GetParam();
    SetFrameDelta(frames.delta);
    Backend().SetFrameJitter(frames.jitter, 27);
    const std::vector<GameNoteData> rows = BuildPausedChart();
    LoadRows(rows, static_cast<int>(rows.size()), rows.back().time + 3.0);
    stage->StartGame();
    ASSERT_TRUE(StepUntilEnd(static_cast<int>((rows.back().time + 30.0) / (frames.delta - frames.jitter))));
    const Outcome expected = OnPaper();
    EXPECT_EQ(Counts(), expected.counts) << frames.name;
    EXPECT_EQ(MGSysteam::musicScore->MaxCombo, expected.maxCombo) << frames.name;
    EXPECT_EQ(expected.counts[4], 0) << "every offset is within a window";
    EXPECT_EQ(resumed_, pauses_.size()) << "every pause came and was resumed";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, PausedTouchTest,
                         ::testing::Values(Frames{"30", 1.0 / 30.0, 0.0}, Frames{"60", 1.0 / 60.0, 0.0},
                                           Frames{"60Jittered", 1.0 / 60.0, 0.008}),
                         FramesName);

INSTANTIATE_TEST_SUITE_P(FrameRates, TimedTouchTest,
                         ::testing::Values(Frames{"30", 1.0 / 30.0, 0.0}, Frames{"60", 1.0 / 60.0, 0.0},
                                           Frames{"144", 1.0 / 144.0, 0.0},
                                           Frames{"60Jittered", 1.0 / 60.0, 0.008}),
                         FramesName);

}  // namespace
}  // namespace rhythm_test

/*
 * Drives audio sources against a headless device whose time moves only as a test steps it, and
 * compares what the sources report with the samples at the device output. Position tests play a
 * ramp clip whose sample i holds i, so the value heard is itself the place in the clip; level
 * tests play constant clips and read the captured interleaved stereo. With 512-frame buffers at
 * 48000 Hz a block lasts 10.7 ms and the output runs two blocks, 21.3 ms, behind, which explains
 * many run lengths and tolerances. The engine is global state, so tests start from a fresh one and
 * shut it down afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "AudioFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace engine {
namespace {

using testing_audio::AudioFixture;

// Tolerance between a reported position and what is heard: one millisecond.
constexpr double kHeardTolerance = 0.001;

// Adds a level meter to the fixture. Capture must be switched on with SetCapture, and enough time
// run, before the level is read.
class AudioSourceTest : public AudioFixture {
protected:
    // Mean of the left channel over the last `frames` captured frames.
    float RecentLevel(int frames = 256) {
        const std::vector<float> captured = device_->TakeCaptured();
        // A non-fatal check, because ASSERT macros cannot be used in a function that returns a
        // value. With too few samples the unsigned subtraction below wraps to a huge index, the
        // loop is skipped and the result is 0.
        EXPECT_GE(captured.size(), static_cast<size_t>(frames) * 2);
        double sum = 0.0;
        // Samples are interleaved left, right, so stepping by 2 from an even offset reads the left
        // channel only.
        for (size_t i = captured.size() - static_cast<size_t>(frames) * 2; i < captured.size(); i += 2) {
            sum += captured[i];
        }
        return static_cast<float>(sum / frames);
    }
};

TEST_F(AudioSourceTest, PositionFollowsWhatIsHeard) {
    AudioSource source;
    source.SetClip(RampClip(5.0));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);
    for (int frame = 0; frame < 120; ++frame) {
        device_->Advance(kFrame);
        const auto heard = HeardRampSeconds();
        // The ramp's first sample is 0, which looks the same as silence, so comparison starts from
        // the second sample.
        if (heard && *heard > 0.0) {
            EXPECT_NEAR(source.TimeSeconds(), *heard, kHeardTolerance) << frame;
        }
    }
    // 120 frames make 2 seconds, of which about 1.979 have been heard. The 12 ms tolerance covers
    // one 10.7 ms block, since the start can wait for a block boundary.
    EXPECT_NEAR(source.TimeSeconds(), 2.0 - AudioSettings::OutputLatency(), 0.012);
    // The small addition keeps a product that rounds to just under a whole sample from being
    // floored to the one before.
    EXPECT_EQ(source.TimeSamples(), static_cast<int64_t>(std::floor(source.TimeSeconds() * kRate + 1e-6)));
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndResumeContinuesFromIt) {
    AudioSource source;
    source.SetClip(RampClip(5.0));
    source.Play();
    Run(1.0);
    source.Pause();
    const double paused = source.TimeSeconds();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    Run(0.75);
    // Compared exactly: a paused position must be a stored value, not one recomputed from a clock
    // that keeps moving.
    EXPECT_EQ(source.TimeSeconds(), paused);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.TimeSeconds(), paused);
    // The first sound heard after resuming is the sample the pause held.
    std::optional<double> firstHeard;
    // Steps of 0.5 ms are 24 samples, so the first sound is caught within the 0.6 ms tolerance
    // below; a whole 1/60 second frame would skip 800. The 200 steps allow 100 ms, well over the
    // latency plus a block.
    for (int step = 0; step < 200 && !firstHeard; ++step) {
        device_->Advance(0.0005);
        const auto heard = HeardRampSeconds();
        if (heard && *heard > 0.0)
            firstHeard = heard;
        EXPECT_GE(source.TimeSeconds(), paused);
    }
    ASSERT_TRUE(firstHeard);
    EXPECT_NEAR(*firstHeard, paused, 0.0006);
    Run(0.5);
    EXPECT_NEAR(source.TimeSeconds(), *HeardRampSeconds(), kHeardTolerance);
}

TEST_F(AudioSourceTest, PlayAfterPauseAlsoResumes) {
    AudioSource source;
    source.SetClip(RampClip(5.0));
    source.Play();
    Run(1.0);
    source.Pause();
    const double paused = source.TimeSeconds();
    source.Play();
    EXPECT_EQ(source.TimeSeconds(), paused);
    Run(0.5);
    EXPECT_NEAR(source.TimeSeconds(), *HeardRampSeconds(), kHeardTolerance);
    // Half a second was run; the 0.1 second of slack absorbs the latency and block wait after
    // resuming, while a restart from zero would fail.
    EXPECT_GT(source.TimeSeconds(), paused + 0.4);
}

// The state a source is in when the seek reaches it.
enum class SeekWhile { Playing, Paused, Stopped };

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of the
// enum. Failures then name the state instead of dumping its bytes.
void PrintTo(SeekWhile state, std::ostream* out) {
    *out << (state == SeekWhile::Playing ? "playing" : state == SeekWhile::Paused ? "paused" : "stopped");
}

class SeekTest : public AudioSourceTest, public ::testing::WithParamInterface<SeekWhile> {};

TEST_P(SeekTest, SetTimeMovesThePositionAtOnceAndPlaybackFollows) {
    AudioSource source;
    source.SetClip(RampClip(5.0));
    source.Play();
    Run(0.5);
    if (GetParam() == SeekWhile::Paused)
        source.Pause();
    if (GetParam() == SeekWhile::Stopped)
        source.Stop();
    source.SetTime(3.25);
    // Checked before the device advances: a seek must show in the reported position without
    // waiting for the mixer.
    EXPECT_DOUBLE_EQ(source.TimeSeconds(), 3.25);
    Run(0.25);
    // A source that is not playing holds the sought position while time passes, and Play then
    // starts from there, even after Stop.
    if (GetParam() != SeekWhile::Playing) {
        EXPECT_DOUBLE_EQ(source.TimeSeconds(), 3.25);
        source.Play();
    }
    Run(0.5);
    EXPECT_NEAR(source.TimeSeconds(), *HeardRampSeconds(), kHeardTolerance);
    EXPECT_GT(source.TimeSeconds(), 3.25 + 0.4);
}

INSTANTIATE_TEST_SUITE_P(States, SeekTest,
                         ::testing::Values(SeekWhile::Playing, SeekWhile::Paused, SeekWhile::Stopped));

TEST_F(AudioSourceTest, SetTimeSamplesCountsInTheClipsOwnRate) {
    AudioSource source;
    auto clip = AudioClip::FromPcm("low", testing_audio::Constant(44100, 44100, 0.1f), kRate);
    source.SetClip(clip);
    source.SetTimeSamples(22050);
    // 22050 samples at the clip's 44100 Hz are 0.5 seconds. Counting at the 48000 Hz output rate
    // would give about 0.459.
    EXPECT_EQ(source.TimeSamples(), 22050);
    EXPECT_NEAR(source.TimeSeconds(), 0.5, 1e-9);
}

TEST_F(AudioSourceTest, LoopWrapsAndKeepsPlaying) {
    AudioSource source;
    source.SetClip(RampClip(0.5));
    source.SetLoop(true);
    source.Play();
    // About 1.28 seconds have been heard, so the 0.5 second clip has wrapped twice and stands near
    // 0.28, far enough from a wrap that the reported and heard positions cannot fall on different
    // sides of it.
    Run(1.3);
    EXPECT_TRUE(source.IsPlaying());
    const double time = source.TimeSeconds();
    EXPECT_GE(time, 0.0);
    EXPECT_LT(time, 0.5);
    EXPECT_NEAR(time, *HeardRampSeconds(), kHeardTolerance);
}

TEST_F(AudioSourceTest, WithoutLoopTheClipEndsAndThePositionReturnsToZero) {
    AudioSource source;
    source.SetClip(RampClip(0.5));
    source.Play();
    Run(0.3);
    EXPECT_TRUE(source.IsPlaying());
    // 0.7 seconds in total is more than the clip, the latency and a block together (about 0.53),
    // so the end has also reached the output.
    Run(0.4);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.TimeSeconds(), 0.0);
    source.Play();  // plays again from the start
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, LoopSwitchedOnWhilePlayingWrapsWithoutStallingThePosition) {
    AudioSource source;
    source.SetClip(RampClip(0.5));
    source.Play();
    Run(0.2);
    const double before = source.TimeSeconds();
    source.SetLoop(true);
    // 1 ms is 48 frames, a small part of a 512-frame block, so the position has to advance even if
    // no new block is mixed in this step.
    device_->Advance(0.001);
    EXPECT_GT(source.TimeSeconds(), before + 0.0005);  // reads do not wait for the mixer to take it
    Run(0.6);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.TimeSeconds(), *HeardRampSeconds(), kHeardTolerance);
    EXPECT_LT(source.TimeSeconds(), 0.5);
}

TEST_F(AudioSourceTest, StereoClipsKeepTheirSidesAndMonoClipsFeedBoth) {
    PcmBuffer stereo;
    stereo.channels = 2;
    stereo.frequency = kRate;
    for (int i = 0; i < kRate; ++i)
        stereo.samples.insert(stereo.samples.end(), {0.2f, 0.6f});
    AudioSource left;
    left.SetClip(AudioClip::FromPcm("stereo", stereo, kRate));
    left.Play();
    AudioSource mono;
    mono.SetClip(ConstantClip(1.0, 0.1f));
    mono.Play();
    device_->SetCapture(true);
    Run(0.1);
    const std::vector<float> captured = device_->TakeCaptured();
    ASSERT_GE(captured.size(), 2u);
    // The last captured frame holds the sum of both sources: 0.2 + 0.1 on the left and 0.6 + 0.1
    // on the right. Swapped sides or a mono clip feeding one side would change these values.
    EXPECT_FLOAT_EQ(captured[captured.size() - 2], 0.3f);
    EXPECT_FLOAT_EQ(captured[captured.size() - 1], 0.7f);
}

TEST_F(AudioSourceTest, PitchChangesThePlaybackRate) {
    AudioSource source;
    source.SetClip(RampClip(5.0));
    source.SetPitch(1.5);
    source.Play();
    Run(1.0);
    // Measuring over the second second leaves the start delay out of the rate. At the end the
    // position is near 3 seconds, still inside the clip.
    const double before = source.TimeSeconds();
    Run(1.0);
    EXPECT_NEAR(source.TimeSeconds() - before, 1.5, 0.002);
    // The usual 1 ms tolerance scaled by the pitch, as clip time passes 1.5 times as fast as
    // output time.
    EXPECT_NEAR(source.TimeSeconds(), *HeardRampSeconds(), 0.0015);
}

// One mix setting and the level it should give for a clip of 0.8: the volume, limited to 1, times
// the master volume, or 0 when muted. For example, 0.8 × 0.5 × 0.5 = 0.2.
struct LevelCase {
    const char* name;
    float volume;
    bool mute;
    float master;
    float expected;
};

void PrintTo(const LevelCase& c, std::ostream* out) {
    *out << c.name;
}

class LevelTest : public AudioSourceTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelTest, VolumeMuteAndMasterScaleTheMix) {
    const LevelCase& c = GetParam();
    AudioSource source;
    source.SetClip(ConstantClip(1.0, 0.8f));
    source.SetLoop(true);
    source.Play();
    // The source is already sounding when the settings change, so the test covers changes to a
    // running mix rather than starting values.
    Run(0.1);
    source.SetVolume(c.volume);
    source.SetMute(c.mute);
    AudioSettings::SetMasterVolume(c.master);
    device_->SetCapture(true);
    // 0.1 seconds are 4800 frames, so the last 256 that get averaged lie well after any ramp to
    // the new level.
    Run(0.1);
    EXPECT_NEAR(RecentLevel(), c.expected, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelTest,
                         ::testing::Values(LevelCase{"Full", 1.0f, false, 1.0f, 0.8f},
                                           LevelCase{"Half", 0.5f, false, 1.0f, 0.4f},
                                           LevelCase{"Silent", 0.0f, false, 1.0f, 0.0f},
                                           LevelCase{"Muted", 1.0f, true, 1.0f, 0.0f},
                                           LevelCase{"MasterQuarter", 1.0f, false, 0.25f, 0.2f},
                                           LevelCase{"Both", 0.5f, false, 0.5f, 0.2f},
                                           LevelCase{"AboveOneClamps", 3.0f, false, 1.0f, 0.8f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, VolumeChangesRampWithinOneBlockWithoutAJump) {
    AudioSource source;
    source.SetClip(ConstantClip(1.0, 1.0f));
    source.SetLoop(true);
    source.Play();
    Run(0.1);
    device_->SetCapture(true);
    source.SetVolume(0.0f);
    Run(0.05);
    const std::vector<float> captured = device_->TakeCaptured();
    float largestStep = 0.0f;
    // Compares each left sample with the left sample of the frame before. A drop from 1 to 0
    // spread over 512 frames moves about 0.002 per frame, while an abrupt cut would show as a step
    // of 1.
    for (size_t i = 2; i < captured.size(); i += 2)
        largestStep = std::max(largestStep, std::abs(captured[i] - captured[i - 2]));
    EXPECT_LT(largestStep, 0.01f);
    // The ramp has to land on exactly zero, without leaving a small residue.
    EXPECT_EQ(captured.back(), 0.0f);
}

TEST_F(AudioSourceTest, OneShotsMixOverTheClipAndEnd) {
    AudioSource source;
    source.SetClip(ConstantClip(1.0, 0.25f));
    source.SetLoop(true);
    source.SetVolume(0.5f);
    source.Play();
    Run(0.1);
    auto hit = ConstantClip(0.2, 0.5f);
    device_->SetCapture(true);
    source.PlayOneShot(hit, 1.0f);
    source.PlayOneShot(hit, 0.5f);
    // One-shots count from the call itself, before any block is mixed.
    EXPECT_EQ(source.PlayingOneShots(), 2);
    Run(0.1);
    // 0.5 × (0.25 + 0.5 + 0.5 × 0.5)
    EXPECT_NEAR(RecentLevel(), 0.5f, 1e-5);
    // With 0.3 seconds run in total, the 0.2 second hits are over and only the looping clip is
    // left, at 0.5 × 0.25 = 0.125.
    Run(0.2);
    EXPECT_EQ(source.PlayingOneShots(), 0);
    EXPECT_NEAR(RecentLevel(), 0.125f, 1e-5);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, StopAndDestructionSilenceOneShots) {
    auto hit = ConstantClip(1.0, 0.5f);
    AudioSource source;
    // No clip is set: one-shots carry their own and need none on the source.
    source.PlayOneShot(hit);
    device_->SetCapture(true);
    Run(0.1);
    EXPECT_NEAR(RecentLevel(), 0.5f, 1e-5);
    source.Stop();
    Run(0.1);
    EXPECT_EQ(RecentLevel(), 0.0f);
    EXPECT_EQ(source.PlayingOneShots(), 0);
    {
        // Destroyed after 0.05 seconds of a 1 second hit, so silence afterwards can only come from
        // the destructor.
        AudioSource shortLived;
        shortLived.PlayOneShot(hit);
        Run(0.05);
    }
    Run(0.1);
    EXPECT_EQ(RecentLevel(), 0.0f);
}

TEST_F(AudioSourceTest, ManyOneShotsDoNotRunOutOfVoices) {
    AudioSource source;
    auto hit = ConstantClip(0.05, 0.1f);
    // Eight hits start per frame and each lasts three frames, so at least 24 overlap while 2000
    // start in all. This only works if finished voices are used again.
    for (int i = 0; i < 2000; ++i) {
        source.PlayOneShot(hit);
        if (i % 8 == 0)
            device_->Advance(kFrame);
    }
    Run(0.2);
    EXPECT_EQ(source.PlayingOneShots(), 0);
    source.PlayOneShot(hit);
    EXPECT_EQ(source.PlayingOneShots(), 1);
}

TEST_F(AudioSourceTest, PlayScheduledStartsOnTheExactOutputFrame) {
    AudioSource source;
    source.SetClip(ConstantClip(0.5, 1.0f));
    Run(0.2);
    // 0.1234 seconds are 5923.2 frames, so sound is due 5923 frames into the capture. That is no
    // multiple of 512, so the start must be placed inside a block and not rounded to its edge.
    const double start = AudioSettings::DspTime() + 0.1234;
    const auto startFrame = static_cast<int64_t>(std::llround(start * kRate));
    // Read before the device advances again, because captured index 0 corresponds to this frame.
    const int64_t capturedFrom = device_->FramesRendered();
    device_->SetCapture(true);
    source.PlayScheduled(start);
    // A scheduled source counts as playing while it still waits for its start.
    EXPECT_TRUE(source.IsPlaying());
    Run(0.3);
    const std::vector<float> captured = device_->TakeCaptured();
    int64_t firstSound = -1;
    for (size_t i = 0; i < captured.size(); i += 2) {
        if (captured[i] != 0.0f) {
            firstSound = static_cast<int64_t>(i / 2);
            break;
        }
    }
    EXPECT_EQ(firstSound, startFrame - capturedFrom);
}

// The heard position runs through the output latency: from the moment a start is known it reads
// negative until the first sample reaches the output, and then what is heard, for every buffer size.
class HeardPositionTest : public AudioSourceTest, public ::testing::WithParamInterface<int> {};

TEST_P(HeardPositionTest, AStartTimedAheadIsHeardWhenItsPositionReachesZero) {
    ASSERT_TRUE(AudioSettings::Reset(GetParam()));
    Run(0.5);
    AudioSource source;
    source.SetClip(RampClip(3.0));
    EXPECT_FALSE(source.HeardTimeSeconds());
    const std::optional<double> delay = source.PlayHeardIn(0.05);
    ASSERT_TRUE(delay);
    // At least what the output needs: its latency and the block on its way.
    EXPECT_GE(*delay, std::max(0.05, AudioSettings::OutputLatency()));
    ASSERT_TRUE(source.HeardTimeSeconds());
    // The position is known at once, before the device advances, and counts up from minus the
    // returned delay.
    EXPECT_NEAR(*source.HeardTimeSeconds(), -*delay, 1e-9);
    double previous = -*delay;
    for (int frame = 0; frame < 90; ++frame) {
        device_->Advance(kFrame);
        const std::optional<double> position = source.HeardTimeSeconds();
        ASSERT_TRUE(position) << frame;
        EXPECT_GT(*position, previous) << frame;
        previous = *position;
        const auto heard = HeardRampSeconds();
        if (heard && *heard > 0.0) {
            // The ramp gives whole sample numbers while the position also runs between samples, so
            // the two may differ by up to one sample, about 21 µs.
            EXPECT_NEAR(*position, *heard, 1.0 / kRate + 1e-9) << frame;
        } else {
            EXPECT_LE(*position, 1.0 / kRate) << frame;
        }
    }
    // 90 frames are 1.5 seconds. Even with 4096-frame buffers, where latency plus a block come to
    // about 0.26 seconds, more than 1 second is heard.
    EXPECT_GT(previous, 1.0);
}

// The latency is 5.3 and 21.3 ms for the first two sizes, under the requested 50 ms, and 85.3 and
// 170.7 ms for the others, where the returned delay must exceed the request.
INSTANTIATE_TEST_SUITE_P(BufferSizes, HeardPositionTest, ::testing::Values(128, 512, 2048, 4096));

TEST_F(AudioSourceTest, APlainStartIsHeardAfterTheLatencyAndItsPositionKnownOnceTaken) {
    Run(0.2);
    AudioSource source;
    source.SetClip(RampClip(2.0));
    source.Play();
    EXPECT_FALSE(source.HeardTimeSeconds());
    // One frame is 800 samples, enough for at least one 512-frame block to take the start, yet at
    // 16.7 ms shorter than the 21.3 ms latency, so the position is known but still negative.
    device_->Advance(kFrame);
    ASSERT_TRUE(source.HeardTimeSeconds());
    // The first block after the start is at the output a latency later.
    EXPECT_LT(*source.HeardTimeSeconds(), 0.0);
    source.Pause();
    EXPECT_FALSE(source.HeardTimeSeconds());
}

// A source destroyed while it plays leaves its clip to be freed once the audio thread took the stop;
// nothing the audio thread does later reads that clip (a new source on the same voice, a restart).
TEST_F(AudioSourceTest, AClipOfADestroyedSourceIsNeverReadAfterItIsFreed) {
    {
        AudioSource first;
        first.SetClip(RampClip(2.0));
        first.Play();
        Run(0.2);
    }
    Run(0.1);
    AudioSource second;
    second.SetClip(RampClip(2.0));
    Run(0.1);
    ASSERT_TRUE(AudioSettings::Reset(1024));
    second.Play();
    Run(0.3);
    EXPECT_TRUE(second.IsPlaying());
    // The 1024-frame buffers delay the sound by up to 64 ms, so well over 0.1 of the 0.3 seconds
    // should have been heard.
    EXPECT_GT(second.TimeSeconds(), 0.1);
}

class ResetTest : public AudioSourceTest, public ::testing::WithParamInterface<int> {};

TEST_P(ResetTest, BufferSizeResetKeepsPositions) {
    AudioSource song;
    song.SetClip(RampClip(5.0));
    song.Play();
    AudioSource pausedSong;
    pausedSong.SetClip(RampClip(5.0));
    pausedSong.Play();
    Run(1.0);
    // Pausing this source also leaves the song alone in the mix. Two ramps would add up, and the
    // heard value would no longer be the song's position.
    pausedSong.Pause();
    const double before = song.TimeSeconds();
    const double pausedAt = pausedSong.TimeSeconds();
    ASSERT_TRUE(AudioSettings::Reset(GetParam()));
    EXPECT_EQ(AudioSettings::BufferSize(), GetParam());
    EXPECT_DOUBLE_EQ(AudioSettings::OutputLatency(), 2.0 * GetParam() / kRate);
    // The reset itself must not move the position; no device time passes between the two reads.
    EXPECT_NEAR(song.TimeSeconds(), before, 1e-9);
    EXPECT_TRUE(song.IsPlaying());
    Run(0.5);
    EXPECT_NEAR(song.TimeSeconds(), *HeardRampSeconds(), kHeardTolerance);
    // The wide tolerance leaves room for the new buffers to fill, 42.7 ms of latency at 1024
    // frames.
    EXPECT_NEAR(song.TimeSeconds(), before + 0.5, 0.05);
    EXPECT_EQ(pausedSong.TimeSeconds(), pausedAt);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ResetTest, ::testing::Values(128, 256, 512, 1024));

TEST_F(AudioSourceTest, ResetRefusesAnUnusableSize) {
    EXPECT_FALSE(AudioSettings::Reset(0));
    EXPECT_FALSE(AudioSettings::Reset(100000));
    // A refused size must leave the running setup as it was.
    EXPECT_EQ(AudioSettings::BufferSize(), 512);
}

// A device whose Open fails, to force the fallback. Its name is what the test looks for in the
// logged warning.
class DeviceThatNeverOpens : public AudioDevice {
public:
    bool Open(int, int, AudioRenderer&) override { return false; }
    void Close() override {}
    bool IsOpen() const override { return false; }
    int SampleRate() const override { return 0; }
    int BufferFrames() const override { return 0; }
    int LatencyFrames() const override { return 0; }
    double ClockSeconds() const override { return 0.0; }
    std::string_view Name() const override { return "broken"; }
};

TEST_F(AudioSourceTest, ADeviceThatDoesNotOpenFallsBackToHeadless) {
    LogCapture log;
    AudioSource source;
    source.SetClip(RampClip(2.0));
    source.Play();
    EXPECT_FALSE(AudioSettings::UseDevice(std::make_unique<DeviceThatNeverOpens>()));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "broken"));
    // Asks the engine for its current device, because device_ still holds the pointer stored
    // during setup.
    EXPECT_EQ(AudioEngine::Instance().Device().Name(), "headless");
    EXPECT_TRUE(AudioEngine::Instance().Device().IsOpen());
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, DspTimeCountsDeliveredFrames) {
    EXPECT_EQ(AudioSettings::OutputSampleRate(), kRate);
    Run(1.0);
    EXPECT_DOUBLE_EQ(AudioSettings::DspTime(), static_cast<double>(device_->FramesRendered()) / kRate);
    // Frames are rendered in whole blocks, so the time can differ from 1 second by up to one
    // block.
    EXPECT_NEAR(AudioSettings::DspTime(), 1.0, 512.0 / kRate);
}

TEST_F(AudioSourceTest, VolumeAccessorsDriveTheSourceAndOutliveItSafely) {
    // Declared outside the block so that both functions outlive the source they were taken from.
    std::function<float()> get;
    std::function<void(float)> set;
    {
        AudioSource source;
        get = source.VolumeGetter();
        set = source.VolumeSetter();
        set(0.3f);
        EXPECT_FLOAT_EQ(source.Volume(), 0.3f);
        EXPECT_FLOAT_EQ(get(), 0.3f);
    }
    set(0.9f);  // the source is gone: nothing happens
    EXPECT_EQ(get(), 0.0f);
}

TEST_F(AudioSourceTest, SourcesSurviveAnEngineRestart) {
    AudioSource source;
    source.SetClip(RampClip(2.0));
    source.Play();
    Run(0.2);
    // Replaces the engine and also updates device_, so the Run below advances the new device. The
    // source stops but keeps its clip, and Play needs no second SetClip.
    StartEngine(HeadlessAudioDeviceOptions{});
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    Run(0.5);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.TimeSeconds(), *HeardRampSeconds(), kHeardTolerance);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Without any setup the engine runs on a headless device that moves with the frame loop.
TEST(AudioEngineDefaultTest, HeadlessDeviceAdvancesWithTheFramesAndResetHooksStopIt) {
    // This test does not use the fixture, whose setup turns off advancing with frames. It
    // therefore clears the shared engine and time itself, before and after.
    AudioEngine::Shutdown();
    Time::Reset();
    AudioSource source;
    source.SetClip(testing_audio::AudioFixture::ConstantClipFor(3.0, 0.5f));
    source.Play();
    EXPECT_EQ(AudioEngine::Instance().Device().Name(), "headless");
    double now = 0.0;
    for (int frame = 0; frame < 60; ++frame) {
        now += 1.0 / 60.0;
        // The time is updated before the hooks run, so that they see the new frame. No call
        // advances the device directly; only these frame steps move it.
        Time::BeginFrame(1.0 / 60.0, now);
        FrameHooks::Run(FramePhase::Input);
        FrameHooks::Run(FramePhase::EndOfFrame);
    }
    EXPECT_NEAR(source.TimeSeconds(), 1.0 - AudioSettings::OutputLatency(), 0.012);
    FrameHooks::RunResetHooks();
    EXPECT_FALSE(AudioEngine::Exists());
    EXPECT_FALSE(source.IsPlaying());  // attaches to a fresh engine, where nothing plays
    // The IsPlaying call above brought an engine back into being, so it is shut down again to keep
    // it from reaching the next test.
    AudioEngine::Shutdown();
    Time::Reset();
}

}  // namespace
}  // namespace engine

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "AudioFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/DspClockEstimator.h"

namespace engine {
namespace {

using testing_audio::AudioFixture;

struct ClockCase {
    const char* name;
    int bufferFrames;
    double jitterSeconds;
    double drift;
    double songSeconds;
};

void PrintTo(const ClockCase& c, std::ostream* out) {
    *out << c.name;
}

struct ClockErrors {
    double p50 = 0.0;
    double p99 = 0.0;
    double max = 0.0;
    bool wentBack = false;
    size_t samples = 0;
};

class PlaybackClockTest : public AudioFixture, public ::testing::WithParamInterface<ClockCase> {
protected:
    // Plays a song and reads its position once per 60 Hz frame, as the play clock does.
    //
    // True position: the clip sample at the device's output at the moment of the read. The
    // headless device knows which output frame is at its output (its playhead runs at
    // rate × (1 + drift) from the moment it opened, one latency behind the frames it was given)
    // and keeps the frames it was given, so it tells the value being heard; the song is a ramp
    // whose sample i holds i, so that value is the clip sample index. Adding the playhead's
    // fraction of the current frame gives the true position in seconds.
    ClockErrors Measure(const ClockCase& c) {
        HeadlessAudioDeviceOptions options;
        options.callbackJitterSeconds = c.jitterSeconds;
        options.clockDrift = c.drift;
        options.seed = 20261228;
        StartEngine(options);
        AudioSettings::Reset(c.bufferFrames);
        AudioSource song;
        song.SetClip(RampClip(c.songSeconds + 1.0));
        Run(1.0);  // the lead-in before the music starts
        song.Play();
        std::vector<double> errors;
        errors.reserve(static_cast<size_t>(c.songSeconds * 60) + 1);
        ClockErrors result;
        double previous = 0.0;
        const int frames = static_cast<int>(c.songSeconds * 60);
        for (int frame = 0; frame < frames; ++frame) {
            device_->Advance(kFrame);
            const double reported = song.TimeSeconds();
            if (reported < previous)
                result.wentBack = true;
            previous = reported;
            const auto heard = device_->HeardFrame();
            if (!heard || (*heard)[0] < 1.0f)
                continue;  // the song is not heard yet
            const double playhead = device_->PlayheadFrame();
            const double truth = ((*heard)[0] + (playhead - std::floor(playhead))) / kRate;
            errors.push_back(std::abs(reported - truth));
        }
        std::sort(errors.begin(), errors.end());
        result.samples = errors.size();
        if (errors.empty())
            return result;
        result.p50 = errors[errors.size() / 2];
        result.p99 = errors[std::min(errors.size() - 1, errors.size() * 99 / 100)];
        result.max = errors.back();
        return result;
    }
};

TEST_P(PlaybackClockTest, ReportedPositionStaysWithinAMillisecondOfTheHeardSample) {
    const ClockCase& c = GetParam();
    const ClockErrors errors = Measure(c);
    std::printf("%s: p50 %.1f us, p99 %.1f us, max %.1f us over %zu reads\n", c.name, errors.p50 * 1e6,
                errors.p99 * 1e6, errors.max * 1e6, errors.samples);
    EXPECT_GT(errors.samples, static_cast<size_t>(c.songSeconds * 60 * 0.95));
    EXPECT_LT(errors.p99, 0.001) << "p50 " << errors.p50 << " max " << errors.max;
    EXPECT_LT(errors.max, 0.003);
    EXPECT_FALSE(errors.wentBack);
}

INSTANTIATE_TEST_SUITE_P(Devices, PlaybackClockTest,
                         ::testing::Values(ClockCase{"ThreeMinuteSongJitterAndDrift", 512, 0.002, 0.0005,
                                                     180.0},
                                           ClockCase{"SlowDeviceClock", 512, 0.002, -0.0005, 30.0},
                                           ClockCase{"SteadyDevice", 512, 0.0, 0.0, 30.0},
                                           ClockCase{"SmallBuffers", 128, 0.001, 0.0005, 30.0},
                                           ClockCase{"LargeBuffers", 1024, 0.004, 0.0005, 30.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DspClockEstimatorTest, FollowsADriftingDeviceExactlyWithoutJitter) {
    DspClockEstimator clock(48000.0);
    EXPECT_FALSE(clock.FrameAt(0.0));
    const double deviceRate = 48000.0 * 1.001;
    for (int k = 0; k < 400; ++k)
        clock.AddCallback(10.0 + k * 512 / deviceRate, int64_t{512} * k);
    const double later = 10.0 + 400 * 512 / deviceRate;
    EXPECT_NEAR(*clock.FrameAt(later), 512.0 * 400, 0.01);
}

TEST(DspClockEstimatorTest, StartsAgainAfterAStall) {
    DspClockEstimator clock(48000.0);
    for (int k = 0; k < 100; ++k)
        clock.AddCallback(k * 512 / 48000.0, int64_t{512} * k);
    EXPECT_EQ(clock.PointCount(), 100);
    // The device stalled for half a second and carried on from the same frame count.
    const double resumed = 100 * 512 / 48000.0 + 0.5;
    clock.AddCallback(resumed, 512 * 100);
    EXPECT_EQ(clock.PointCount(), 1);
    EXPECT_NEAR(*clock.FrameAt(resumed + 0.01), 512 * 100 + 480.0, 1e-6);
}

}  // namespace
}  // namespace engine

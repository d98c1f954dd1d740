#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "RhythmFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudioDevice.h"

namespace rhythm_test {
namespace {

constexpr int Rate = 48000;

// A clip whose sample i holds i, so the sample being heard tells the position being heard.
std::shared_ptr<engine::AudioClip> RampClip(double seconds) {
    engine::PcmBuffer pcm;
    pcm.channels = 1;
    pcm.frequency = Rate;
    pcm.samples.resize(static_cast<size_t>(seconds * Rate));
    for (size_t i = 0; i < pcm.samples.size(); ++i)
        pcm.samples[i] = static_cast<float>(i);
    return engine::AudioClip::FromPcm("ramp", std::move(pcm), Rate);
}

struct Errors {
    // How far ahead of its first sample the music was started (-1: not timed).
    double lead = -1.0;
    double p50 = 0.0;
    double p99 = 0.0;
    double max = 0.0;
    double first = 0.0;
    double last = 0.0;
    size_t samples = 0;
    bool wentBack = false;
};

// One play on the headless audio device: the lead-in, then the song, the play clock stepped once per
// frame from the music's playback position, and its error against the position actually heard.
class MusicLockAudioTest : public RhythmFixture {
protected:
    struct Options {
        int bufferFrames = 512;
        // Off: the music plays when the lead-in's wait ends, as a plain start.
        bool timedStart = true;
        double jitter = 0.002;
        double drift = 0.0005;
        double songSeconds = 180.0;
        bool lock = true;
        // Frame times: 1/60 s, or varying between 1/160 and 1/130 s.
        bool varyingFrames = false;
        // Called before each frame with the song time the clock shows.
        std::function<void(double songTime, engine::AudioSource& song)> beforeFrame;
        // Frames of song time in [stallFrom, stallFrom + stallSeconds) leave the device standing.
        double stallFrom = -1.0;
        double stallSeconds = 0.0;
        // From this song time on, errors are measured (after a seek or a stall: a settling time).
        double measureFrom = 0.0;
    };

    void SetUp() override {
        RhythmFixture::SetUp();
        engine::AudioEngine::Shutdown();
    }
    void TearDown() override {
        engine::AudioEngine::Shutdown();
        RhythmFixture::TearDown();
    }

    double NextFrameTime(const Options& options) {
        if (!options.varyingFrames)
            return 1.0 / 60.0;
        random_ = random_ * 6364136223846793005ull + 1442695040888963407ull;
        const double unit = static_cast<double>(random_ >> 11) / static_cast<double>(1ull << 53);
        return 1.0 / (130.0 + 30.0 * unit);
    }

    Errors Play(const Options& options) {
        engine::HeadlessAudioDeviceOptions device;
        device.callbackJitterSeconds = options.jitter;
        device.clockDrift = options.drift;
        device.seed = 20261228;
        device.advanceWithFrames = false;
        auto owned = std::make_unique<engine::HeadlessAudioDevice>(device);
        engine::HeadlessAudioDevice* output = owned.get();
        EXPECT_TRUE(engine::AudioSettings::UseDevice(std::move(owned)));
        EXPECT_TRUE(engine::AudioSettings::Reset(options.bufferFrames));
        // The output runs before a play starts (the menus, the song's intro).
        for (int frame = 0; frame < 60; ++frame)
            output->Advance(1.0 / 60.0);
        engine::AudioSource song;
        song.SetClip(RampClip(options.songSeconds + 1.0));
        Clock().LockToMusic = options.lock;
        MGSysteam::NoteDelayTimeReset();

        std::vector<double> errors;
        Errors result;
        // The stage's start of play: the lead-in, and the music timed to be heard at the clock's 0.
        const int waitMs = Clock().BeginLeadIn(MGSysteam::WordLead(), MGSysteam::FallLead());
        if (options.timedStart)
            result.lead = Clock().StartMusicAhead(song, -Clock().GameTimer).value_or(-1.0);
        double waited = 0.0;
        double previous = Clock().GameTimer;
        while (Clock().GameTimer < options.songSeconds) {
            const double dt = NextFrameTime(options);
            SetFrameTime(dt);
            waited += dt;
            if (!options.timedStart && !song.IsPlaying() && waited * 1000.0 >= waitMs)
                song.Play();
            const double songTime = Clock().GameTimer;
            const bool stalled = options.stallFrom >= 0.0 && songTime >= options.stallFrom &&
                                 songTime < options.stallFrom + options.stallSeconds;
            if (!stalled)
                output->Advance(dt);
            if (options.beforeFrame)
                options.beforeFrame(songTime, song);
            Clock().NoteDeltaTimeUpdate(Clock().GameTimer, MGControlSystem::MusicPosition(song));
            if (Clock().GameTimer < previous)
                result.wentBack = true;
            previous = Clock().GameTimer;
            // From the first audible sample on (sample i of the ramp holds i).
            const auto heard = output->HeardFrame();
            if (!heard || (*heard)[0] < 1.0f || Clock().GameTimer < options.measureFrom)
                continue;
            const double playhead = output->PlayheadFrame();
            const double truth = ((*heard)[0] + (playhead - std::floor(playhead))) / Rate;
            result.last = Clock().GameTimer - truth;
            if (errors.empty())
                result.first = result.last;
            errors.push_back(std::abs(result.last));
        }
        std::sort(errors.begin(), errors.end());
        result.samples = errors.size();
        if (!errors.empty()) {
            result.p50 = errors[errors.size() / 2];
            result.p99 = errors[std::min(errors.size() - 1, errors.size() * 99 / 100)];
            result.max = errors.back();
        }
        return result;
    }

    static void Print(const char* name, const Errors& e) {
        std::printf("%s: p50 %.1f us, p99 %.1f us, max %.1f us, last %.1f us over %zu frames\n", name,
                    e.p50 * 1e6, e.p99 * 1e6, e.max * 1e6, e.last * 1e6, e.samples);
    }

    uint64_t random_ = 42;
};

// From the first audible sample to the end of a three-minute song, for every buffer size of the audio
// buffer page, with callbacks 2 ms early or late and a device clock 0.05 % off: the clock never stands
// more than a millisecond from what is heard.
class MusicLockBufferTest : public MusicLockAudioTest, public ::testing::WithParamInterface<int> {};

TEST_P(MusicLockBufferTest, FromTheFirstAudibleSampleTheClockStaysWithinAMillisecond) {
    Options options;
    options.bufferFrames = GetParam();
    const Errors locked = Play(options);
    Print(("60 Hz frames, buffer " + std::to_string(GetParam())).c_str(), locked);
    EXPECT_GE(locked.lead, 1.0) << "the music was timed ahead for the clock's 0";
    EXPECT_GT(locked.samples, size_t{175 * 60});
    EXPECT_LE(std::abs(locked.first), 0.001) << "at the first audible sample";
    EXPECT_LE(locked.max, 0.001);
    EXPECT_FALSE(locked.wentBack);
}

TEST_P(MusicLockBufferTest, VaryingFramesOnADriftingDeviceStayWithinAMillisecond) {
    Options options;
    options.bufferFrames = GetParam();
    options.varyingFrames = true;
    options.drift = -0.0005;
    const Errors locked = Play(options);
    Print(("130-160 Hz frames, buffer " + std::to_string(GetParam())).c_str(), locked);
    EXPECT_LE(std::abs(locked.first), 0.001);
    EXPECT_LE(locked.max, 0.001);
    EXPECT_FALSE(locked.wentBack);
}

INSTANTIATE_TEST_SUITE_P(BufferSizes, MusicLockBufferTest,
                         ::testing::Values(128, 256, 512, 1024, 2048, 4096));

TEST_F(MusicLockAudioTest, APlainStartAfterTheLeadInPutsTheClockAheadByTheOutputsDelay) {
    for (const int buffer : {512, 2048}) {
        Options options;
        options.bufferFrames = buffer;
        options.timedStart = false;
        options.songSeconds = 10.0;
        const Errors plain = Play(options);
        Print(("plain start, buffer " + std::to_string(buffer)).c_str(), plain);
        // Ahead at the first audible sample: the clock ran while the start was on its way to the
        // output, and the lock closes that only a tenth of a frame at a time.
        EXPECT_GT(plain.first, 0.002) << buffer;
        EXPECT_GT(plain.max, 0.002) << buffer;
    }
}

TEST_F(MusicLockAudioTest, TheToleranceRuleAloneDriftsPastThePerfectWindow) {
    Options options;
    options.lock = false;
    const Errors free = Play(options);
    Print("tolerance rule only", free);
    // 0.05 % of three minutes is 90 ms, more than a word note's Perfect+ window (60 ms), and the rule
    // never corrects it.
    EXPECT_GT(free.first - free.last, 0.085);
    EXPECT_GT(free.max, 0.06);
}

TEST_F(MusicLockAudioTest, ASeekIsCaughtUpByTheToleranceRule) {
    Options options;
    options.songSeconds = 40.0;
    bool sought = false;
    std::vector<double> clocks;
    options.beforeFrame = [&](double songTime, engine::AudioSource& song) {
        if (!sought && songTime >= 20.0) {
            song.SetTime(song.TimeSeconds() + 1.0);
            sought = true;
        }
        if (sought && clocks.size() < 8)
            clocks.push_back(Clock().GameTimer);
    };
    options.measureFrom = 26.0;
    const Errors errors = Play(options);
    Print("after a seek of 1 s", errors);
    ASSERT_EQ(clocks.size(), 8u);
    // A frame while the audio thread has yet to take the seek (the position is not known), then two
    // frames close half of the gap each, then the lock takes over.
    EXPECT_NEAR(clocks[1] - clocks[0], 1.0 / 60.0, 1e-3);
    EXPECT_NEAR(clocks[2] - clocks[1], (1.0 + 1.0 / 60.0) / 2.0, 0.01);
    EXPECT_GT(clocks[3] - clocks[2], 0.2);
    EXPECT_LT(clocks[4] - clocks[3], 1.2 / 60.0);
    EXPECT_LE(errors.p99, 0.001);
    EXPECT_FALSE(errors.wentBack);
}

TEST_F(MusicLockAudioTest, AStallIsCaughtUpByTheToleranceRule) {
    Options options;
    options.songSeconds = 40.0;
    options.stallFrom = 20.0;
    options.stallSeconds = 0.6;
    options.measureFrom = 27.0;
    int halfSteps = 0;
    options.beforeFrame = [&](double, engine::AudioSource&) {
        if (Clock().NoteDeltaTime > 0.0f && std::abs(Clock().NoteDeltaTime - 1.0f / 120.0f) < 1e-6f)
            ++halfSteps;
    };
    const Errors errors = Play(options);
    Print("after a stall of 0.6 s", errors);
    // While the clock stands more than the tolerance ahead it runs at half speed.
    EXPECT_GT(halfSteps, 10);
    EXPECT_LE(errors.p99, 0.001);
    EXPECT_FALSE(errors.wentBack);
}

}  // namespace
}  // namespace rhythm_test

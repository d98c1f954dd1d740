/*
 * Plays generated sine clips through the threaded SDL device and checks that the play position
 * moves forward, stands still while paused and survives a change of buffer size. The fixture picks
 * the driver, shuts the engine down and installs the device before each test. Progress happens on
 * another thread, so the tests poll the source's time instead of stepping it.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "TestSounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioDevice.h"

namespace engine {
namespace {

// SDL's dummy driver runs a real audio thread without a sound card. Waiting on it is the one
// place these tests spend wall-clock time; each wait ends as soon as the condition holds.
class SdlAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before the device is installed; the last argument 1 overwrites a value
        // already in the environment.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        AudioEngine::Shutdown();
        ASSERT_TRUE(AudioSettings::UseDevice(std::make_unique<SdlAudioDevice>()));
    }
    void TearDown() override { AudioEngine::Shutdown(); }

    // Polls up to 400 times, 5 ms apart, so a condition that stays false fails after about 2 s
    // instead of hanging the run.
    template <typename Condition>
    static bool WaitFor(Condition condition) {
        for (int i = 0; i < 400; ++i) {
            if (condition())
                return true;
            SDL_Delay(5);
        }
        return false;
    }
};

TEST_F(SdlAudioDeviceTest, ThreadedDevicePlaysAndReportsAPositionThatMovesForward) {
    EXPECT_EQ(AudioEngine::Instance().Device().Name(), "sdl");
    EXPECT_EQ(AudioSettings::BufferSize(), 512);
    AudioSource source;
    source.SetClip(AudioClip::FromPcm("tone", testing_audio::Sine(2.0, 48000, 2), 48000));
    source.Play();
    ASSERT_TRUE(WaitFor([&] { return source.TimeSeconds() > 0.05; }));
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_GT(AudioSettings::DspTime(), 0.05);
    const double before = source.TimeSeconds();
    source.Pause();
    const double paused = source.TimeSeconds();
    EXPECT_GE(paused, before);
    SDL_Delay(30);
    EXPECT_EQ(source.TimeSeconds(), paused);
    source.UnPause();
    ASSERT_TRUE(WaitFor([&] { return source.TimeSeconds() > paused + 0.05; }));
}

TEST_F(SdlAudioDeviceTest, ResetReopensWithTheNewBufferAndKeepsThePosition) {
    AudioSource source;
    source.SetClip(AudioClip::FromPcm("tone", testing_audio::Sine(2.0, 48000, 1), 48000));
    source.Play();
    ASSERT_TRUE(WaitFor([&] { return source.TimeSeconds() > 0.05; }));
    const double before = source.TimeSeconds();
    ASSERT_TRUE(AudioSettings::Reset(256));
    EXPECT_EQ(AudioSettings::BufferSize(), 256);
    EXPECT_GE(source.TimeSeconds(), before);
    // Playback may go on around the reopening, so the position is held to a 50 ms window and not
    // to equality; a restart from zero would break the lower bound.
    EXPECT_LT(source.TimeSeconds(), before + 0.05);
    ASSERT_TRUE(WaitFor([&] { return source.TimeSeconds() > before + 0.05; }));
}

}  // namespace
}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/DspClockEstimator.h"
#include "engine/base/Lifetime.h"

namespace engine {

// The one audio output of the run: the mixer, the open device and the playback clock. Created
// on first use with a HeadlessAudioDevice that advances with the frame loop; the SDL backend
// installs an SdlAudioDevice through AudioSettings::UseDevice. Main thread only.
class AudioEngine {
public:
    static AudioEngine& Instance();
    static bool Exists();
    // Closes the device and drops every voice; sources made before reattach on their next call.
    // Also run by the frame reset hooks.
    static void Shutdown();
    // Changes on every start of the engine, so sources notice a restart.
    static uint32_t Generation();

    static constexpr int kDefaultSampleRate = 48000;
    static constexpr int kDefaultBufferFrames = 512;
    // The rate the next engine starts with (and clips are resampled to); an already running
    // engine keeps its rate until Shutdown.
    static int ConfiguredSampleRate();
    static void SetConfiguredSampleRate(int sampleRate);

    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    AudioMixer& Mixer() { return *mixer_; }
    AudioDevice& Device() { return *device_; }
    int SampleRate() const { return mixer_->SampleRate(); }
    int BufferFrames() const { return bufferFrames_; }

    // Closes the current device and opens `device` at the current buffer size. When it does not
    // open, the engine falls back to a headless device (sound goes nowhere) and returns false.
    bool UseDevice(std::unique_ptr<AudioDevice> device);
    // Reopens the device with another buffer size; playing sources continue from the position
    // last heard.
    bool Reset(int bufferFrames);

    // Output frames delivered to the device, in seconds.
    double DspTime() const;
    double OutputLatencySeconds() const;
    // The output frame being heard now, estimated from the callbacks; nothing before the first.
    std::optional<double> PlayingFrame();
    // Takes the callback records the audio thread left since the last call.
    void UpdateClock();

private:
    struct ConstructionKey {};

public:
    explicit AudioEngine(ConstructionKey);

private:
    bool OpenDevice();
    void CloseForRestart();

    std::unique_ptr<AudioMixer> mixer_;
    std::unique_ptr<AudioDevice> device_;
    DspClockEstimator clock_;
    int bufferFrames_ = kDefaultBufferFrames;
    AudioMixer::CallbackRecord lastRecord_{};
    bool haveRecord_ = false;
    int frameHook_ = 0;
    Lifetime lifetime_;
};

}  // namespace engine

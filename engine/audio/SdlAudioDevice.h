#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Output through SDL2's audio device: SDL calls the mixer from its audio thread with stereo
// float blocks of the requested size (SDL converts to the hardware format). Works with SDL's
// "dummy" and "disk" drivers (SDL_AUDIODRIVER) where there is no sound card.
class SdlAudioDevice : public AudioDevice {
public:
    // An empty name opens the system's default output.
    explicit SdlAudioDevice(std::string deviceName = {});
    ~SdlAudioDevice() override;

    bool Open(int sampleRate, int bufferFrames, AudioRenderer& renderer) override;
    void Close() override;
    bool IsOpen() const override { return device_ != 0; }
    int SampleRate() const override { return sampleRate_; }
    int BufferFrames() const override { return bufferFrames_; }
    // SDL's own buffer plus about one more in the driver.
    int LatencyFrames() const override { return bufferFrames_ * 2; }
    double ClockSeconds() const override;
    std::string_view Name() const override { return "sdl"; }

private:
    static void Callback(void* self, uint8_t* stream, int length);

    std::string deviceName_;
    uint32_t device_ = 0;
    bool ownsSubsystem_ = false;
    AudioRenderer* renderer_ = nullptr;  // set between Open and Close
    int sampleRate_ = 0;
    int bufferFrames_ = 0;
    std::chrono::steady_clock::time_point epoch_;
};

}  // namespace engine

/*
 * Opens an SDL output device and passes its requests for samples to an AudioRenderer. Open closes
 * any earlier device, stores the renderer, then opens and unpauses the new one; from there SDL's
 * audio thread runs Callback until Close. SDL holds a pointer to this object meanwhile, so it must
 * not move or end before the device is closed.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace engine {

SdlAudioDevice::SdlAudioDevice(std::string deviceName)
    : deviceName_(std::move(deviceName)), epoch_(std::chrono::steady_clock::now()) {}

SdlAudioDevice::~SdlAudioDevice() {
    Close();
}

// Counts from construction on a steady clock, so system time changes don't shift it. The audio
// thread calls this too.
double SdlAudioDevice::ClockSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - epoch_).count();
}

bool SdlAudioDevice::Open(int sampleRate, int bufferFrames, AudioRenderer& renderer) {
    Close();
    // Remembers whether the subsystem was started here, so Close leaves one started elsewhere
    // running.
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("SdlAudioDevice: SDL audio did not start: ") + SDL_GetError());
            return false;
        }
        ownsSubsystem_ = true;
    }
    // Must precede unpausing: Callback uses renderer_ without a null check.
    renderer_ = &renderer;
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = static_cast<Uint16>(bufferFrames);
    wanted.callback = &SdlAudioDevice::Callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // No allowed changes: SDL converts to whatever the hardware takes, so blocks stay as asked.
    device_ =
        SDL_OpenAudioDevice(deviceName_.empty() ? nullptr : deviceName_.c_str(), 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        Log::Warning(std::string("SdlAudioDevice: no audio device: ") + SDL_GetError());
        renderer_ = nullptr;
        if (ownsSubsystem_)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem_ = false;
        return false;
    }
    sampleRate_ = obtained.freq;
    bufferFrames_ = obtained.samples;
    // SDL opens devices paused; callbacks begin here.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

// The device goes first, so no callback can still read renderer_ when it is cleared. Repeated
// calls do nothing.
void SdlAudioDevice::Close() {
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);  // waits for a running callback
    device_ = 0;
    renderer_ = nullptr;
    if (ownsSubsystem_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSubsystem_ = false;
}

void SdlAudioDevice::Callback(void* self, uint8_t* stream, int length) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    // length is in bytes and a stereo float frame takes 8: 4096 bytes are 512 frames.
    const int frames = length / static_cast<int>(2 * sizeof(float));
    device->renderer_->Render(reinterpret_cast<float*>(stream), frames, device->ClockSeconds());
}

}  // namespace engine

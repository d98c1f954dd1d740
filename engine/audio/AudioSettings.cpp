/*
 * Static front for the single AudioEngine: calls go straight to the engine or its mixer, and no
 * setting is stored here.
 */
#include "engine/audio/AudioSettings.h"

#include <algorithm>

#include "engine/audio/AudioEngine.h"

namespace engine {

int AudioSettings::OutputSampleRate() {
    // Answers without calling Instance() while no engine exists; the configured rate stands in
    // until then.
    return AudioEngine::Exists() ? AudioEngine::Instance().SampleRate() : AudioEngine::ConfiguredSampleRate();
}

double AudioSettings::DspTime() {
    return AudioEngine::Instance().DspTime();
}

double AudioSettings::OutputLatency() {
    return AudioEngine::Instance().OutputLatencySeconds();
}

int AudioSettings::BufferSize() {
    return AudioEngine::Instance().BufferFrames();
}

bool AudioSettings::Reset(int bufferSize) {
    return AudioEngine::Instance().Reset(bufferSize);
}

bool AudioSettings::UseDevice(std::unique_ptr<AudioDevice> device) {
    return AudioEngine::Instance().UseDevice(std::move(device));
}

float AudioSettings::MasterVolume() {
    return AudioEngine::Instance().Mixer().MasterVolume();
}

void AudioSettings::SetMasterVolume(float volume) {
    // Limited before the mixer sees it: 1.5 arrives as 1.0 and -0.2 as 0.0.
    AudioEngine::Instance().Mixer().SetMasterVolume(std::clamp(volume, 0.0f, 1.0f));
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/PcmBuffer.h"

namespace engine {

// Decoded sound held in memory. The samples are kept at the mixer's output rate (resampled on
// load when the source has another rate); the clip still reports its own rate and sample count,
// so positions read in the clip's samples. Immutable once made; shared by the sources that play it.
class AudioClip {
public:
    // Decoding from a file or bytes (WAV, Ogg Vorbis or MP3, told apart by their content). A
    // failure returns nullptr and logs a warning naming the clip. An outputRate of 0 means the
    // configured output rate (AudioSettings::OutputSampleRate).
    static std::shared_ptr<AudioClip> LoadFile(const std::string& path, int outputRate = 0);
    static std::shared_ptr<AudioClip> LoadBytes(std::string name, std::span<const uint8_t> bytes,
                                                int outputRate = 0);
    // A clip from samples made in code; nullptr when the layout is invalid.
    static std::shared_ptr<AudioClip> FromPcm(std::string name, PcmBuffer pcm, int outputRate = 0);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    // The clip's own sample rate and length in its own samples (frames).
    int Frequency() const { return frequency_; }
    int64_t Samples() const { return samples_; }
    float LengthSeconds() const { return frequency_ > 0 ? static_cast<float>(samples_) / frequency_ : 0.0f; }

    // For the mixer: interleaved frames at PcmRate().
    const float* Pcm() const { return pcm_.samples.data(); }
    int64_t PcmFrames() const { return pcm_.Frames(); }
    int PcmRate() const { return pcm_.frequency; }

private:
    struct ConstructionKey {};

public:
    AudioClip(ConstructionKey, std::string name, int frequency, int64_t samples, PcmBuffer pcm);

private:
    std::string name_;
    int channels_ = 0;
    int frequency_ = 0;
    int64_t samples_ = 0;
    PcmBuffer pcm_;
};

}  // namespace engine

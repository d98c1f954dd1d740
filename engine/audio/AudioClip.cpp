/*
 * Turns a file, encoded bytes or ready samples into an AudioClip. LoadFile reads the whole file
 * and passes it to LoadBytes, which decodes it and passes the samples to FromPcm, where the layout
 * is checked and the rate converted. A failure at any of these steps goes through Fail, which logs
 * it and gives the caller a null clip.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/AudioSettings.h"
#include "engine/audio/LinearResampler.h"
#include "engine/audio/Mp3Decoder.h"
#include "engine/audio/OggDecoder.h"
#include "engine/audio/WavDecoder.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

std::shared_ptr<AudioClip> Fail(const std::string& name, const std::string& reason) {
    Log::Warning("AudioClip \"" + name + "\" not loaded: " + reason);
    return nullptr;
}

// The content is tested for WAV, then Ogg, then MP3, and the first match decides: if that decoder
// fails, its error is returned and no other format is tried.
std::optional<PcmBuffer> DecodeAny(std::span<const uint8_t> bytes, std::string& error) {
    if (WavDecoder::LooksLikeWav(bytes))
        return WavDecoder::Decode(bytes, error);
    if (OggDecoder::LooksLikeOgg(bytes))
        return OggDecoder::Decode(bytes, error);
    if (Mp3Decoder::LooksLikeMp3(bytes))
        return Mp3Decoder::Decode(bytes, error);
    error = "unknown audio format";
    return std::nullopt;
}

}  // namespace

// Members are initialised in declaration order, with pcm_ last, so channels_ is read before the
// buffer is moved from.
AudioClip::AudioClip(ConstructionKey, std::string name, int frequency, int64_t samples, PcmBuffer pcm)
    : name_(std::move(name)),
      channels_(pcm.channels),
      frequency_(frequency),
      samples_(samples),
      pcm_(std::move(pcm)) {}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& path, int outputRate) {
    const std::string name = std::filesystem::path(path).stem().string();
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return Fail(name, "cannot open " + path);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return LoadBytes(name, bytes, outputRate);
}

std::shared_ptr<AudioClip> AudioClip::LoadBytes(std::string name, std::span<const uint8_t> bytes,
                                                int outputRate) {
    std::string error;
    std::optional<PcmBuffer> pcm = DecodeAny(bytes, error);
    if (!pcm)
        return Fail(name, error);
    return FromPcm(std::move(name), std::move(*pcm), outputRate);
}

std::shared_ptr<AudioClip> AudioClip::FromPcm(std::string name, PcmBuffer pcm, int outputRate) {
    // The channel check comes first because the remainder would otherwise divide by zero. Five
    // samples in two channels are refused, since the last frame would be incomplete; an empty
    // buffer passes and makes a clip of length 0.
    if (pcm.channels < 1 || pcm.frequency < 1 ||
        pcm.samples.size() % static_cast<size_t>(pcm.channels) != 0) {
        return Fail(name, "invalid sample layout");
    }
    if (outputRate <= 0)
        outputRate = AudioSettings::OutputSampleRate();
    // Both are taken before resampling replaces the buffer. One second at 44100 Hz played at 48000
    // still reports 44100 samples at 44100 Hz, so LengthSeconds stays 1.
    const int frequency = pcm.frequency;
    const int64_t samples = pcm.Frames();
    if (frequency != outputRate)
        pcm = LinearResampler::Resample(pcm, outputRate);
    return std::make_shared<AudioClip>(ConstructionKey{}, std::move(name), frequency, samples,
                                       std::move(pcm));
}

}  // namespace engine

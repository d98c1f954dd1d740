#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/PcmBuffer.h"

namespace engine::testing_audio {

// Sine wave of `seconds` at `frequency`, each channel a little apart in pitch.
PcmBuffer Sine(double seconds, int frequency, int channels, double hertz = 440.0);
// Mono clip whose sample i holds the value i: what is heard names the clip sample exactly.
PcmBuffer Ramp(int64_t frames, int frequency);
// Mono clip holding one value everywhere.
PcmBuffer Constant(int64_t frames, int frequency, float value);

enum class WavSampleFormat { Unsigned8, Int16, Int24, Int32, Float32, Float64 };
std::vector<uint8_t> EncodeWav(const PcmBuffer& pcm, WavSampleFormat format, bool extensible = false);
std::vector<uint8_t> EncodeOgg(const PcmBuffer& pcm);
std::vector<uint8_t> EncodeMp3(const PcmBuffer& pcm);

}  // namespace engine::testing_audio

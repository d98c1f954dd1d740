#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Decoded audio: interleaved float samples in [-1, 1] with their layout.
struct PcmBuffer {
    std::vector<float> samples;
    int channels = 0;
    int frequency = 0;

    int64_t Frames() const { return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0; }
};

}  // namespace engine

#pragma once

#include "engine/audio/PcmBuffer.h"

namespace engine {

// Converts a buffer to another sample rate by linear interpolation between neighbouring frames.
class LinearResampler {
public:
    static PcmBuffer Resample(const PcmBuffer& source, int targetFrequency);
};

}  // namespace engine

/*
 * Maps each output frame back to a fractional source position and blends the two source frames
 * around it, channel by channel.
 */
#include "engine/audio/LinearResampler.h"

#include <cmath>

namespace engine {

PcmBuffer LinearResampler::Resample(const PcmBuffer& source, int targetFrequency) {
    PcmBuffer result;
    result.channels = source.channels;
    result.frequency = targetFrequency;
    const int64_t sourceFrames = source.Frames();
    // Empty input or a non-positive rate gives a buffer without samples, still labelled with the
    // target rate, and keeps zero out of the divisions.
    if (sourceFrames == 0 || source.frequency <= 0 || targetFrequency <= 0)
        return result;
    // Source frames per output frame: 44100 to 48000 Hz gives 0.91875, so 44100 frames become
    // 48000.
    const double ratio = static_cast<double>(source.frequency) / targetFrequency;
    const auto frames = static_cast<int64_t>(std::llround(sourceFrames / ratio));
    const int channels = source.channels;
    result.samples.resize(static_cast<size_t>(frames * channels));
    for (int64_t frame = 0; frame < frames; ++frame) {
        const double position = frame * ratio;
        auto index = static_cast<int64_t>(position);
        if (index >= sourceFrames - 1)
            index = sourceFrames - 1;
        // The last frame is its own neighbour. Doubling 100 frames ends at position 99.5, where
        // both sides are frame 99.
        const int64_t next = index + 1 < sourceFrames ? index + 1 : index;
        const auto fraction = static_cast<float>(position - static_cast<double>(index));
        const float* a = &source.samples[static_cast<size_t>(index * channels)];
        const float* b = &source.samples[static_cast<size_t>(next * channels)];
        float* out = &result.samples[static_cast<size_t>(frame * channels)];
        for (int channel = 0; channel < channels; ++channel) {
            out[channel] = a[channel] + (b[channel] - a[channel]) * fraction;
        }
    }
    return result;
}

}  // namespace engine

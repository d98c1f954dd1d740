/*
 * Synthesizes two mono clips sample by sample, so neither needs an audio asset. Silence allocates
 * a zeroed buffer of the final length, AddTone mixes decaying sines into it, and the finished
 * buffer is moved into a clip. Each public method builds its clip on the first call and hands out
 * the same shared pointer afterwards.
 */
#include "screens/settings/TestTracks.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/PcmBuffer.h"

namespace {

// A decaying tone added at `start` seconds.
void AddTone(engine::PcmBuffer& pcm, double start, double length, double frequency, float level,
             double decay) {
    const int rate = pcm.frequency;
    const auto first = static_cast<size_t>(start * rate);
    const auto count = static_cast<size_t>(length * rate);
    // The second test cuts a tone off at the end of the buffer, so a late start shortens the tone
    // and never grows the clip.
    for (size_t i = 0; i < count && first + i < pcm.samples.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // The min() factor is a short linear attack: it reaches 1 at t = 0.0005 s, which is 24
        // samples at 48000 Hz. Starting from zero avoids a hard edge, and the exponential then
        // falls to about 37% after `decay` seconds.
        const double envelope = std::exp(-t / decay) * std::min(1.0, t * 2000.0);
        // Adds to what is there, so tones that overlap are mixed; this relies on the buffer
        // starting at zero.
        pcm.samples[first + i] +=
            static_cast<float>(level * envelope * std::sin(2.0 * std::numbers::pi * frequency * t));
    }
}

engine::PcmBuffer Silence(double seconds) {
    engine::PcmBuffer pcm;
    pcm.channels = 1;
    pcm.frequency = TestTracks::SampleRate;
    pcm.samples.assign(static_cast<size_t>(seconds * TestTracks::SampleRate), 0.0f);
    return pcm;
}

}  // namespace

std::shared_ptr<const engine::AudioClip> TestTracks::Calibration() {
    static const std::shared_ptr<const engine::AudioClip> clip = [] {
        engine::PcmBuffer pcm = Silence(CalibrationSeconds);
        for (int second = 0; second < 8; ++second) {
            if (second % 2 == 0) {
                AddTone(pcm, second, 0.12, 1760.0, 0.7f, 0.03);
                AddTone(pcm, second, 0.2, 880.0, 0.35f, 0.06);
            } else {
                AddTone(pcm, second, 0.06, 1320.0, 0.25f, 0.015);
            }
        }
        return std::shared_ptr<const engine::AudioClip>(
            engine::AudioClip::FromPcm("CorrectionBGM", std::move(pcm)));
    }();
    return clip;
}

std::shared_ptr<const engine::AudioClip> TestTracks::Listening() {
    static const std::shared_ptr<const engine::AudioClip> clip = [] {
        constexpr double beat = 0.25;
        constexpr double notes[] = {523.25, 659.25, 783.99, 1046.5, 783.99, 659.25, 587.33, 493.88,
                                    523.25, 659.25, 783.99, 987.77, 1046.5, 783.99, 659.25, 523.25};
        engine::PcmBuffer pcm = Silence(beat * std::size(notes));
        // Sixteen notes of 0.25 s fill 4 s. Each tone lasts 0.2375 s, so it ends before the next
        // one starts.
        for (size_t i = 0; i < std::size(notes); ++i)
            AddTone(pcm, beat * static_cast<double>(i), beat * 0.95, notes[i], 0.4f, 0.12);
        return std::shared_ptr<const engine::AudioClip>(
            engine::AudioClip::FromPcm("DspTestBGM", std::move(pcm)));
    }();
    return clip;
}

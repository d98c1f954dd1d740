/*
 * Mixes tones, sweeps, noise and kicks into one mono float buffer of fixed length. The Add methods
 * sum onto what is already there and stop at the buffer's end, so voices can overlap and the total
 * may exceed 1. Normalize is therefore meant to come after the last voice, followed by FadeEdges,
 * and ToPcm16 converts the result.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

// Phase counts cycles, not radians, and only its fraction matters. The triangle runs from -1 at 0
// through 0 at 0.25 to 1 at 0.5 and back. Square and saw stay within 0.6 and 0.7, below the sine's
// full range.
float Oscillate(Wave wave, double phase) {
    const double cycle = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * cycle));
        case Wave::Square:
            return cycle < 0.5 ? 0.6f : -0.6f;
        case Wave::Triangle:
            return static_cast<float>(cycle < 0.5 ? 4.0 * cycle - 1.0 : 3.0 - 4.0 * cycle);
        case Wave::Saw:
            return static_cast<float>(0.7 * (2.0 * cycle - 1.0));
    }
    return 0.0f;
}

float Envelope(double t, double duration, double attack, double release) {
    if (t < attack)
        return static_cast<float>(t / attack);
    const double untilEnd = duration - t;
    if (untilEnd < release)
        return static_cast<float>(std::max(0.0, untilEnd / release));
    return 1.0f;
}

}  // namespace

Synth::Synth(int sampleRate, double seconds)
    : sampleRate_(sampleRate), samples_(static_cast<size_t>(std::ceil(seconds * sampleRate)), 0.0f) {}

// Rounds to the nearest sample and turns negative times into 0, which keeps the cast to an
// unsigned type valid.
size_t Synth::IndexOf(double seconds) const {
    return static_cast<size_t>(std::max(0.0, std::round(seconds * sampleRate_)));
}

void Synth::AddTone(double start, double duration, double frequency, float amplitude, Wave wave,
                    double attack, double release) {
    const size_t first = IndexOf(start);
    const size_t count = IndexOf(duration);
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate_;
        samples_[first + i] +=
            amplitude * Envelope(t, duration, attack, release) * Oscillate(wave, frequency * t);
    }
}

void Synth::AddSweep(double start, double duration, double fromFrequency, double toFrequency, float amplitude,
                     Wave wave) {
    const size_t first = IndexOf(start);
    const size_t count = IndexOf(duration);
    double phase = 0.0;
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate_;
        const double progress = duration > 0 ? t / duration : 0.0;
        // The phase is summed sample by sample because the frequency changes; frequency times t,
        // as in AddTone, would give the wrong pitch here.
        phase += (fromFrequency + (toFrequency - fromFrequency) * progress) / sampleRate_;
        samples_[first + i] += amplitude * Envelope(t, duration, 0.004, 0.04) * Oscillate(wave, phase);
    }
}

void Synth::AddNoise(double start, double duration, float amplitude) {
    const size_t first = IndexOf(start);
    const size_t count = IndexOf(duration);
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        // The state carries over between calls, so two bursts in one synth differ, while the same
        // sequence of calls repeats exactly.
        noiseState_ = noiseState_ * 1664525u + 1013904223u;
        const float white = static_cast<float>(noiseState_ >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
        const double t = static_cast<double>(i) / sampleRate_;
        // Decays to e^-6, about 0.25%, by the end, whatever the duration.
        samples_[first + i] += amplitude * white * static_cast<float>(std::exp(-t * 6.0 / duration));
    }
}

void Synth::AddKick(double start, float amplitude) {
    const double duration = 0.18;
    const size_t first = IndexOf(start);
    const size_t count = IndexOf(duration);
    double phase = 0.0;
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate_;
        // The pitch drops quickly from 150 Hz towards 45 Hz, which gives the thump.
        phase += (45.0 + 105.0 * std::exp(-t * 30.0)) / sampleRate_;
        samples_[first + i] +=
            amplitude * static_cast<float>(std::exp(-t * 18.0)) * Oscillate(Wave::Sine, phase);
    }
}

void Synth::Normalize(float peak) {
    float loudest = 0.0f;
    for (float sample : samples_)
        loudest = std::max(loudest, std::abs(sample));
    // A silent or empty buffer stays as it is; scaling it would divide by zero.
    if (loudest <= 0.0f)
        return;
    const float scale = peak / loudest;
    for (float& sample : samples_)
        sample *= scale;
}

void Synth::FadeEdges(double seconds) {
    // Limited to half the buffer so the two fades never overlap. At 44100 Hz, 0.002 s is 88
    // samples, and the first and last samples become 0.
    const size_t count = std::min(IndexOf(seconds), samples_.size() / 2);
    for (size_t i = 0; i < count; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(count);
        samples_[i] *= gain;
        samples_[samples_.size() - 1 - i] *= gain;
    }
}

// Clamping first keeps loud samples from overflowing 16 bits: 1.5 becomes 32767 and -1.5 becomes
// -32767.
std::vector<int16_t> Synth::ToPcm16() const {
    std::vector<int16_t> pcm(samples_.size());
    for (size_t i = 0; i < samples_.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples_[i], -1.0f, 1.0f) * 32767.0f));
    return pcm;
}

// Equal temperament around note 69 at 440 Hz: twelve notes up doubles it, so 81 gives 880 Hz.
double NoteFrequency(int midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

}  // namespace soundgen

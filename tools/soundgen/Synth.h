#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

enum class Wave { Sine, Square, Triangle, Saw };

// A mono sample buffer that tones, noise bursts and drum hits are mixed into.
class Synth {
public:
    Synth(int sampleRate, double seconds);

    int SampleRate() const { return sampleRate_; }
    const std::vector<float>& Samples() const { return samples_; }

    // A tone with a linear attack and an exponential-ish release that ends at start + duration.
    void AddTone(double start, double duration, double frequency, float amplitude, Wave wave = Wave::Sine,
                 double attack = 0.005, double release = 0.05);
    // A tone gliding from one frequency to another.
    void AddSweep(double start, double duration, double fromFrequency, double toFrequency, float amplitude,
                  Wave wave = Wave::Sine);
    // White noise with a fast decay (hi-hats, shakers).
    void AddNoise(double start, double duration, float amplitude);
    // A kick drum: a sine falling from 150 Hz to 45 Hz.
    void AddKick(double start, float amplitude);
    // Scales the peak to `peak` (nothing for silence).
    void Normalize(float peak);
    // Short fades at both ends so a clip starts and ends at zero.
    void FadeEdges(double seconds);

    // Signed 16-bit samples.
    std::vector<int16_t> ToPcm16() const;

private:
    size_t IndexOf(double seconds) const;

    int sampleRate_;
    std::vector<float> samples_;
    uint32_t noiseState_ = 0x12345678u;
};

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteFrequency(int midiNote);

}  // namespace soundgen

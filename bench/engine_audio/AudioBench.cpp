/*
 * Measures how far a song's reported position lies from what the device is playing, and how long
 * the mixer takes to fill one callback. The first run steps a headless device by hand through
 * three simulated minutes and publishes the errors as counters, which matter more than its run
 * time. The second calls AudioMixer directly, with no device. Both play generated clips at the one
 * shared rate.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudioDevice.h"

namespace engine {
namespace {

constexpr int kRate = 48000;

// Each sample holds its own index, so a heard value tells its place in the clip. This needs
// indexes a float can hold exactly, up to 2^24: 182 s is 8,736,000 samples, and the limit is
// reached near 349 s.
std::shared_ptr<AudioClip> RampClip(double seconds) {
    PcmBuffer pcm;
    pcm.channels = 1;
    pcm.frequency = kRate;
    pcm.samples.resize(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < pcm.samples.size(); ++i)
        pcm.samples[i] = static_cast<float>(i);
    return AudioClip::FromPcm("ramp", std::move(pcm), kRate);
}

std::shared_ptr<AudioClip> SineClip(double seconds, int channels) {
    PcmBuffer pcm;
    pcm.channels = channels;
    pcm.frequency = kRate;
    const auto frames = static_cast<size_t>(seconds * kRate);
    pcm.samples.resize(frames * static_cast<size_t>(channels));
    for (size_t i = 0; i < pcm.samples.size(); ++i) {
        // Samples are interleaved, so the integer division i / channels gives the channels of a
        // frame the same phase: in stereo, samples 6 and 7 both belong to frame 3.
        pcm.samples[i] = static_cast<float>(
            0.1 * std::sin(2.0 * M_PI * 440.0 * static_cast<double>(i / channels) / kRate));
    }
    return AudioClip::FromPcm("sine", std::move(pcm), kRate);
}

// A 3-minute song on a headless device with 512-frame callbacks jittered by ±2 ms and a device
// clock 0.05 % fast, its position read once per 60 Hz frame and compared with the clip sample
// at the device's output (the song is a ramp, so the heard value is the sample index).
void BM_PlaybackPositionAccuracy(benchmark::State& state) {
    const auto clip = RampClip(182.0);
    std::vector<double> errors;
    for (auto _ : state) {
        AudioEngine::Shutdown();
        HeadlessAudioDeviceOptions options;
        options.callbackJitterSeconds = 0.002;
        options.clockDrift = 0.0005;
        options.seed = 20261228;
        // Device time then moves through the Advance calls below, not with engine frames.
        options.advanceWithFrames = false;
        auto owned = std::make_unique<HeadlessAudioDevice>(options);
        // Ownership moves to AudioSettings on the next line; this pointer is for stepping and
        // reading the device and must not be used after the shutdown.
        HeadlessAudioDevice* device = owned.get();
        AudioSettings::UseDevice(std::move(owned));
        AudioSettings::Reset(512);
        AudioSource song;
        song.SetClip(clip);
        for (int frame = 0; frame < 60; ++frame)
            device->Advance(1.0 / 60.0);
        song.Play();
        errors.clear();
        // 10,800 reads over 180 s. The fast clock adds about 0.09 s, so the 182 s clip does not
        // run out.
        for (int frame = 0; frame < 180 * 60; ++frame) {
            device->Advance(1.0 / 60.0);
            const double reported = song.TimeSeconds();
            const auto heard = device->HeardFrame();
            // Silence reads as 0, the same as the ramp's first sample, so values below 1 are left
            // out.
            if (!heard || (*heard)[0] < 1.0f)
                continue;
            const double playhead = device->PlayheadFrame();
            // The heard value is a whole sample index; the playhead's fraction refines it. Index
            // 48000 with a playhead ending in .25 gives 48000.25 / 48000, about 1.000005 s.
            const double truth = ((*heard)[0] + (playhead - std::floor(playhead))) / kRate;
            errors.push_back(std::abs(reported - truth));
        }
    }
    AudioEngine::Shutdown();
    std::sort(errors.begin(), errors.end());
    if (errors.empty())
        return;
    state.counters["p50_us"] = errors[errors.size() / 2] * 1e6;
    state.counters["p99_us"] = errors[errors.size() * 99 / 100] * 1e6;
    state.counters["max_us"] = errors.back() * 1e6;
    state.counters["reads"] = static_cast<double>(errors.size());
}
BENCHMARK(BM_PlaybackPositionAccuracy)->Unit(benchmark::kMillisecond)->Iterations(1);

// One 512-frame callback mixing 32 voices: 16 stereo and 16 mono, half of them at another pitch.
void BM_MixerCallback32Voices(benchmark::State& state) {
    auto owned = std::make_unique<AudioMixer>(kRate);
    AudioMixer& mixer = *owned;
    const auto stereo = SineClip(2.0, 2);
    const auto mono = SineClip(2.0, 1);
    for (int i = 0; i < 32; ++i) {
        const int group = mixer.CreateGroup();
        // Even voices keep pitch 1 and odd ones get 1.25, so the stereo and mono halves each have
        // eight voices of either kind.
        mixer.SetGroupParams(group, 0.5f, false, i % 2 == 0 ? 1.0f : 1.25f);
        const int voice = mixer.AcquireVoice(group);
        mixer.PlayVoice(voice, i < 16 ? stereo : mono, i * 100.0, true, 1.0f);
    }
    std::vector<float> out(512 * 2);
    double time = 0.0;
    AudioMixer::CallbackRecord record;
    for (auto _ : state) {
        mixer.Render(out.data(), 512, time);
        time += 512.0 / kRate;
        mixer.PopCallbackRecord(record);
        benchmark::DoNotOptimize(out.data());
    }
    // Voice-frames mixed per second; one callback has 10.67 ms of real time to finish.
    state.SetItemsProcessed(state.iterations() * 512 * 32);
}
BENCHMARK(BM_MixerCallback32Voices)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine

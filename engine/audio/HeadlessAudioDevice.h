#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Lifetime.h"

namespace engine {

struct HeadlessAudioDeviceOptions {
    // Each callback arrives up to this many seconds early or late (uniform, from `seed`).
    double callbackJitterSeconds = 0.0;
    // The device consumes rate × (1 + clockDrift) frames per second of the time source.
    double clockDrift = 0.0;
    uint32_t seed = 1;
    // Buffers the device keeps queued behind the one being rendered; latency is
    // bufferFrames × (1 + queuedBuffers).
    int queuedBuffers = 1;
    // Advance by the frame's unscaled delta in the Input phase of every frame.
    bool advanceWithFrames = true;
};

// A virtual output without a thread: time moves only through Advance, which runs the callbacks
// that fall due on the calling thread. Block k is asked for at k × bufferFrames / deviceRate
// seconds after Open (plus jitter) and heard LatencyFrames later, so the device knows exactly
// which output frame is at its output at any moment.
class HeadlessAudioDevice : public AudioDevice {
public:
    explicit HeadlessAudioDevice(HeadlessAudioDeviceOptions options = {});
    ~HeadlessAudioDevice() override;

    bool Open(int sampleRate, int bufferFrames, AudioRenderer& renderer) override;
    void Close() override;
    bool IsOpen() const override { return renderer_ != nullptr; }
    int SampleRate() const override { return sampleRate_; }
    int BufferFrames() const override { return bufferFrames_; }
    int LatencyFrames() const override { return bufferFrames_ * (1 + options_.queuedBuffers); }
    double ClockSeconds() const override { return now_; }
    std::string_view Name() const override { return "headless"; }

    void Advance(double realSeconds);

    // Frames of this device's output heard since Open, with the fraction of the current one;
    // negative until the first frame reaches the output.
    double PlayheadFrame() const;
    // The stereo frame at the output now (the device's own copy of what it was given); nothing
    // before the first frame is heard.
    std::optional<std::array<float, 2>> HeardFrame() const;
    int64_t FramesRendered() const { return framesRendered_; }
    int64_t CallbackCount() const { return callbacks_; }

    // Keeps a copy of every rendered frame (interleaved stereo) until taken.
    void SetCapture(bool capture) { capture_ = capture; }
    std::vector<float> TakeCaptured();

private:
    double DeviceRate() const { return sampleRate_ * (1.0 + options_.clockDrift); }
    double NextJitter();
    void ScheduleNextCallback();

    HeadlessAudioDeviceOptions options_;
    AudioRenderer* renderer_ = nullptr;  // set between Open and Close; the engine outlives that span
    int sampleRate_ = 0;
    int bufferFrames_ = 0;
    double now_ = 0.0;
    double openedAt_ = 0.0;
    double nextCallbackAt_ = 0.0;
    int64_t framesRendered_ = 0;
    int64_t callbacks_ = 0;
    uint64_t randomState_ = 0;
    std::vector<float> block_;
    // The frames queued in the device, indexed by output frame modulo the ring size.
    std::vector<float> queue_;
    int64_t queueFrames_ = 0;
    bool capture_ = false;
    std::vector<float> captured_;
    int frameHook_ = 0;
    Lifetime lifetime_;
};

}  // namespace engine

/*
 * Simulates an output device on a clock that Advance moves. Open plans the first callback; each
 * due callback renders a block, copies it into a ring queue and plans the next. PlayheadFrame
 * derives the audible frame from elapsed time and latency, and HeardFrame looks it up in the ring.
 */
#include "engine/audio/HeadlessAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FrameHooks.h"
#include "engine/base/Time.h"

namespace engine {

HeadlessAudioDevice::HeadlessAudioDevice(HeadlessAudioDeviceOptions options)
    : options_(options), randomState_(0x9E3779B97F4A7C15ull ^ options.seed) {
    // A negative count would push the latency below one buffer.
    options_.queuedBuffers = std::max(0, options_.queuedBuffers);
}

HeadlessAudioDevice::~HeadlessAudioDevice() {
    Close();
}

bool HeadlessAudioDevice::Open(int sampleRate, int bufferFrames, AudioRenderer& renderer) {
    // Closing first removes an earlier frame hook, so reopening cannot advance the clock twice per
    // frame.
    Close();
    if (sampleRate <= 0 || bufferFrames <= 0)
        return false;
    renderer_ = &renderer;
    sampleRate_ = sampleRate;
    bufferFrames_ = bufferFrames;
    openedAt_ = now_;
    framesRendered_ = 0;
    callbacks_ = 0;
    block_.assign(static_cast<size_t>(bufferFrames) * 2, 0.0f);
    // Four blocks beyond the latency: with 512-frame buffers and one queued, 1024 + 2048 = 3072
    // frames.
    queueFrames_ = static_cast<int64_t>(LatencyFrames()) + 4 * bufferFrames;
    queue_.assign(static_cast<size_t>(queueFrames_) * 2, 0.0f);
    // Must precede scheduling, which never moves the callback time backwards and would otherwise
    // keep a time from an earlier opening.
    nextCallbackAt_ = openedAt_;
    ScheduleNextCallback();
    if (options_.advanceWithFrames) {
        frameHook_ = FrameHooks::Add(FramePhase::Input, [this, alive = lifetime_.Ref()] {
            if (alive)
                Advance(Time::UnscaledDeltaTime());
        });
    }
    return true;
}

void HeadlessAudioDevice::Close() {
    if (frameHook_ != 0)
        FrameHooks::Remove(frameHook_);
    frameHook_ = 0;
    renderer_ = nullptr;
}

double HeadlessAudioDevice::NextJitter() {
    if (options_.callbackJitterSeconds <= 0.0)
        return 0.0;
    // splitmix64
    uint64_t z = (randomState_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits give a value from 0 up to but excluding 1, then stretched to run from minus
    // to plus the jitter.
    const double unit = static_cast<double>(z >> 11) / static_cast<double>(1ull << 53);
    return (unit * 2.0 - 1.0) * options_.callbackJitterSeconds;
}

void HeadlessAudioDevice::ScheduleNextCallback() {
    // Counted from the opening, not from the previous callback, so jitter does not add up.
    const double ideal = openedAt_ + static_cast<double>(callbacks_) * bufferFrames_ / DeviceRate();
    // Callbacks keep their order and never come before the device opened.
    nextCallbackAt_ = std::max({ideal + NextJitter(), nextCallbackAt_, openedAt_});
}

void HeadlessAudioDevice::Advance(double realSeconds) {
    if (realSeconds > 0.0)
        now_ += realSeconds;
    // One long step catches up on everything due: without jitter or drift, a first step of 0.1 s
    // with 512 frames at 48000 Hz runs 10 callbacks. Each receives its own due time, not now_.
    while (renderer_ != nullptr && nextCallbackAt_ <= now_) {
        renderer_->Render(block_.data(), bufferFrames_, nextCallbackAt_);
        for (int frame = 0; frame < bufferFrames_; ++frame) {
            const size_t slot = static_cast<size_t>((framesRendered_ + frame) % queueFrames_) * 2;
            queue_[slot] = block_[static_cast<size_t>(frame) * 2];
            queue_[slot + 1] = block_[static_cast<size_t>(frame) * 2 + 1];
        }
        if (capture_)
            captured_.insert(captured_.end(), block_.begin(), block_.end());
        framesRendered_ += bufferFrames_;
        ++callbacks_;
        ScheduleNextCallback();
    }
}

double HeadlessAudioDevice::PlayheadFrame() const {
    // 0.05 s after opening at 48000 Hz without drift, a latency of 1024 gives 2400 - 1024 = 1376.
    return (now_ - openedAt_) * DeviceRate() - LatencyFrames();
}

std::optional<std::array<float, 2>> HeadlessAudioDevice::HeardFrame() const {
    const double playhead = PlayheadFrame();
    if (!IsOpen() || playhead < 0.0)
        return std::nullopt;
    const auto frame = static_cast<int64_t>(std::floor(playhead));
    // Frames not rendered yet, or already overwritten in the ring, cannot be returned.
    if (frame >= framesRendered_ || frame < framesRendered_ - queueFrames_)
        return std::nullopt;
    const size_t slot = static_cast<size_t>(frame % queueFrames_) * 2;
    return std::array<float, 2>{queue_[slot], queue_[slot + 1]};
}

std::vector<float> HeadlessAudioDevice::TakeCaptured() {
    std::vector<float> result;
    result.swap(captured_);
    return result;
}

}  // namespace engine

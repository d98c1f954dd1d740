/*
 * Simulates a device's clock and event queue in memory. NextFrameDelta makes each frame's length
 * and adds it to the realtime clock, Poll hands over queued events once, and Present counts the
 * frame before running the handler.
 */
#include "engine/core/HeadlessBackend.h"

#include <algorithm>

namespace engine {

HeadlessBackend::HeadlessBackend(double frameDelta, ScreenSize screen)
    : frameDelta_(frameDelta < 0.0 ? 0.0 : frameDelta), screen_(screen) {}

void HeadlessBackend::SetFrameJitter(double seconds, uint32_t seed) {
    jitter_ = seconds > 0.0 ? seconds : 0.0;
    jitterState_ = seed;
}

double HeadlessBackend::NextFrameDelta() {
    double delta = frameDelta_;
    if (jitter_ > 0.0) {
        jitterState_ = jitterState_ * 6364136223846793005ull + 1442695040888963407ull;
        // The top 53 bits fit a double exactly, so unit lies in [0, 1); unit 0.25 with jitter
        // 0.004 shifts the frame by -0.002.
        const double unit = static_cast<double>(jitterState_ >> 11) / static_cast<double>(1ull << 53);
        delta = std::max(0.0, delta + jitter_ * (2.0 * unit - 1.0));
    }
    realtime_ += delta;
    return delta;
}

void HeadlessBackend::Poll(InputState& /*input*/, std::vector<ApplicationEvent>& events) {
    if (pendingEvents_.empty())
        return;
    events.insert(events.end(), pendingEvents_.begin(), pendingEvents_.end());
    pendingEvents_.clear();
}

void HeadlessBackend::Present() {
    ++presentCount_;
    if (presentHandler_)
        presentHandler_();
}

}  // namespace engine

#include "engine/core/HeadlessBackend.h"

namespace engine {

HeadlessBackend::HeadlessBackend(double frameDelta, ScreenSize screen)
    : frameDelta_(frameDelta < 0.0 ? 0.0 : frameDelta), screen_(screen) {}

double HeadlessBackend::NextFrameDelta() {
    realtime_ += frameDelta_;
    return frameDelta_;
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

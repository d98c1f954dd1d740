/*
 * Holds injected events in one list and releases them by frame number and, for timed ones, by the
 * realtime clock. BeginFrame must run first, since it advances the frame number and clears the
 * one-frame flags. DeliverDue may then take timed events, and ApplyInjected puts whatever is still
 * due into the shared state.
 */
#include "engine/core/Input.h"

#include <algorithm>

#include "engine/base/Time.h"

namespace engine {

Touch Input::GetTouch(int index) {
    const auto& touches = state_.Touches();
    if (index < 0 || index >= static_cast<int>(touches.size()))
        return Touch{};
    return touches[static_cast<size_t>(index)];
}

void Input::Inject(const InputEvent& event, int framesLater) {
    // Injected during frame 7 with framesLater 2, an event arrives in frame 10.
    injected_.push_back({frame_ + 1 + std::max(framesLater, 0), event});
}

long long Input::InjectAt(const InputEvent& event, double time) {
    injected_.push_back({frame_ + 1, event.At(time), time, ++injectedAt_});
    return injectedAt_;
}

bool Input::Withdraw(long long number) {
    return std::erase_if(injected_, [number](const Injected& pending) {
               // Events from Inject carry number 0; without the first test Withdraw(0) would
               // remove them all.
               return number > 0 && pending.number == number;
           }) > 0;
}

void Input::BeginFrame() {
    ++frame_;
    state_.BeginFrame(Time::RealtimeSinceStartup());
}

void Input::DeliverDue(const std::function<bool(const InputEvent&)>& deliver) {
    const double now = Time::RealtimeSinceStartup();
    std::erase_if(injected_, [&](const Injected& pending) {
        return pending.due >= 0.0 && pending.frame <= frame_ && pending.due <= now && deliver(pending.event);
    });
}

void Input::ApplyInjected() {
    if (injected_.empty())
        return;
    // In injection order; later ones wait.
    const double now = Time::RealtimeSinceStartup();
    size_t kept = 0;
    for (size_t i = 0; i < injected_.size(); ++i) {
        if (injected_[i].frame <= frame_ && injected_[i].due <= now) {
            state_.Apply(injected_[i].event);
        } else {
            injected_[kept++] = injected_[i];
        }
    }
    injected_.resize(kept);
}

void Input::Reset() {
    state_.Clear();
    injected_.clear();
    // injectedAt_ keeps counting, so a number from before the reset never matches a later event.
    frame_ = 0;
    throughDevice_ = false;
}

}  // namespace engine

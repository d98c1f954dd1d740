/*
 * Keeps a button's listeners in two lists and turns empty functions away on entry, so Invoke can
 * call persistent ones unchecked.
 */
#include "ui/buttons/ButtonEvent.h"

#include <utility>

void ButtonEvent::AddPersistentListener(Listener listener) {
    if (listener)
        persistent_.push_back(std::move(listener));
}

engine::Connection ButtonEvent::AddListener(Listener listener) {
    if (!listener)
        return {};
    return runtime_.Connect(std::move(listener));
}

engine::Connection ButtonEvent::AddCounted(int& count, Listener listener) {
    // Raised even for an empty listener, so one SubCounted always balances one AddCounted.
    ++count;
    return AddListener(std::move(listener));
}

void ButtonEvent::SubCounted(int& count, engine::Connection listener) {
    --count;
    RemoveListener(listener);
}

void ButtonEvent::Invoke() {
    // Index walk over a count taken now: a listener may bind another one.
    const size_t count = persistent_.size();
    for (size_t i = 0; i < count; ++i) {
        // Called through a copy, since binding another listener may reallocate persistent_ during
        // the call.
        Listener call = persistent_[i];
        call();
    }
    runtime_.Invoke();
}

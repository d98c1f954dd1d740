/*
 * The signal handler writes two static sig_atomic_t values and does nothing else, since logging or
 * quitting is not allowed inside a handler; the end-of-frame hook does both once it sees the count
 * change.
 */
#include "engine/run/QuitSignals.h"

#include <string>

#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"

namespace engine {

QuitSignals::QuitSignals() {
    received_ = 0;
    count_ = 0;
    previousInterrupt_ = std::signal(SIGINT, &QuitSignals::Handle);
    previousTerminate_ = std::signal(SIGTERM, &QuitSignals::Handle);
    hookId_ = engine::FrameHooks::Add(engine::FramePhase::EndOfFrame, [this] { EndOfFrame(); });
}

QuitSignals::~QuitSignals() {
    engine::FrameHooks::Remove(hookId_);
    // std::signal returns SIG_ERR when it could not install a handler, and that value cannot be
    // put back.
    std::signal(SIGINT, previousInterrupt_ == SIG_ERR ? SIG_DFL : previousInterrupt_);
    std::signal(SIGTERM, previousTerminate_ == SIG_ERR ? SIG_DFL : previousTerminate_);
}

void QuitSignals::Handle(int signal) {
    received_ = signal;
    count_ = count_ + 1;
}

void QuitSignals::EndOfFrame() {
    const std::sig_atomic_t count = count_;
    if (count == reported_)
        return;
    // Two signals within one frame make one request, logged with the later signal's number.
    reported_ = count;
    engine::Log::Message("Quit asked by signal " + std::to_string(received_));
    engine::Platform::Quit();
}

}  // namespace engine

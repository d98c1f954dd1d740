#include "engine/run/QuitSignals.h"

#include <string>

#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"

namespace engine {

QuitSignals::QuitSignals() {
    received_ = 0;
    previousInterrupt_ = std::signal(SIGINT, &QuitSignals::Handle);
    previousTerminate_ = std::signal(SIGTERM, &QuitSignals::Handle);
    hookId_ = engine::FrameHooks::Add(engine::FramePhase::EndOfFrame, [this] { EndOfFrame(); });
}

QuitSignals::~QuitSignals() {
    engine::FrameHooks::Remove(hookId_);
    std::signal(SIGINT, previousInterrupt_ == SIG_ERR ? SIG_DFL : previousInterrupt_);
    std::signal(SIGTERM, previousTerminate_ == SIG_ERR ? SIG_DFL : previousTerminate_);
}

void QuitSignals::Handle(int signal) {
    received_ = signal;
}

void QuitSignals::EndOfFrame() {
    const int signal = received_;
    if (signal == 0 || reported_)
        return;
    reported_ = true;
    engine::Log::Message("Quit asked by signal " + std::to_string(signal));
    engine::Platform::Quit();
}

}  // namespace engine

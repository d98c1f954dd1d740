#include "ui/app/AppStateManager.h"

#include <limits>

#include "core/pool/DontDestroyManager.h"
#include "engine/storage/StoreHealth.h"
#include "ui/services/UiServices.h"

void AppStateManager::Init() {
    if (IsInit)
        return;
    DontDestroyManager::AddToDontDestroyList(GetGameObject());
    IsInit = true;
}

int AppStateManager::ElapsedSeconds(engine::DateTime from, engine::DateTime to) {
    // A pause never recorded holds the minimum date: nothing to measure.
    if (from == engine::DateTime::MinValue())
        return 0;
    const engine::TimeSpan elapsed = to - from;
    // A clock set back gives no negative time away.
    if (elapsed.Ticks() <= 0)
        return 0;
    const int64_t seconds = elapsed.Ticks() / engine::TimeSpan::TicksPerSecond;
    if (seconds > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(seconds);
}

void AppStateManager::MathOffline() {
    const engine::DateTime pauseTime = UiServices::Profile()->PauseTime();
    OnBackEvent.Invoke(ElapsedSeconds(pauseTime, engine::DateTime::UtcNow()));
}

void AppStateManager::OnApplicationPause(bool paused) {
    if (!paused)
        return;
    UiServices::Profile()->SavePause(engine::DateTime::UtcNow());
}

void AppStateManager::OnApplicationFocus(bool focused) {
    if (focused)
        MathOffline();
}

bool AppStateManager::SaveAtQuit() {
    UiServices::Profile()->SaveLeave(engine::DateTime::UtcNow());
    savedAtQuit_ = !engine::StoreHealth::AnyFailing();
    return savedAtQuit_;
}

void AppStateManager::OnApplicationQuit() {
    // Written on the way out, and the run ended right after.
    if (savedAtQuit_)
        return;
    UiServices::Profile()->SaveLeave(engine::DateTime::UtcNow());
}

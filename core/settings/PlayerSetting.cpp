/*
 * Touch-effect reads and writes pass straight to PreferenceSystem, and one shared event tells
 * listeners after each write.
 */
#include "core/settings/PlayerSetting.h"

#include "core/base/SingletonReset.h"
#include "core/settings/PreferenceSystem.h"

namespace {

engine::Event<>& TouchEffectsChanged() {
    static engine::Event<> changed;
    return changed;
}

// Registered during static initialisation; the reset drops subscribers but leaves the stored flag
// alone.
const bool registerReset = (SingletonReset::Register([] { TouchEffectsChanged().Clear(); }), true);

}  // namespace

bool PlayerSetting::TouchEffects() {
    return PreferenceSystem::TouchEffects();
}

void PlayerSetting::SetTouchEffects(bool on) {
    PreferenceSystem::SetTouchEffects(on);
    TouchEffectsChanged().Invoke();
}

engine::Event<>& PlayerSetting::TouchEffectsChangeEvent() {
    return TouchEffectsChanged();
}

/*
 * Keeps the rhythm game's persistent settings in the preference store and mirrors two of them in
 * static members for cheap reads. LoadSetting fills those mirrors from the store, and the setters
 * update both sides. A registered reset puts the static state back to its defaults but leaves the
 * stored preferences alone, so LoadSetting has to run again after it.
 */
#include "core/settings/MGSetting.h"

#include <algorithm>

#include "core/base/SingletonReset.h"
#include "core/settings/PreferenceKeys.h"
#include "core/settings/PreferenceSystem.h"
#include "engine/storage/Preferences.h"

namespace {

// A function-local static is built on first use, so the event exists however early it is asked
// for.
engine::Event<float>& HitVolumeChanged() {
    static engine::Event<float> changed;
    return changed;
}

}  // namespace

// Being a friend of MGSetting, this class can hand the private ResetState to the registry.
class MGSettingReset {
public:
    MGSettingReset() { SingletonReset::Register(&MGSetting::ResetState); }
};

namespace {
// Its construction during static initialization does the registering.
const MGSettingReset registerReset;
}  // namespace

void MGSetting::ResetState() {
    FXStyle = 1;
    MidiMode = false;
    AutoPlay = false;
    TestClear = false;
    AutoPlayType = 0;
    HitSEShow = true;
    HitFXShow = true;
    HitParticleFXShow = true;
    CheckModeTouch = true;
    skipCheckTouch = false;
    useTipBall_ = true;
    // Drops all subscribers; listeners must subscribe again after a reset.
    HitVolumeChanged().Clear();
}

void MGSetting::LoadSetting() {
    useTipBall_ = PreferenceSystem::Store().GetInt(PreferenceKeys::UseTipBall, 1) == 1;
    // The comparison is strict: the default 0.4 shows as audible, while 0 and exactly 0.0001 do
    // not.
    HitSEShow = HitSEVolume() > AudibleVolume;
}

void MGSetting::SetUseTipBall(bool isOn) {
    PreferenceSystem::SetBool(PreferenceKeys::UseTipBall, isOn);
    useTipBall_ = isOn;
}

float MGSetting::BgDelay() {
    return PreferenceSystem::Store().GetFloat(PreferenceKeys::BgDelay, 0.0f);
}

void MGSetting::SetBgDelay(float seconds) {
    // The raw value is compared, before clamping: with 1 stored, a call with 2 passes this test
    // and stores 1 again.
    if (seconds == BgDelay())
        return;
    PreferenceSystem::Store().SetFloat(PreferenceKeys::BgDelay, std::clamp(seconds, -1.0f, 1.0f));
}

float MGSetting::HitSEVolume() {
    return PreferenceSystem::Store().GetFloat(PreferenceKeys::HitSEVolume, DefaultHitSEVolume);
}

void MGSetting::SetHitSEVolume(float volume) {
    if (volume == HitSEVolume())
        return;
    HitSEShow = volume > AudibleVolume;
    const float clamped = std::clamp(volume, 0.0f, 1.0f);
    PreferenceSystem::Store().SetFloat(PreferenceKeys::HitSEVolume, clamped);
    // Announced after the store is written, so a listener that reads HitSEVolume gets the new
    // value. Listeners receive the clamped volume, for example 1 for a call with 1.5.
    HitVolumeChanged().Invoke(clamped);
}

engine::Event<float>& MGSetting::HitSEVolumeEvent() {
    return HitVolumeChanged();
}

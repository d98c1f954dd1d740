/*
 * Display values live in static members, while volumes and the audio buffer size go through
 * PreferenceSystem's store. LoadSetting pushes the frame rate and a chosen buffer size to the
 * engine. The three volume setters share SetVolume, which stores first and then notifies that
 * volume's event. A reset registered at static initialisation restores the in-memory values and
 * drops the listeners.
 */
#include "core/settings/SystemSetting.h"

#include <algorithm>

#include "core/base/SingletonReset.h"
#include "core/settings/PreferenceKeys.h"
#include "core/settings/PreferenceSystem.h"
#include "engine/audio/AudioSettings.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/base/Time.h"
#include "engine/storage/Preferences.h"

namespace {

struct VolumeEvents {
    engine::Event<float> music;
    engine::Event<float> menuMusic;
    engine::Event<float> soundEffects;
};

// A function-local static is built on first use, so other static initialisers can subscribe
// without depending on initialisation order.
VolumeEvents& Events() {
    static VolumeEvents events;
    return events;
}

}  // namespace

// Being the friend named in SystemSetting lets this class take the address of the private
// ResetState.
class SystemSettingReset {
public:
    SystemSettingReset() { SingletonReset::Register(&SystemSetting::ResetState); }
};

namespace {
const SystemSettingReset registerReset;
}  // namespace

void SystemSetting::ResetState() {
    DefFrameRate = 60;
    GameFrameRate = 144;
    screenRatio_ = 0.0f;
    screenRatioTaken_ = false;
    screenRatioType_ = screenRatioType::Null;
    screenAutoRotate_ = true;
    Events().music.Clear();
    Events().menuMusic.Clear();
    Events().soundEffects.Clear();
}

void SystemSetting::LoadSetting() {
    engine::Time::SetTargetFrameRate(DefFrameRate);
    auto& store = PreferenceSystem::Store();
    // The default of -1 makes an absent key fail the test, so the engine keeps its own buffer
    // size. A stored 256 is applied, a stored 64 is not.
    if (store.GetInt(PreferenceKeys::DspBuffer, PreferenceKeys::NotChosen) >= MinAppliedDspBuffer)
        ApplyDspBufferSize(store.GetInt(PreferenceKeys::DspBuffer, PreferenceKeys::DefaultDspBufferShown));
}

float SystemSetting::ScreenRatio() {
    if (!screenRatioTaken_) {
        // The flag marks the measurement as done even when the height is 0, so a ratio of 0 is
        // cached too.
        screenRatioTaken_ = true;
        const int height = engine::Platform::ScreenHeight();
        screenRatio_ = height > 0
                           ? static_cast<float>(engine::Platform::ScreenWidth()) / static_cast<float>(height)
                           : 0.0f;
    }
    return screenRatio_;
}

SystemSetting::screenRatioType SystemSetting::RatioTypeOf(float ratio) {
    // Tests run from wide to narrow and the first match wins. 1920 x 1080 gives about 1.78, which
    // fails 1.8 and passes 1.7, hence W16H9.
    if (ratio > 1.8f)
        return screenRatioType::W16H8;
    if (ratio > 1.7f)
        return screenRatioType::W16H9;
    if (ratio > 1.55f)
        return screenRatioType::W16H10;
    if (ratio > 1.4f)
        return screenRatioType::W3H2;
    return screenRatioType::W4H3;
}

SystemSetting::screenRatioType SystemSetting::ScreenRatioType() {
    // Null means not computed yet; RatioTypeOf never returns it.
    if (screenRatioType_ == screenRatioType::Null)
        screenRatioType_ = RatioTypeOf(ScreenRatio());
    return screenRatioType_;
}

void SystemSetting::SetScreenAutoRotate(bool allowed) {
    screenAutoRotate_ = allowed;
}

void SystemSetting::SetVolume(const char* key, float volume, engine::Event<float>& changed) {
    auto& store = PreferenceSystem::Store();
    // The raw value is compared, before clamping. With 1 stored, a request for 1.5 still stores 1
    // and announces it.
    if (volume == store.GetFloat(key, DefaultVolume))
        return;
    const float clamped = std::clamp(volume, 0.0f, 1.0f);
    store.SetFloat(key, clamped);
    changed.Invoke(clamped);
}

float SystemSetting::MusicVolume() {
    return PreferenceSystem::Store().GetFloat(PreferenceKeys::BGMVolume, DefaultVolume);
}
void SystemSetting::SetMusicVolume(float volume) {
    SetVolume(PreferenceKeys::BGMVolume, volume, Events().music);
}
float SystemSetting::BGMVolumeB() {
    return PreferenceSystem::Store().GetFloat(PreferenceKeys::BGMVolumeB, DefaultVolume);
}
void SystemSetting::SetBGMVolumeB(float volume) {
    SetVolume(PreferenceKeys::BGMVolumeB, volume, Events().menuMusic);
}
float SystemSetting::SEVolume() {
    return PreferenceSystem::Store().GetFloat(PreferenceKeys::SEVolume, DefaultVolume);
}
void SystemSetting::SetSEVolume(float volume) {
    SetVolume(PreferenceKeys::SEVolume, volume, Events().soundEffects);
}

engine::Event<float>& SystemSetting::MusicVolumeEvent() {
    return Events().music;
}
engine::Event<float>& SystemSetting::BGMVolumeBEvent() {
    return Events().menuMusic;
}
engine::Event<float>& SystemSetting::SEVolumeEvent() {
    return Events().soundEffects;
}

void SystemSetting::DspBufferSizeSet(int size) {
    // Stored before it is applied, so the choice stays in the store even when the audio reset
    // fails.
    PreferenceSystem::Store().SetInt(PreferenceKeys::DspBuffer, size);
    ApplyDspBufferSize(size);
}

void SystemSetting::ApplyDspBufferSize(int size) {
    if (engine::AudioSettings::BufferSize() == size)
        return;
    if (!engine::AudioSettings::Reset(size))
        engine::Log::Warning("DSP buffer size " + std::to_string(size) + " was not applied");
}

/*
 * Turns a sound's name into a clip and plays it on a single source. Both named PlaySound overloads
 * go through PlayNamed, which loads the clip and hands it to PlayOneShot; the source's volume
 * follows the setting's event.
 */
#include "core/sound/SoundManager.h"

#include <utility>

#include "core/assets/ResourceStation.h"
#include "core/settings/SystemSetting.h"
#include "engine/base/Log.h"
#include "engine/tasks/RunOwned.h"

void SoundManager::Initialize() {
    if (!audioSourceSound_)
        audioSourceSound_ = std::make_unique<engine::AudioSource>();
    audioSourceSound_->SetVolume(SystemSetting::SEVolume());
    volumeConnection_ = engine::ScopedConnection(
        SystemSetting::SEVolumeEvent().Connect([this](float v) { SEVolumeSet(v); }, Lifetime()));
}

void SoundManager::SEVolumeSet(float v) {
    audioSourceSound_->SetVolume(v);
}

void SoundManager::PlaySound(eSound sound) {
    if (sound == eSound::RewardGem)
        engine::Log::Message("eSound.RewardGem");
    PlayNamed(std::string(eSoundName(sound)));
}

void SoundManager::PlaySound(std::string_view soundName) {
    PlayNamed(std::string(soundName));
}

void SoundManager::PlayOneShot(std::shared_ptr<const engine::AudioClip> clip) {
    if (clip)
        audioSourceSound_->PlayOneShot(std::move(clip));
}

// The name is an owned string because the load may outlast the caller's string_view. The task is
// bound to Lifetime(), as it uses this again after the wait.
void SoundManager::PlayNamed(std::string name) {
    engine::RunOwned(Lifetime(), [this, name = std::move(name)]() -> engine::Task<> {
        auto clip = co_await ResourceStation::LoadAsset<engine::AudioClip>(eBundle::Sound, name,
                                                                           sFileExtension::Audio_WAV);
        PlayOneShot(std::move(clip));
    }).Forget();
}

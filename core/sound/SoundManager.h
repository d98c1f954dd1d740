#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/base/PersistentSingleton.h"
#include "core/sound/eSound.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Event.h"

// Plays the short sound effects of the whole game, overlapping, on one source whose volume follows
// the effect-volume setting. Kept across scene loads; a duplicate in a later scene removes itself.
class SoundManager : public PersistentSingleton<SoundManager> {
public:
    void Initialize() override;

    engine::AudioSource& AudioSourceSound() { return *audioSourceSound_; }
    void SEVolumeSet(float v);

    // Fire and forget: the clip "<name>.wav" of group Sound plays once when it arrives; a missing
    // clip plays nothing.
    void PlaySound(eSound sound);
    void PlaySound(std::string_view soundName);
    void PlayOneShot(std::shared_ptr<const engine::AudioClip> clip);

private:
    void PlayNamed(std::string name);

    std::unique_ptr<engine::AudioSource> audioSourceSound_;
    engine::ScopedConnection volumeConnection_;
};

/*
 * Keeps one effect source at the effect volume: Initialize takes the current setting, then follows
 * each volume event through SEVolumeSet.
 */
#include "core/sound/ComSEPlayer.h"

#include "core/settings/SystemSetting.h"
#include "engine/core/Templates.h"

void ComSEPlayer::RegisterTemplate() {
    engine::Templates::Register(TemplateGroup, "ComSEPlayer",
                                [](engine::GameObject& root) { root.AddComponent<ComSEPlayer>(); });
}

void ComSEPlayer::Initialize() {
    // Made once only, so references handed out by SEPlayer() survive a repeated Initialize.
    if (!sePlayer_)
        sePlayer_ = std::make_unique<engine::AudioSource>();
    sePlayer_->SetVolume(SystemSetting::SEVolume());
    volumeConnection_ = engine::ScopedConnection(
        SystemSetting::SEVolumeEvent().Connect([this](float v) { SEVolumeSet(v); }, Lifetime()));
}

void ComSEPlayer::SEVolumeSet(float v) {
    sePlayer_->SetVolume(v);
}

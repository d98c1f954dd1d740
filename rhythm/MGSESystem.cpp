/*
 * Loads the chosen hit sound and plays it on two sources, one for taps and a quieter one for
 * drags. Initialize reads the stored choice, loads the clip and follows the volume setting;
 * SetClipId later repeats the load for a new choice. The sources are made on first need by
 * MakeSources, which the methods that set them up call first. A clip that fails to load leaves
 * SEClip null, and hits then stay silent.
 */
#include "rhythm/MGSESystem.h"

#include <algorithm>
#include <cstdio>

#include "core/settings/MGSetting.h"
#include "core/settings/PreferenceSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "rhythm/MGSysteam.h"

int MGSESystem::ClampClipId(int id) {
    return std::clamp(id, 0, ClipCount - 1);
}

std::string MGSESystem::ClipPath(int id) {
    char name[16];
    std::snprintf(name, sizeof name, "SE/SE%02d", ClampClipId(id));
    return name;
}

void MGSESystem::Initialize() {
    const int stored = PreferenceSystem::Store().GetInt(PreferenceKey, 0);
    SEClip1_ID = ClampClipId(stored);
    if (stored != SEClip1_ID)
        engine::Log::Warning("Stored hit sound " + std::to_string(stored) + " is out of range; using " +
                             std::to_string(SEClip1_ID));
    // Loading also applies the present volume through SEPlayerReset, so the connection below has
    // only later changes to pass on.
    AudioClipSet(true);
    volumeConnection_ = MGSetting::HitSEVolumeEvent().Connect(
        [this](float volume) { SEPlayerVolumeSet(volume); }, Lifetime());
}

void MGSESystem::MakeSources() {
    if (isInitial)
        return;
    isInitial = true;
    sePlayer_ = std::make_unique<engine::AudioSource>();
    sePlayerDrag_ = std::make_unique<engine::AudioSource>();
}

std::shared_ptr<const engine::AudioClip> MGSESystem::LoadBuiltInClip() const {
    const std::string path = ClipPath(SEClip1_ID);
    const auto file = engine::Resources::Find(path);
    if (!file) {
        engine::Log::Warning("Hit sound " + path + " is missing");
        return nullptr;
    }
    auto clip = engine::AudioClip::LoadFile(file->string());
    if (!clip)
        engine::Log::Warning("Hit sound " + path + " does not decode");
    return clip;
}

void MGSESystem::AudioClipSet(bool SEReload) {
    MakeSources();
    // Without SEReload a clip already loaded is kept and just handed to the sources again.
    if (!SEClip || SEReload)
        SEClip = LoadBuiltInClip();
    SEPlayerReset();
}

void MGSESystem::SEPlayerReset() {
    MakeSources();
    SEPlayerVolumeSet(MGSetting::HitSEVolume());
    sePlayer_->SetClip(SEClip);
    sePlayerDrag_->SetClip(SEClip);
}

void MGSESystem::SEPlayerVolumeSet(float volume) {
    MakeSources();
    // At the default rates a setting of 0.8 gives 0.4 for taps and 0.2 for drags.
    sePlayer_->SetVolume(BaseVolumeRate * volume);
    sePlayerDrag_->SetVolume(BaseVolumeRate * MiniVolumeRate * volume);
}

void MGSESystem::HitNoteSE() {
    if (!MGSetting::HitSEShow || !SEClip || !sePlayer_)
        return;
    sePlayer_->PlayOneShot(SEClip);
}

void MGSESystem::HitNoteSE_Drag() {
    if (!MGSetting::HitSEShow || !SEClip || !sePlayerDrag_)
        return;
    sePlayerDrag_->PlayOneShot(SEClip);
}

// Plays even when HitSEShow is off, since a preview is asked for explicitly; the reload picks up
// the present SEClip1_ID.
void MGSESystem::Load_PreviewPlay() {
    MakeSources();
    SEClip = LoadBuiltInClip();
    if (SEClip)
        sePlayer_->PlayOneShot(SEClip);
}

void MGSESystem::LoadSEClip() {
    SEClip = LoadBuiltInClip();
}

void MGSESystem::SetClipId(int id) {
    SEClip1_ID = ClampClipId(id);
    AudioClipSet(true);
    PreferenceSystem::Store().SetInt(PreferenceKey, SEClip1_ID);
}

MGSESystem::HitEventConnections MGSESystem::ConnectHitEvents() {
    // The caller owns the connections, and hit sounds stop following the events once it drops
    // them.
    HitEventConnections connections;
    connections.tap = MGSysteam::HitNoteSE.Connect([this] { HitNoteSE(); }, Lifetime());
    connections.drag = MGSysteam::HitNoteSE_Drag.Connect([this] { HitNoteSE_Drag(); }, Lifetime());
    return connections;
}

void MGSESystem::Update() {
    MakeSources();
}

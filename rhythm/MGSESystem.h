#pragma once

#include <memory>
#include <string>

#include "core/base/PersistentSingleton.h"
#include "engine/base/Event.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// The hit sounds: the player's chosen sound ("SE/SE00" ... "SE/SE04", preference "SEClip1"), loaded
// once and played as overlapping one-shots on a tap source and a quieter drag source. A persistent
// singleton (Instance() creates it). ConnectHitEvents hooks it to the play state's hit-sound events.
class MGSESystem : public PersistentSingleton<MGSESystem> {
public:
    static constexpr int ClipCount = 5;
    static constexpr const char* PreferenceKey = "SEClip1";

    bool isInitial = false;
    float BaseVolumeRate = 0.5f;
    float MiniVolumeRate = 0.5f;
    // 0 to 4.
    int SEClip1_ID = 0;
    std::shared_ptr<const engine::AudioClip> SEClip;
    bool LoadSEForWWW = false;

    // A chosen id kept within 0 to 4.
    static int ClampClipId(int id);
    // "SE/SE00" ... for an id.
    static std::string ClipPath(int id);

    void Initialize() override;
    void AudioClipSet(bool SEReload);
    void SEPlayerReset();
    void SEPlayerVolumeSet(float volume);
    void HitNoteSE();
    void HitNoteSE_Drag();
    void Load_PreviewPlay();
    void LoadSEClip();
    // Sets the chosen id (clamped), reloads and stores it.
    void SetClipId(int id);

    engine::AudioSource* SEPlayer() { return sePlayer_.get(); }
    engine::AudioSource* SEPlayer_Drag() { return sePlayerDrag_.get(); }

    // Plays HitNoteSE and HitNoteSE_Drag on the play state's events while the connections live.
    struct HitEventConnections {
        engine::ScopedConnection tap;
        engine::ScopedConnection drag;
    };
    HitEventConnections ConnectHitEvents();

protected:
    void Update() override;

private:
    void MakeSources();
    std::shared_ptr<const engine::AudioClip> LoadBuiltInClip() const;

    std::unique_ptr<engine::AudioSource> sePlayer_;
    std::unique_ptr<engine::AudioSource> sePlayerDrag_;
    engine::ScopedConnection volumeConnection_;
};

#pragma once

#include <memory>

#include "core/base/TemplateSingleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Event.h"

// A second effect source of the same kind as the sound manager's, made from the template
// "Com/ComSEPlayer" when something asks for its Instance.
class ComSEPlayer : public TemplateSingleton<ComSEPlayer> {
public:
    // Registers the template "Com/ComSEPlayer" (start-up and tests call this once).
    static void RegisterTemplate();

    void Initialize() override;

    engine::AudioSource& SEPlayer() { return *sePlayer_; }
    void SEVolumeSet(float v);

private:
    std::unique_ptr<engine::AudioSource> sePlayer_;
    engine::ScopedConnection volumeConnection_;
};

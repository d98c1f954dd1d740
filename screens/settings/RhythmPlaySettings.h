#pragma once

#include "screens/settings/services/IRhythmSettings.h"

// The settings screen's rhythm settings as the play uses them: the speed levels of MGSysteam and the
// hit sound of MGSESystem (the same clip files the play sounds, the same stored type).
class RhythmPlaySettings final : public IRhythmSettings {
public:
    float WordSpeedLv() override;
    void SetWordSpeedLv(float level) override;
    float FallSpeedLv() override;
    void SetFallSpeedLv(float level) override;
    int SEClip1_ID() override;
    void SetSEClip1_ID(int id) override;
    void AudioClipSet(bool reload) override;
    void HitNoteSE() override;
};

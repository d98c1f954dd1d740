#pragma once

// The rhythm game's settings and hit-sound player as the settings screen changes them.
// Implemented over rhythm/ (MGSysteam's speed levels, MGSESystem) by RhythmPlaySettings; registered in
// SettingsScreenServices by SettingsSetup. The speed levels are stored under "WordSpeedLv" and
// "FallSpeedLv"; their setters wrap a level above 7 to 1 and below 1 to 7.
class IRhythmSettings {
public:
    virtual ~IRhythmSettings() = default;
    virtual float WordSpeedLv() = 0;
    virtual void SetWordSpeedLv(float level) = 0;
    virtual float FallSpeedLv() = 0;
    virtual void SetFallSpeedLv(float level) = 0;
    // The hit-sound type, 0 to 4.
    virtual int SEClip1_ID() = 0;
    virtual void SetSEClip1_ID(int id) = 0;
    // Loads the hit clip of the current type again.
    virtual void AudioClipSet(bool reload) = 0;
    // Plays the hit clip once when the hit sound is on.
    virtual void HitNoteSE() = 0;
};

#pragma once

#include "engine/base/Event.h"

// Settings of the rhythm game. The timing correction, the hit-sound volume and the guide-ball
// switch are kept in the preference store; the other flags reset with each run (the developer tool
// toggles them).
class MGSetting {
public:
    static constexpr float DefaultHitSEVolume = 0.4f;
    static constexpr float AudibleVolume = 0.0001f;

    static inline int FXStyle = 1;
    static inline bool MidiMode = false;
    static inline bool AutoPlay = false;
    static inline bool TestClear = false;
    static inline int AutoPlayType = 0;
    static inline bool HitSEShow = true;
    static inline bool HitFXShow = true;
    static inline bool HitParticleFXShow = true;
    static inline bool CheckModeTouch = true;
    static inline bool skipCheckTouch = false;

    // Reads the guide-ball switch and whether the hit sound is audible.
    static void LoadSetting();

    static bool UseTipBall() { return useTipBall_; }
    static void SetUseTipBall(bool isOn);

    // Seconds, -1..1. A set that differs from the stored value stores it clamped; no event.
    static float BgDelay();
    static void SetBgDelay(float seconds);

    // 0..1. A set equal to the stored value does nothing; otherwise HitSEShow follows the value,
    // which is clamped, stored and announced.
    static float HitSEVolume();
    static void SetHitSEVolume(float volume);
    static engine::Event<float>& HitSEVolumeEvent();

    static int NoteStyle() { return 1; }

private:
    friend class MGSettingReset;
    static void ResetState();

    static inline bool useTipBall_ = true;
};

#pragma once

#include "engine/base/Event.h"

// Device settings of the whole game: aspect ratio, frame rates, screen rotation, the three volumes
// and the audio DSP buffer. Volumes and the buffer are kept in the preference store; the rest lives
// until the application exits.
class SystemSetting {
public:
    enum class screenRatioType { Null = 0, W16H8 = 1, W16H9 = 2, W16H10 = 3, W3H2 = 4, W4H3 = 5 };

    static constexpr float DefaultVolume = 0.4f;
    static constexpr int MinAppliedDspBuffer = 128;

    // Target frame rates outside and during play.
    static inline int DefFrameRate = 60;
    static inline int GameFrameRate = 144;

    // Sets the target frame rate to DefFrameRate and applies a stored DSP buffer size above 127.
    static void LoadSetting();

    // Screen width / height, taken the first time it is asked.
    static float ScreenRatio();
    // The aspect bucket, computed once from ScreenRatio.
    static screenRatioType ScreenRatioType();
    static screenRatioType CachedScreenRatioType() { return screenRatioType_; }
    // The bucket of a ratio (bounds exclusive: 1.8, 1.7, 1.55, 1.4).
    static screenRatioType RatioTypeOf(float ratio);

    // Whether the screen may rotate between the two landscape orientations (portrait never).
    static bool ScreenAutoRotate() { return screenAutoRotate_; }
    static void SetScreenAutoRotate(bool allowed);
    static bool AutorotateToLandscapeLeft() { return screenAutoRotate_; }
    static bool AutorotateToLandscapeRight() { return screenAutoRotate_; }
    static bool AutorotateToPortrait() { return false; }
    static bool AutorotateToPortraitUpsideDown() { return false; }

    // Volumes 0..1. A set equal to the stored value does nothing; otherwise the value is clamped,
    // stored and announced.
    static float MusicVolume();
    static void SetMusicVolume(float volume);
    static float BGMVolumeB();
    static void SetBGMVolumeB(float volume);
    static float SEVolume();
    static void SetSEVolume(float volume);
    static engine::Event<float>& MusicVolumeEvent();
    static engine::Event<float>& BGMVolumeBEvent();
    static engine::Event<float>& SEVolumeEvent();

    // Stores the size, then restarts the audio output with it when it differs from the current one.
    static void DspBufferSizeSet(int size);

private:
    friend class SystemSettingReset;
    static void SetVolume(const char* key, float volume, engine::Event<float>& changed);
    static void ApplyDspBufferSize(int size);
    static void ResetState();

    static inline float screenRatio_ = 0.0f;
    static inline bool screenRatioTaken_ = false;
    static inline screenRatioType screenRatioType_ = screenRatioType::Null;
    static inline bool screenAutoRotate_ = true;
};

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/base/Lifetime.h"

namespace engine {

class AudioClip;
class AudioMixer;

// Plays one clip at a time (plus any number of overlapping one-shots) through the engine's mixer.
// A plain object owned by whoever plays it; destroying it silences everything it plays.
// Main thread only.
//
// Position: Time()/TimeSamples() give the clip position being heard now. They follow the samples
// the mixer has consumed for this source, placed on the smoothed DSP clock and moved back by the
// output latency; while playing they never go back (except where a loop wraps), and they stand
// still while paused. Right after Play, SetTime or UnPause they read the position asked for
// until that sound reaches the output.
class AudioSource {
public:
    AudioSource();
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Setting a clip stops the current one; the position goes back to 0.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }

    // While playing: restarts from 0. Otherwise plays from the current position (0 after Stop or
    // the end of the clip, the held position after Pause, or what SetTime chose).
    void Play();
    // As Play, starting exactly at DSP time `dspTime` (AudioSettings::DspTime) when it lies ahead.
    void PlayScheduled(double dspTime);
    // As Play, timed so that the current position is heard `delay` seconds from now by the device's
    // playback position (its output latency included); a delay shorter than the output needs
    // becomes the shortest it can take. Returns the delay taken, or nothing (and nothing starts)
    // while the device's position is not known yet.
    std::optional<double> PlayHeardIn(double delay);
    // Holds the position being heard (one-shots pause too); UnPause continues from it.
    void Pause();
    void UnPause();
    // Stops the clip and every one-shot; the position goes back to 0.
    void Stop();
    // True while the clip plays or waits for its scheduled start; false while paused.
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }

    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    // 0..1; also scales one-shots.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    // Playback rate (1 = normal, 2 = double speed and an octave up); not below 0.
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);

    // Plays `clip` once over whatever sounds, at Volume() × volumeScale.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    int PlayingOneShots() const;

    // Seconds of the clip.
    float Time() const { return static_cast<float>(TimeSeconds()); }
    double TimeSeconds() const;
    // The clip position at the output now, in seconds, counted on through the output latency: it
    // runs from the moment the start is known, negative until the start reaches the output, so it
    // is sample-true from the first audible sample. Nothing while the clip does not play, before the
    // device called back, or while a start without a chosen frame waits for the audio thread.
    std::optional<double> HeardTimeSeconds() const;
    void SetTime(double seconds);
    // Samples of the clip at its own rate.
    int64_t TimeSamples() const;
    void SetTimeSamples(int64_t samples);

    // For tweens and other generic animation: the pair reads and writes Volume, and does
    // nothing once the source is gone.
    std::function<float()> VolumeGetter();
    std::function<void(float)> VolumeSetter();
    LifetimeRef LifetimeReference() const { return lifetime_.Ref(); }

private:
    // Attaches to the current engine (again after a restart); null when it has no room.
    AudioMixer* Attach() const;
    void SendGroupParams() const;
    void Start(int64_t startFrame);
    double PositionFrames() const;

    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool mute_ = false;
    bool paused_ = false;

    mutable uint32_t engineGeneration_ = 0;
    mutable int group_ = -1;
    mutable int voice_ = -1;
    Lifetime lifetime_;
};

}  // namespace engine

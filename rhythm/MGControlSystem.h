#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Vector2.h"
#include "rhythm/MusicLock.h"
#include "rhythm/SpeedTrack.h"

namespace engine {
class AudioSource;
}

// The play clock: song time advanced each frame and locked to the music (MusicLock), the speed track
// of the falling notes, and the map from the backend's clock to song time that input is judged by.
// Each play session has its own; the stage drives it from its frame callback. Main thread only.
//
// The music is read as it is heard: its position runs through the output latency, negative until
// its start reaches the output, so the clock is true from the first audible sample. The music starts
// timed ahead (StartMusicAhead) so that the clock and what is heard meet exactly.
class MGControlSystem {
public:
    static constexpr float DefaultCorrectValue = 0.3f;
    // Falling notes are made at most this far ahead on the track.
    static constexpr float FallCreationDistance = 200.0f;

    // The clock of the current play session.
    static MGControlSystem& Instance();

    // Debug playback speed of the music; a speed above 1 widens the tolerance to 0.3 × speed
    // (not narrowed again until ResetPlaySpeed). Of the current play.
    static float EditPlaySpeed();
    static void SetEditPlaySpeed(float speed);
    static float deltaTimeCorrectValue();
    // Speed 1 and tolerance 0.3 s; every play start does this.
    static void ResetPlaySpeed();

    // Where frame times come from (the frame's real length, engine::Time::UncappedDeltaTime, unless
    // set; null restores it).
    using FrameTimeSource = std::function<double()>;
    static void SetFrameTimeSource(FrameTimeSource source);
    // The playback position of a music source as it is heard now, in seconds (negative while its
    // start has yet to reach the output), or nothing while it does not play or is not known.
    static std::optional<double> MusicPosition(const engine::AudioSource& music);

    bool MGUpdate = false;
    double GameTimer = 0.0;
    float GameTimerPos = 0.0f;
    float NoteDeltaTime = 0.0f;
    float gameDeltaTime = 0.0f;
    float SpeedTrackTimeRate = 1.0f;
    // Off: only the tolerance rule (for comparison and tools).
    bool LockToMusic = true;

    MGControlSystem() = default;

    // One frame: the step (also in NoteDeltaTime), given the clock and the music's heard position
    // (nothing while it does not play).
    float NoteDeltaTimeUpdate(double gameTimer, std::optional<double> BGMPlayerTime);
    // A frame in which the clock stands still (the play is paused): input of the frame is taken at
    // the time the clock shows.
    void Hold();
    // Sets the clock (a retry, a resume, a seek); input of this frame is taken at the new time.
    void SetTime(double time);

    // Start of play: note updates on, pause off, the clock at minus the larger lead, speed and
    // tolerance reset. Returns how long to wait before starting the music, in whole milliseconds,
    // never below 0 (a negative lead starts the music at once).
    int BeginLeadIn(float wordLead, float fallLead);
    static int LeadInMilliseconds(float lead);
    // Starts `music` from where it stands (0, or the position it paused at) so that this position is
    // heard exactly when the clock, put before it by the output's delay (at least `lead` seconds),
    // reaches it. Returns how far ahead the clock was put; nothing, and the music left as it is,
    // while the output's position is not known.
    std::optional<double> StartMusicAhead(engine::AudioSource& music, double lead);

    // The song time at a moment of the backend's clock (Time::RealtimeSinceStartup; an input event's
    // time stamp): between the clock's last two frames it is interpolated, before them it is the
    // earlier frame's, from the last frame on it is the clock now.
    double SongTimeAt(double realtime) const;
    // The clock's last frame: its song time, the backend time of that frame and how many song
    // seconds pass in a second there (for scripts that place input at a song time).
    struct Reading {
        double songTime = 0.0;
        double realtime = 0.0;
        double rate = 1.0;
    };
    Reading LastReading() const;
    // The backend time at which the clock will show `songTime`, going on at its present rate.
    double RealtimeOfSongTime(double songTime) const;

    const std::vector<engine::Vector2>& SpeedTrackTime() const { return speedTrack_.Changes(); }
    const std::vector<float>& SpeedTrackPos() const { return speedTrack_.Positions(); }
    void SpeedTrackPosReset();
    void SpeedTrackTimeRateUpdate(float Nowtime);
    float TimeToPos(float Nowtime) const;
    float PosToTime(float Pos) const;
    float GetFallNotePos(float MusicTime) const;
    bool CheckCreationFallNote(float MusicTime) const;

    // Clock 0 and no step.
    void GameEndClear();

private:
    friend class MGControlSystemReset;
    static void ResetStatics();
    // Records the clock's time for this frame.
    void Sample();

    struct ClockSample {
        double realtime = 0.0;
        double clock = 0.0;
    };

    SpeedTrack speedTrack_;
    float editPlaySpeed_ = 1.0f;
    float deltaTimeCorrectValue_ = DefaultCorrectValue;
    // The clock at the last two frames, oldest first (none yet: the clock stands where it is).
    std::array<ClockSample, 2> samples_{};
    int sampleCount_ = 0;

    static inline FrameTimeSource frameTime_;
};

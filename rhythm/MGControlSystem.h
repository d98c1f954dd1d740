#pragma once

#include <functional>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/base/Vector2.h"
#include "rhythm/MusicLock.h"
#include "rhythm/SpeedTrack.h"

namespace engine {
class AudioSource;
}
class BasisNote;
class BackgroundWord;

// The play clock: song time advanced each frame and locked to the music (MusicLock), the speed track
// of the falling notes, and the notes on screen with their per-frame update. The stage drives it
// from its frame callback. Main thread only.
//
// Notes in the active lists belong to their pools; they must stay alive while listed.
class MGControlSystem : public Singleton<MGControlSystem> {
public:
    static constexpr float DefaultCorrectValue = 0.3f;
    // Falling notes are made at most this far ahead on the track.
    static constexpr float FallCreationDistance = 200.0f;

    // Debug playback speed of the music; a speed above 1 widens the tolerance to 0.3 × speed
    // (not narrowed again until ResetPlaySpeed).
    static float EditPlaySpeed() { return editPlaySpeed_; }
    static void SetEditPlaySpeed(float speed);
    static float deltaTimeCorrectValue() { return deltaTimeCorrectValue_; }
    // Speed 1 and tolerance 0.3 s; every play start does this.
    static void ResetPlaySpeed();

    // Where frame times come from (engine::Time::DeltaTime unless set; null restores it).
    using FrameTimeSource = std::function<double()>;
    static void SetFrameTimeSource(FrameTimeSource source);
    // The playback position of a music source in seconds, or -1 while it does not play.
    static double MusicPosition(const engine::AudioSource& music);

    bool MGUpdate = false;
    double GameTimer = 0.0;
    float GameTimerPos = 0.0f;
    float NoteDeltaTime = 0.0f;
    std::vector<BasisNote*> ActiveNoteList;
    std::vector<BasisNote*> ActiveFallNoteList;
    std::vector<BackgroundWord*> ActiveBgNoteList;
    float gameDeltaTime = 0.0f;
    float SpeedTrackTimeRate = 1.0f;
    // Off: only the tolerance rule (for comparison and tools).
    bool LockToMusic = true;

    MGControlSystem();

    // One frame: the step (also in NoteDeltaTime), given the clock and the music's position (-1
    // while it does not play).
    float NoteDeltaTimeUpdate(double gameTimer, double BGMPlayerTime);

    // Start of play: note updates on, pause off, the clock at minus the larger lead, speed and
    // tolerance reset. Returns how long to wait before starting the music, in whole milliseconds,
    // never below 0 (a negative lead starts the music at once).
    int BeginLeadIn(float wordLead, float fallLead);
    static int LeadInMilliseconds(float lead);

    const std::vector<engine::Vector2>& SpeedTrackTime() const { return speedTrack_.Changes(); }
    const std::vector<float>& SpeedTrackPos() const { return speedTrack_.Positions(); }
    void SpeedTrackPosReset();
    void SpeedTrackTimeRateUpdate(float Nowtime);
    float TimeToPos(float Nowtime) const;
    float PosToTime(float Pos) const;
    float GetFallNotePos(float MusicTime) const;
    bool CheckCreationFallNote(float MusicTime) const;

    // Updates the notes on screen (word, falling, background) while not paused and enabled; ended
    // notes leave their list.
    void NoteUpdate();
    // Takes every word and falling note off the screen at once (DelNote -2) and empties both lists.
    void ClearActiveNote();
    // Clock 0 and the three lists emptied without touching the notes.
    void GameEndClear();
    bool AnyNoteOnScreen() const { return !ActiveNoteList.empty() || !ActiveFallNoteList.empty(); }

private:
    friend class MGControlSystemReset;
    static void ResetStatics();

    SpeedTrack speedTrack_;

    static inline float editPlaySpeed_ = 1.0f;
    static inline float deltaTimeCorrectValue_ = DefaultCorrectValue;
    static inline FrameTimeSource frameTime_;
};

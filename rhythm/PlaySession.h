#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rhythm/BRIMTrackData.h"
#include "rhythm/GameNoteData.h"
#include "rhythm/HitWindows.h"
#include "rhythm/MusicScore.h"
#include "rhythm/PlayStates.h"

class MGControlSystem;

// The state of one rhythm play: its status and pause, the leads of the speed levels, the chart's
// rows, the counts, combo and score, the hit windows, the settings read once when the play starts,
// and the play clock. The game scene owns one (PlaySessionHolder); while it lives it is the current
// session, and MGSysteam's and MGControlSystem's static names forward to it. With no play open a
// standby session answers as a fresh play would, but for the play's facts: a session that closes leaves
// its score, counts, automatic-play flag and number there for the result screen and the work pushes.
// The next session starts from nothing but a number one higher. Main thread only.
class PlaySession {
public:
    // Opens a session: it becomes the current one until it closes.
    PlaySession();
    // Closes it: the session current before it is again, and the standby one keeps the play's facts.
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    static PlaySession& Current();
    // Whether a session of a game scene is open (not the standby one).
    static bool IsOpen();
    // Back to a fresh standby session (the engine's reset between runs).
    static void ResetAll();

    // ---- status ----
    bool Pause = true;
    GameStatus NowGameStatus = GameStatus::Ready;

    // ---- leads of the speed levels ----
    float DownNoteTime = 2.0f;
    float EditDownNoteTime = 4.0f;
    float EditDown_Speed = 60.0f;
    float DownSpeed = 60.0f;
    int SpeedLv = 3;
    float FallSpeed = 140.0f;
    float FallNoteTime = 1.0f;
    float WordNoteTime = 1.07f;

    // ---- the chart ----
    std::shared_ptr<const BRIMTrackData> Nowtrack;
    std::vector<GameNoteData> GameNoteDatas;
    std::vector<GameNoteData> SpeedNoteDatas;
    std::vector<GameNoteData> BPMNoteDatas;
    std::string SongName;
    float BPM = 100.0f;
    int NoteTotal = 100;

    // ---- counts, combo and score ----
    MusicScore musicScore;
    float score = 0.0f;
    int allNote = 0;
    int combo = 0;
    float bpmRate = 1.0f;
    bool autoPlayUsed = false;
    unsigned playGeneration = 0;

    // ---- judgement ----
    HitWindows Windows;

    // ---- settings, read once per play (ReadSettings) ----
    // The player's timing offset, seconds.
    float BgDelay = 0.0f;
    // Takes the settings the play reads from the preference store; the play's start calls it, so
    // nothing reads the store while notes are judged.
    void ReadSettings();

    MGControlSystem& Clock() { return *clock_; }

private:
    struct StandbyKey {};

public:
    explicit PlaySession(StandbyKey);

private:
    static PlaySession& Standby();

    std::unique_ptr<MGControlSystem> clock_;
    PlaySession* previous_ = nullptr;
    bool standby_ = false;
};

// The field of the current session (MGSysteam's forwarded names).
template <auto Member>
auto& CurrentSessionField() {
    return PlaySession::Current().*Member;
}

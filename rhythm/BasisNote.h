#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Vector3.h"
#include "rhythm/GameNoteData.h"
#include "rhythm/HitGrade.h"
#include "rhythm/HitWindows.h"
#include "rhythm/NoteKinds.h"
#include "rhythm/Vector3Int.h"

// The judgement rules every note shares: its time and the play clock's distance from it, its life,
// the windows of its motion type, the late miss, automatic play and the hold ticks. The note
// components derive from it and add their looks through the virtual operations, whose base versions
// here only keep the rule state (they show nothing).
class BasisNote {
public:
    using Status = NoteStatus;
    using MoveType = NoteMoveType;

    // The windows a play starts with, in seconds, early and late alike: Perfect+, Perfect, Great,
    // Good (HitWindows holds those of the play).
    static constexpr float NotePerfectSTime = HitWindows::WordDefaults[0];
    static constexpr float NotePerfectTime = HitWindows::WordDefaults[1];
    static constexpr float NoteGreatTime = HitWindows::WordDefaults[2];
    static constexpr float NoteGoodTime = HitWindows::WordDefaults[3];
    static constexpr float FallNotePerfectSTime = HitWindows::FallDefaults[0];
    static constexpr float FallNotePerfectTime = HitWindows::FallDefaults[1];
    static constexpr float FallNoteGreatTime = HitWindows::FallDefaults[2];
    static constexpr float FallNoteGoodTime = HitWindows::FallDefaults[3];

    // How ApplyGrade ends the note: DelNote with an effect argument, or not at all (a hold's tick).
    static constexpr std::optional<int> StaysOn = std::nullopt;

    BasisNote();
    virtual ~BasisNote() = default;
    BasisNote(const BasisNote&) = delete;
    BasisNote& operator=(const BasisNote&) = delete;

    int ID = 0;
    float musicTimeOrg = 0.0f;
    float musicTimeNoBgDelay = 0.0f;
    Status MyStatus = Status::Ready;
    MoveType MyMoveType = MoveType::WordNote;
    NoteType MyNoteType = NoteType::Normal;
    engine::Vector3 StartPos{0.0f, 0.0f, 150.0f};
    float NoteTime = 1.0f;
    float SpeedVaule = 0.0f;
    int ArrowNoteAngle = 0;
    float HoldLength = 0.0f;
    bool isHoldAction = false;
    int isHoldOn = 0;
    float HoldTimer = 0.0f;
    std::vector<float> HoldTimeList;
    float HoldEndTime = 0.0f;
    int HoldTimeListId = 0;
    Vector3Int SPValue{};
    bool isLinke = false;

    float MusicTime() const { return musicTimeOrg; }
    // Also sets musicTimeNoBgDelay: the time minus the player's timing offset now.
    void SetMusicTime(float time);
    // The play clock minus musicTimeNoBgDelay: negative before the note's time.
    float CheckTime() const;
    // The same at a song time (an input's own time rather than the frame's).
    float CheckTimeAt(double songTime) const;
    // The late bounds of the play's windows for the note's motion type.
    float PerfectSTime() const { return LateWindows()[0]; }
    float PerfectTime() const { return LateWindows()[1]; }
    float GreatTime() const { return LateWindows()[2]; }
    float GoodTime() const { return LateWindows()[3]; }
    const HitWindows::Table& LateWindows() const;
    bool IsFalling() const { return MyMoveType != MoveType::WordNote; }

    // Where the note stands in the world (touch reach); the components return their transform's.
    virtual engine::Vector3 WorldPosition() const { return worldPosition_; }
    void SetWorldPosition(engine::Vector3 position) { worldPosition_ = position; }
    // Grows at every spawn, so a lock or a pending hit can tell a reused note from the one it took.
    uint32_t SpawnId() const { return spawnId_; }

    // Output forms for the chart text writers.
    int Type_OutFormat() const { return NoteTypeOutFormat(MyNoteType); }
    std::string NoteValue_OutFormat() const;

    // ---- virtual operations ----
    virtual void NoteZoomOut() {}
    virtual void NoteFadeOut() {}
    virtual void ArrowAngleSet(int angle) { ArrowNoteAngle = angle; }
    // Stores the length and rebuilds the ticks.
    virtual void HoldLengthSet(float length);
    // Once the note's time has come, the clock's step adds to HoldTimer.
    virtual void HoldLineUpdate();
    // A finger comes down on the hold; true when that scored the hold's first tick.
    virtual bool HoldNoteHit();
    // The same for a finger that came down at `checkTime`.
    bool HoldNoteHitAt(float checkTime);
    virtual void HoldNoteAction() { isHoldAction = true; }
    virtual void HoldNoteOn();
    virtual void HoldNoteOff();
    // Misses the current tick once the next one's time has come (never the last).
    virtual void CheckHoldNoteMiss();
    // Scores the next tick once its time has come.
    virtual bool CheckHoldNoteOn();
    // Scores every tick whose time has come by `checkTime` (a held hold: a slow frame loses none).
    void ScoreTicksUntil(float checkTime);
    // Misses every tick not yet scored, in one step.
    virtual void HoldNoteClear();
    virtual void NoteInitSet();
    // Spawns from a chart row: Normal, its time, arrow angle or hold length, then RestNoteSet.
    virtual void RestNote(const GameNoteData& row);
    virtual void RestNote(float time);
    virtual void RestNoteSet() { NoteInitSet(); }
    // Per frame while Normal or DelayDeath: hold time, then AutoPlay.
    virtual void NoteUpdate();
    // The time-driven judgement: the late miss, automatic play, the end of a hold.
    virtual void AutoPlay();
    virtual void PlayHitSE();
    // Ends the note: Death, then (FXID < -1) Deactivate at once or the end sequence DelNote_action.
    virtual void DelNote(int FXID);
    virtual void DelNote_action(int FXID) { (void)FXID; }
    virtual void Deactivate() {}
    virtual void NotePause() {}
    virtual void NoteResume() {}

    // Applies a judgement, the one way every judging path does it: the grade's count (by `hits`),
    // the combo step, the effect request, the note's end (DelNote with `endWith`, unless it stays on
    // or has already ended), then the combo event.
    void ApplyGrade(HitGrade grade, std::optional<int> endWith, int hits = 1);
    // Automatic play: the note is judged at its own time, whatever the frame that reads it.
    void JudgeAutomatically();

protected:
    // A tick scored Perfect+.
    void ScoreTick() { ApplyGrade(HitGrade::PerfectPlus, StaysOn); }

private:
    engine::Vector3 worldPosition_{};
    uint32_t spawnId_ = 0;
};

/*
 * Carries a note from spawn to death by the play clock. RestNote resets the state and sets the
 * time, then NoteUpdate runs each frame and lets AutoPlay decide on misses, automatic hits and the
 * end of a hold. Touch input enters a hold through HoldNoteHit. A hold's ticks are consumed in
 * order through the cursor HoldTimeListId, and every judgement goes through ApplyGrade, which
 * reports to MGSysteam and may end the note.
 */
#include "rhythm/BasisNote.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/settings/MGSetting.h"
#include "engine/text/FloatText.h"
#include "rhythm/MGControlSystem.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/PlaySession.h"

namespace {

// A chart's value as a whole number, truncated toward zero; values that are no number or lie out of
// range take the nearest bound (0 for no number).
int WholeNumber(float value) {
    // Must come first: comparisons with NaN are false, so it would otherwise reach the cast, which
    // is undefined for it.
    if (std::isnan(value))
        return 0;
    // The largest int rounds up to 2147483648 as a float, a value int cannot hold, so equality has
    // to be caught too.
    if (value >= static_cast<float>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<float>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

const HitWindows::Table& BasisNote::LateWindows() const {
    // Only FallNote uses the fall windows; Down notes take the other table, although IsFalling()
    // is true for them.
    return PlaySession::Current().Windows.Late(MyMoveType == MoveType::FallNote);
}

BasisNote::BasisNote() {
    HoldTimeList.reserve(64);
}

void BasisNote::SetMusicTime(float time) {
    musicTimeOrg = time;
    // With time 10 and a delay of 0.5, CheckTime reaches 0 at song time 9.5. The delay is read
    // now, so a later change does not move a note already spawned.
    musicTimeNoBgDelay = time - PlaySession::Current().BgDelay;
}

float BasisNote::CheckTime() const {
    return CheckTimeAt(MGControlSystem::Instance().GameTimer);
}

float BasisNote::CheckTimeAt(double songTime) const {
    // Subtracts in double and narrows only the small difference, which keeps the clock's precision
    // late in a song.
    return static_cast<float>(songTime - static_cast<double>(musicTimeNoBgDelay));
}

std::string BasisNote::NoteValue_OutFormat() const {
    switch (MyNoteType) {
        case NoteType::Double:
            return "1";
        case NoteType::ArrowNote:
            return std::to_string(ArrowNoteAngle);
        case NoteType::HoldNote:
            return engine::FloatText::Format(HoldLength);
        case NoteType::ShowNote1:
        case NoteType::ShowNote2:
            return engine::FloatText::Format(HoldLength) + "_(" + std::to_string(SPValue.x) + ", " +
                   std::to_string(SPValue.y) + ", " + std::to_string(SPValue.z) + ")";
        default:
            return "0";
    }
}

// Needs the note's time set first, since the end time and ticks derive from it. The ticks are
// compared with CheckTime, so they count from the note's time.
void BasisNote::HoldLengthSet(float length) {
    HoldLength = length;
    HoldEndTime = musicTimeOrg + length;
    MGSysteam::GetHoldNoteTime(musicTimeOrg, length, HoldTimeList);
    HoldTimeListId = 0;
}

void BasisNote::HoldLineUpdate() {
    if (CheckTime() >= 0.0f)
        HoldTimer += MGControlSystem::Instance().NoteDeltaTime;
}

void BasisNote::ApplyGrade(HitGrade grade, std::optional<int> endWith, int hits) {
    // `hits` multiplies only the count; the combo steps once however many ticks are judged.
    MGSysteam::AddCount(grade, hits);
    MGSysteam::ComboStep(grade);
    MGSysteam::HitNoteFX.Invoke(EffectIndex(grade), *this);
    // The status is read after the effect event, so a note that a listener has already ended is
    // not ended twice.
    if (endWith && MyStatus != Status::Death)
        DelNote(*endWith);
    MGSysteam::ComboSet(ComboValue(grade));
}

bool BasisNote::HoldNoteHit() {
    return HoldNoteHitAt(CheckTime());
}

bool BasisNote::HoldNoteHitAt(float checkTime) {
    if (MyStatus != Status::Normal)
        return false;
    HoldNoteAction();
    HoldNoteOn();
    const auto tick = static_cast<size_t>(HoldTimeListId);
    // A touch may take the next tick up to GoodTime early: with a tick at 0.5 and a window of 0.1,
    // a touch at 0.45 scores it.
    if (tick < HoldTimeList.size() && checkTime >= HoldTimeList[tick] - GoodTime()) {
        ++HoldTimeListId;
        ScoreTick();
        return tick == 0;
    }
    return false;
}

void BasisNote::HoldNoteOn() {
    if (MyStatus == Status::Normal)
        ++isHoldOn;
}

void BasisNote::HoldNoteOff() {
    if (MyStatus == Status::Normal)
        isHoldOn = std::max(0, isHoldOn - 1);
}

void BasisNote::CheckHoldNoteMiss() {
    const auto next = static_cast<size_t>(HoldTimeListId) + 1;
    // With ticks 0, 0.5 and 1.0 and the cursor at 0, the first is missed at 0.5. The last tick has
    // no successor and is left to HoldNoteClear.
    if (next < HoldTimeList.size() && CheckTime() >= HoldTimeList[next]) {
        ++HoldTimeListId;
        ApplyGrade(HitGrade::Miss, StaysOn);
    }
}

bool BasisNote::CheckHoldNoteOn() {
    const auto tick = static_cast<size_t>(HoldTimeListId);
    if (tick < HoldTimeList.size() && CheckTime() >= HoldTimeList[tick]) {
        ++HoldTimeListId;
        ScoreTick();
        return true;
    }
    return false;
}

void BasisNote::ScoreTicksUntil(float checkTime) {
    // The status is checked on every round because scoring raises events that may end the note.
    // With ticks 0, 0.5 and 1.0, a check time of 0.7 scores two.
    while (MyStatus == Status::Normal && static_cast<size_t>(HoldTimeListId) < HoldTimeList.size() &&
           checkTime >= HoldTimeList[static_cast<size_t>(HoldTimeListId)]) {
        ++HoldTimeListId;
        ScoreTick();
    }
}

void BasisNote::HoldNoteClear() {
    const int remaining = static_cast<int>(HoldTimeList.size()) - HoldTimeListId;
    if (remaining <= 0)
        return;
    HoldTimeListId = static_cast<int>(HoldTimeList.size());
    ApplyGrade(HitGrade::Miss, StaysOn, remaining);
}

void BasisNote::NoteInitSet() {
    SpeedVaule = MGSysteam::DownSpeed;
    NoteTime = MGSysteam::NoteDelayTime(MoveType::Down);
}

void BasisNote::RestNote(const GameNoteData& row) {
    // Changes the id first, so locks on the note's previous life no longer match.
    ++spawnId_;
    MyStatus = Status::Normal;
    SetMusicTime(row.time);
    isHoldAction = false;
    isHoldOn = 0;
    HoldTimer = 0.0f;
    if (row.Type == static_cast<int>(NoteType::ArrowNote))
        ArrowAngleSet(WholeNumber(row.NoteValue));
    else if (row.Type == static_cast<int>(NoteType::HoldNote))
        HoldLengthSet(row.NoteValue);
    RestNoteSet();
}

void BasisNote::RestNote(float time) {
    ++spawnId_;
    MyStatus = Status::Normal;
    SetMusicTime(time);
    isHoldAction = false;
    isHoldOn = 0;
    HoldTimer = 0.0f;
    RestNoteSet();
}

void BasisNote::NoteUpdate() {
    if (MyStatus != Status::Normal && MyStatus != Status::DelayDeath)
        return;
    if (MyNoteType == NoteType::HoldNote)
        HoldLineUpdate();
    AutoPlay();
}

void BasisNote::JudgeAutomatically() {
    MGSysteam::MarkAutoPlayed();
    // At its own time: CheckTime 0, whatever frame reads it.
    const HitGrade grade =
        PlaySession::Current().Windows.AutomaticGrade(0.0f, MyMoveType == MoveType::FallNote);
    // A Good ends the note with 1, like a Great; its effect index stays 0.
    ApplyGrade(grade, grade == HitGrade::Miss ? 0 : std::max(1, EffectIndex(grade)));
}

void BasisNote::AutoPlay() {
    const float checkTime = CheckTime();
    const bool automatic = MGSetting::AutoPlay && checkTime >= 0.0f && MyStatus == Status::Normal;
    if (MyNoteType == NoteType::HoldNote) {
        if (automatic) {
            // At its own times: the head, then every tick due by now, before the end rule below (a
            // hold of length 0 ends in the frame that takes its head).
            MGSysteam::MarkAutoPlayed();
            if (!isHoldAction) {
                PlayHitSE();
                HoldNoteHitAt(0.0f);
            }
            ScoreTicksUntil(checkTime);
        }
        if (checkTime > HoldLength && MyStatus == Status::Normal) {
            // Has to precede DelNote, so the unscored ticks are counted as misses while the note
            // is still alive.
            HoldNoteClear();
            DelNote(-1);
        } else if (!automatic && checkTime >= 0.0f && MyStatus == Status::Normal) {
            if (!isHoldAction) {
                HoldNoteAction();
                // With no finger down the base count stays 0, so this call matters only to
                // overrides.
                if (isHoldOn <= 0)
                    HoldNoteOff();
            }
            CheckHoldNoteMiss();
        }
        return;
    }
    if (automatic) {
        PlayHitSE();
        JudgeAutomatically();
        return;
    }
    if (checkTime <= GoodTime())
        return;
    if (MyNoteType == NoteType::ArrowNote && MyStatus == Status::DelayDeath) {
        // Touched, never flicked: Good once the window closes.
        ApplyGrade(HitGrade::Good, 1);
        return;
    }
    ApplyGrade(HitGrade::Miss, 0);
}

void BasisNote::PlayHitSE() {
    if (MyNoteType == NoteType::DragNote)
        MGSysteam::HitNoteSE_Drag.Invoke();
    else
        MGSysteam::HitNoteSE.Invoke();
}

void BasisNote::DelNote(int FXID) {
    MyStatus = Status::Death;
    if (FXID < -1)
        Deactivate();
    else
        DelNote_action(FXID);
}

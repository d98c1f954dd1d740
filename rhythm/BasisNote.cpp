#include "rhythm/BasisNote.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/settings/MGSetting.h"
#include "engine/text/FloatText.h"
#include "rhythm/MGControlSystem.h"
#include "rhythm/MGSysteam.h"

namespace {

constexpr float WordWindows[4] = {BasisNote::NotePerfectSTime, BasisNote::NotePerfectTime,
                                  BasisNote::NoteGreatTime, BasisNote::NoteGoodTime};
constexpr float FallWindows[4] = {BasisNote::FallNotePerfectSTime, BasisNote::FallNotePerfectTime,
                                  BasisNote::FallNoteGreatTime, BasisNote::FallNoteGoodTime};

// A chart's value as a whole number, truncated toward zero; values that are no number or lie out of
// range take the nearest bound (0 for no number).
int WholeNumber(float value) {
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<float>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<float>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

const float* BasisNote::Windows(MoveType type) {
    return type == MoveType::FallNote ? FallWindows : WordWindows;
}

BasisNote::BasisNote() {
    HoldTimeList.reserve(64);
}

void BasisNote::SetMusicTime(float time) {
    musicTimeOrg = time;
    musicTimeNoBgDelay = time - MGSetting::BgDelay();
}

float BasisNote::CheckTime() const {
    return static_cast<float>(MGControlSystem::Instance().GameTimer -
                              static_cast<double>(musicTimeNoBgDelay));
}

int BasisNote::Type_OutFormat() const {
    const int kind = static_cast<int>(MyNoteType);
    if ((kind >= 0 && kind <= 5) || kind == 11 || kind == 12)
        return kind;
    return 1;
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

void BasisNote::ScoreTick() {
    MGSysteam::AddCount(HitGrade::PerfectPlus);
    MGSysteam::ComboStep(HitGrade::PerfectPlus);
    MGSysteam::ComboSet(ComboValue(HitGrade::PerfectPlus));
    MGSysteam::HitNoteFX.Invoke(EffectIndex(HitGrade::PerfectPlus), *this);
}

bool BasisNote::HoldNoteHit() {
    if (MyStatus != Status::Normal)
        return false;
    HoldNoteAction();
    HoldNoteOn();
    const auto tick = static_cast<size_t>(HoldTimeListId);
    if (tick < HoldTimeList.size() && CheckTime() >= HoldTimeList[tick] - GoodTime()) {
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
    if (next < HoldTimeList.size() && CheckTime() >= HoldTimeList[next]) {
        ++HoldTimeListId;
        MGSysteam::AddCount(HitGrade::Miss);
        MGSysteam::ComboStep(HitGrade::Miss);
        MGSysteam::HitNoteFX.Invoke(EffectIndex(HitGrade::Miss), *this);
        MGSysteam::ComboSet(ComboValue(HitGrade::Miss));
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

void BasisNote::HoldNoteClear() {
    const int remaining = static_cast<int>(HoldTimeList.size()) - HoldTimeListId;
    if (remaining <= 0)
        return;
    HoldTimeListId = static_cast<int>(HoldTimeList.size());
    MGSysteam::AddCount(HitGrade::Miss, remaining);
    MGSysteam::ComboStep(HitGrade::Miss);
    MGSysteam::HitNoteFX.Invoke(EffectIndex(HitGrade::Miss), *this);
    MGSysteam::ComboSet(ComboValue(HitGrade::Miss));
}

void BasisNote::NoteInitSet() {
    SpeedVaule = MGSysteam::DownSpeed;
    NoteTime = MGSysteam::NoteDelayTime(MoveType::Down);
}

void BasisNote::RestNote(const GameNoteData& row) {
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

void BasisNote::JudgeAutomatically(HitGrade grade) {
    MGSysteam::MarkAutoPlayed();
    if (grade == HitGrade::Miss) {
        DelNote(0);
        MGSysteam::AddCount(HitGrade::Miss);
        MGSysteam::ComboStep(HitGrade::Miss);
        MGSysteam::HitNoteFX.Invoke(EffectIndex(HitGrade::Miss), *this);
        MGSysteam::ComboSet(ComboValue(HitGrade::Miss));
        return;
    }
    // A Good ends the note with 1, like a Great; its effect index stays 0.
    DelNote(std::max(1, EffectIndex(grade)));
    MGSysteam::AddCount(grade);
    MGSysteam::ComboStep(grade);
    MGSysteam::ComboSet(ComboValue(grade));
    MGSysteam::HitNoteFX.Invoke(EffectIndex(grade), *this);
}

void BasisNote::AutoPlay() {
    const float checkTime = CheckTime();
    if (MyNoteType == NoteType::HoldNote) {
        if (checkTime > HoldLength && MyStatus == Status::Normal) {
            HoldNoteClear();
            DelNote(-1);
        } else if (MGSetting::AutoPlay && checkTime >= 0.0f && MyStatus == Status::Normal) {
            MGSysteam::MarkAutoPlayed();
            if (isHoldAction) {
                CheckHoldNoteOn();
            } else {
                PlayHitSE();
                HoldNoteHit();
            }
        } else if (checkTime >= 0.0f && MyStatus == Status::Normal) {
            if (!isHoldAction) {
                HoldNoteAction();
                if (isHoldOn <= 0)
                    HoldNoteOff();
            }
            CheckHoldNoteMiss();
        }
        return;
    }
    if (MGSetting::AutoPlay && checkTime >= 0.0f && MyStatus == Status::Normal) {
        PlayHitSE();
        HitGrade grade = HitGrade::Miss;
        if (checkTime <= PerfectSTime())
            grade = HitGrade::PerfectPlus;
        else if (checkTime <= PerfectTime())
            grade = HitGrade::Perfect;
        else if (checkTime <= GreatTime())
            grade = HitGrade::Great;
        else if (checkTime <= GoodTime())
            grade = HitGrade::Good;
        JudgeAutomatically(grade);
        return;
    }
    if (checkTime <= GoodTime())
        return;
    if (MyNoteType == NoteType::ArrowNote && MyStatus == Status::DelayDeath) {
        // Touched, never flicked: Good once the window closes.
        DelNote(1);
        MGSysteam::AddCount(HitGrade::Good);
        MGSysteam::ComboStep(HitGrade::Good);
        MGSysteam::ComboSet(ComboValue(HitGrade::Good));
        MGSysteam::HitNoteFX.Invoke(EffectIndex(HitGrade::Good), *this);
        return;
    }
    DelNote(0);
    MGSysteam::AddCount(HitGrade::Miss);
    MGSysteam::ComboStep(HitGrade::Miss);
    MGSysteam::ComboSet(ComboValue(HitGrade::Miss));
    MGSysteam::HitNoteFX.Invoke(EffectIndex(HitGrade::Miss), *this);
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

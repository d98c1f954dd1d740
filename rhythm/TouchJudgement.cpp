/*
 * Turns touches or the mouse into grades for the notes on the field. A press goes through
 * TouchDown, which searches both note lists for a tap target and a running hold; most notes are
 * graded at once, while arrow and hold notes are locked to the finger and finished by its later
 * moves and release. Moves also sweep up drag notes, which need no press. Event times are
 * converted to song time, so a grade depends on when the finger acted rather than on the frame
 * that handles it. Check times below zero are early.
 */
#include "rhythm/TouchJudgement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/settings/MGSetting.h"
#include "engine/base/Log.h"
#include "engine/text/FloatText.h"
#include "rhythm/BasisNote.h"
#include "rhythm/HitEffectPlayer.h"
#include "rhythm/MGControlSystem.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/NoteField.h"
#include "rhythm/PlaySession.h"

namespace {

constexpr float RadiansToDegrees = 57.29577951308232f;

std::string Text(engine::Vector2 v) {
    return "(" + engine::FloatText::Format(v.x) + ", " + engine::FloatText::Format(v.y) + ")";
}

std::string Text(engine::Vector3 v) {
    return "(" + engine::FloatText::Format(v.x) + ", " + engine::FloatText::Format(v.y) + ", " +
           engine::FloatText::Format(v.z) + ")";
}

// Looked up at each use instead of being stored, so that the limits follow the current session.
const HitWindows& PlayWindows() {
    return PlaySession::Current().Windows;
}

}  // namespace

const TouchJudgement::Windows& TouchJudgement::CheckWordNoteTime() {
    return PlayWindows().Late(false);
}

const TouchJudgement::Windows& TouchJudgement::CheckWordNoteEarlyTime() {
    return PlayWindows().Early(false);
}

const TouchJudgement::Windows& TouchJudgement::CheckFallNoteTime() {
    return PlayWindows().Late(true);
}

const TouchJudgement::Windows& TouchJudgement::CheckFallNoteEarlyTime() {
    return PlayWindows().Early(true);
}

double TouchJudgement::SongTimeOf(double realtime) {
    const MGControlSystem& clock = MGControlSystem::Instance();
    // A negative time stands for "now" and gives the clock's current value; a real event time is
    // converted to the song time at which it happened.
    return realtime < 0.0 ? clock.GameTimer : clock.SongTimeAt(realtime);
}

void TouchJudgement::Start(bool desktop) {
    lockNote_.fill({});
    lockHoldNote_.fill({});
    LockStartPos.fill({});
    delayedDrags_.Cancel();
    // The flag keeps the shortening to a single time: without it a second Start on desktop would
    // leave a sixteenth of the distance instead of a quarter.
    if (desktop && !desktopDistance_) {
        ArrowCheckDistance *= 0.25f;
        desktopDistance_ = true;
    }
}

void TouchJudgement::Enable() {
    // The handler captures this object, so Disable has to cut the connection before the object
    // goes away.
    effectConnection_ =
        MGSysteam::HitNoteFX.Connect([this](int FXID, BasisNote& note) { HitFX(FXID, note); });
}

void TouchJudgement::Disable() {
    effectConnection_.Disconnect();
}

std::optional<engine::Vector3> TouchJudgement::Ray(engine::Vector2 screen) const {
    if (!ray_)
        return std::nullopt;
    return ray_(screen);
}

BasisNote* TouchJudgement::LockNote(int finger) const {
    if (!ValidFinger(finger))
        return nullptr;
    const Lock& lock = lockNote_[static_cast<size_t>(finger)];
    // A note object that is spawned again carries another SpawnId, so a lock left from its earlier
    // use reads as no note. The pointer itself is still followed, so note objects have to outlive
    // the locks.
    return lock.note != nullptr && lock.note->SpawnId() == lock.spawnId ? lock.note : nullptr;
}

BasisNote* TouchJudgement::LockHoldNote(int finger) const {
    if (!ValidFinger(finger))
        return nullptr;
    const Lock& lock = lockHoldNote_[static_cast<size_t>(finger)];
    return lock.note != nullptr && lock.note->SpawnId() == lock.spawnId ? lock.note : nullptr;
}

std::optional<int> TouchJudgement::TouchWindow(float checkTime, const Windows& late, const Windows& early) {
    return HitWindows::WindowOf(checkTime, late, early);
}

float TouchJudgement::FlickAngle(engine::Vector2 start, engine::Vector2 end) {
    const engine::Vector2 move = end - start;
    const double length = std::sqrt(static_cast<double>(move.SqrMagnitude()));
    float angle = 0.0f;
    // A move of almost no length has no direction and would divide by zero, so its angle stays 0.
    // The clamp keeps a quotient rounded just past 1 from making acos return NaN.
    if (length >= 1e-15) {
        const double cosine = std::clamp(static_cast<double>(move.y) / length, -1.0, 1.0);
        angle = static_cast<float>(std::acos(cosine)) * RadiansToDegrees;
    }
    // acos covers only 0 to 180, so moves to the left are mirrored. Up is 0 and the angle grows
    // clockwise: a move of (1, 0) gives 90 and (-1, 0) gives 270.
    return end.x < start.x ? 360.0f - angle : angle;
}

float TouchJudgement::WrapFlickAngle(float moveAngle, int arrowAngle) {
    // Brings both angles to the same side of the 0/360 seam before they are compared: move 5 with
    // arrow 350 becomes 365, and move 355 with arrow 10 becomes -5.
    if (moveAngle < 90.0f && arrowAngle >= 271)
        return moveAngle + 360.0f;
    if (moveAngle > 270.0f && arrowAngle <= 89)
        return moveAngle - 360.0f;
    return moveAngle;
}

bool TouchJudgement::FlickMatches(float moveAngle, int arrowAngle, float halfWidth) {
    const float move = WrapFlickAngle(moveAngle, arrowAngle);
    const auto arrow = static_cast<float>(arrowAngle);
    // Both limits are exclusive. With arrow 350 and a half width of 30, a move of 5 counts as 365
    // and lies between 320 and 380.
    return arrow - halfWidth < move && move < arrow + halfWidth;
}

void TouchJudgement::HandleTouches(std::span<const engine::Touch> touches) {
    if (MGSysteam::Pause || !UseCheckBnt)
        return;
    for (const engine::Touch& touch : touches) {
        const int finger = touch.fingerId;
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                if (const auto point = Ray(touch.position))
                    TouchDown(finger, *point, SongTimeOf(touch.time));
                break;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary:
                // A finger that moved passed the drag notes when it moved; a resting one is there now.
                if (const auto point = Ray(touch.position))
                    DragPass(*point, touch.phase == engine::TouchPhase::Moved ? SongTimeOf(touch.time)
                                                                              : SongTimeOf(-1.0));
                // One finger can hold an arrow lock and a hold lock at the same time, so both are
                // served, each only while its note is still the one that was locked.
                if (LockNote(finger) != nullptr)
                    FlickCheck(finger, touch.position, false);
                if (LockHoldNote(finger) != nullptr)
                    HoldKeep(finger);
                break;
            case engine::TouchPhase::Ended:
                if (LockNote(finger) != nullptr)
                    FlickCheck(finger, touch.position, true);
                if (LockHoldNote(finger) != nullptr)
                    HoldRelease(finger, SongTimeOf(touch.time));
                break;
            case engine::TouchPhase::Canceled:
                break;
        }
    }
}

void TouchJudgement::HandleMouse(engine::Vector2 pointer, bool pressed, bool held, bool released,
                                 double pressedAt, double releasedAt) {
    if (MGSysteam::Pause || !UseCheckBnt)
        return;
    // The mouse acts as finger 0. Only one branch runs per call, so the call that reports the
    // press does not sweep drag notes as well.
    if (pressed) {
        if (const auto point = Ray(pointer))
            TouchDown(0, *point, SongTimeOf(pressedAt));
    } else if (held) {
        if (const auto point = Ray(pointer))
            DragPass(*point);
        if (LockNote(0) != nullptr)
            FlickCheck(0, pointer, false);
        if (LockHoldNote(0) != nullptr)
            HoldKeep(0);
    } else if (released) {
        if (LockNote(0) != nullptr)
            FlickCheck(0, pointer, true);
        if (LockHoldNote(0) != nullptr)
            HoldRelease(0, SongTimeOf(releasedAt));
    }
}

void TouchJudgement::Search(const std::vector<BasisNote*>& notes, bool falling, engine::Vector3 point,
                            double songTime, Choice& tap, Choice& hold) const {
    const HitWindows& windows = PlayWindows();
    const float range = falling ? FallHitRange : WordHitRange;
    for (size_t i = 0; i < notes.size(); ++i) {
        BasisNote* note = notes[i];
        if (note->MyStatus != NoteStatus::Normal)
            continue;
        const float checkTime = note->CheckTimeAt(songTime);
        const bool isHold = note->MyNoteType == NoteType::HoldNote;
        // A hold stays catchable for its whole length.
        if (isHold ? !(checkTime > -windows.Early(falling)[3]) : !windows.InsideOuter(checkTime, falling))
            continue;
        const engine::Vector3 position = note->WorldPosition();
        const float distance = (position - point).Magnitude();
        // Falling notes are caught by their column alone, so only the x distance counts for reach;
        // the full distance is still kept to choose between candidates.
        const float reach = falling ? std::abs(position.x - point.x) : distance;
        if (!(reach < range))
            continue;
        // A hold already under way competes in a slot of its own, so a finger can catch it again
        // and still hit another note; a hold not yet started competes with the taps.
        Choice& choice = isHold && note->isHoldAction ? hold : tap;
        bool replaces = choice.note == nullptr;
        if (!replaces) {
            // A clearly earlier note wins whatever its distance, and the nearer one wins among
            // notes of about the same time. Taking the gap as 0.1: against a choice at 10.5, a
            // note at 10.0 replaces it, one at 10.45 does so only if nearer, and one at 11.0 never
            // does. The choices carry over from the word list to the fall list, so both kinds
            // compete.
            const float earlier = choice.note->musicTimeOrg - note->musicTimeOrg;
            if (earlier >= MiniLinkTime - LinkTimeSlack)
                replaces = true;
            else if (std::abs(earlier) < MiniLinkTime - LinkTimeSlack && distance < choice.distance)
                replaces = true;
        }
        if (replaces)
            choice = Choice{note, distance, falling};
    }
}

void TouchJudgement::TouchDown(int finger, engine::Vector3 point, std::optional<double> songTime) {
    // Cleared before the early returns, so a press that is not judged leaves no target of an
    // earlier press behind.
    iHitObj = nullptr;
    iHitObjHold = nullptr;
    if (MGSetting::skipCheckTouch)
        MGSysteam::MarkAutoPlayed();
    if (MGSetting::skipCheckTouch || field_ == nullptr)
        return;
    const double at = songTime ? *songTime : MGControlSystem::Instance().GameTimer;
    Choice tap;
    Choice hold;
    Search(field_->ActiveNoteList, false, point, at, tap, hold);
    Search(field_->ActiveFallNoteList, true, point, at, tap, hold);
    // Both targets are holds and would need the same lock slot of this finger, so only one may
    // stay. The nearer wins, and at equal distance the new hold is kept. Any other tap target can
    // be served together with the running hold.
    if (tap.note != nullptr && hold.note != nullptr && tap.note->MyNoteType == NoteType::HoldNote) {
        if (hold.distance < tap.distance)
            tap = Choice{};
        else
            hold = Choice{};
    }
    iHitObj = tap.note;
    iHitObjHold = hold.note;
    if (tap.note != nullptr) {
        BasisNote& note = *tap.note;
        const float checkTime = note.CheckTimeAt(at);
        switch (note.MyNoteType) {
            case NoteType::DragNote:
            case NoteType::Double:
            case NoteType::BigNote:
                ExGrade(note, tap.fromFall, checkTime);
                break;
            case NoteType::ArrowNote:
                // Only arrow and hold notes need a valid finger, because they are finished later
                // through its lock; the other kinds are graded here for any finger id.
                if (ValidFinger(finger)) {
                    lockNote_[static_cast<size_t>(finger)] = Lock{&note, note.SpawnId()};
                    LockStartPos[static_cast<size_t>(finger)] = {point.x, point.z};
                    FlickStart(note, tap.fromFall, checkTime);
                }
                break;
            case NoteType::HoldNote:
                if (ValidFinger(finger)) {
                    lockHoldNote_[static_cast<size_t>(finger)] = Lock{&note, note.SpawnId()};
                    HoldStart(note, tap.fromFall, checkTime);
                }
                break;
            default:
                TapGrade(note, tap.fromFall, checkTime);
                break;
        }
    }
    if (hold.note != nullptr && ValidFinger(finger)) {
        lockHoldNote_[static_cast<size_t>(finger)] = Lock{hold.note, hold.note->SpawnId()};
        HoldStart(*hold.note, hold.fromFall, hold.note->CheckTimeAt(at));
    }
}

void TouchJudgement::TapGrade(BasisNote& note, bool falling, float checkTime) {
    // Outside the windows there is no grade, and the note stays as it is for a later touch.
    const std::optional<HitGrade> grade = PlayWindows().TouchGrade(checkTime, falling);
    if (!grade)
        return;
    note.ApplyGrade(*grade, EffectIndex(*grade));
    MGSysteam::HitNoteSE.Invoke();
}

void TouchJudgement::ExGrade(BasisNote& note, bool falling, float checkTime) {
    if (!PlayWindows().InsideOuter(checkTime, falling))
        return;
    MGSysteam::HitNoteSE.Invoke();
    note.ApplyGrade(HitGrade::PerfectPlus, EffectIndex(HitGrade::PerfectPlus));
}

void TouchJudgement::FlickStart(BasisNote& note, bool falling, float checkTime) {
    if (!PlayWindows().InsideOuter(checkTime, falling))
        return;
    // The note is not graded yet: this status marks it as waiting for the flick, and FlickCheck
    // drops the lock of a note that does not have it. The sound belongs to the touch, so it plays
    // now and not with the grade.
    note.MyStatus = NoteStatus::DelayDeath;
    MGSysteam::HitNoteSE.Invoke();
}

void TouchJudgement::FlickCheck(int finger, engine::Vector2 screen, bool released) {
    if (!ValidFinger(finger))
        return;
    const auto slot = static_cast<size_t>(finger);
    BasisNote* note = LockNote(finger);
    if (note == nullptr || note->MyStatus != NoteStatus::DelayDeath) {
        lockNote_[slot] = Lock{};
        LockStartPos[slot] = {};
        return;
    }
    bool flicked = false;
    if (const auto hit = Ray(screen)) {
        const engine::Vector2 start = LockStartPos[slot];
        const engine::Vector2 end{hit->x, hit->z};
        if ((end - start).Magnitude() > ArrowCheckDistance) {
            // Falling arrows accept a flick in any direction; word arrows also have to match the
            // angle.
            if (note->MyMoveType != NoteMoveType::WordNote) {
                flicked = true;
            } else {
                engine::Log::Message("HitPoint__" + Text(*hit));
                engine::Log::Message("StartPos__" + Text(start));
                engine::Log::Message("EndPoint__:" + Text(end));
                MoveAngle = FlickAngle(start, end);
                engine::Log::Message("MoveAngle:" + engine::FloatText::Format(MoveAngle));
                MoveAngle = WrapFlickAngle(MoveAngle, note->ArrowNoteAngle);
                const auto arrow = static_cast<float>(note->ArrowNoteAngle);
                flicked = arrow - ArrowCheckAng < MoveAngle && MoveAngle < arrow + ArrowCheckAng;
            }
        }
    }
    // A flick is graded as soon as it is recognised, without waiting for the release. A release
    // without one still earns Good, also when the screen point hits nothing; until then the lock
    // simply stays.
    if (flicked)
        ArrowResult(finger, HitGrade::PerfectPlus);
    else if (released)
        ArrowResult(finger, HitGrade::Good);
}

void TouchJudgement::ArrowResult(int finger, HitGrade grade) {
    const auto slot = static_cast<size_t>(finger);
    BasisNote* note = LockNote(finger);
    // The note is read before its lock is cleared, and the lock is cleared before the grade is
    // applied, so one lock gives at most one grade.
    lockNote_[slot] = Lock{};
    LockStartPos[slot] = {};
    if (note == nullptr)
        return;
    // A Miss ends the note with 0; its effect index asks for no effect.
    note->ApplyGrade(grade, grade == HitGrade::Miss ? 0 : EffectIndex(grade));
}

void TouchJudgement::HoldStart(BasisNote& note, bool falling, float checkTime) {
    // The time test comes first, so a hold touched too early is never told of the hit. The sound
    // plays only when the note accepts it.
    if (checkTime > -PlayWindows().Early(falling)[3] && note.HoldNoteHitAt(checkTime))
        MGSysteam::HitNoteSE.Invoke();
}

void TouchJudgement::HoldKeep(int finger) {
    BasisNote* note = LockHoldNote(finger);
    // A hold that ended (or was taken off the screen) scores no further ticks.
    if (note != nullptr && note->MyStatus == NoteStatus::Normal)
        note->ScoreTicksUntil(note->CheckTime());
}

void TouchJudgement::HoldRelease(int finger, std::optional<double> songTime) {
    if (!ValidFinger(finger))
        return;
    if (BasisNote* note = LockHoldNote(finger)) {
        // Ticks between the last frame and the release are still owed, so they are scored up to
        // the release time before the hold is switched off.
        if (note->MyStatus == NoteStatus::Normal)
            note->ScoreTicksUntil(
                note->CheckTimeAt(songTime ? *songTime : MGControlSystem::Instance().GameTimer));
        note->HoldNoteOff();
    }
    // Cleared even when the note is gone, so the finger starts its next press without a hold.
    lockHoldNote_[static_cast<size_t>(finger)] = Lock{};
}

void TouchJudgement::DragPass(engine::Vector3 point, std::optional<double> songTime) {
    if (field_ == nullptr)
        return;
    const double at = songTime ? *songTime : MGControlSystem::Instance().GameTimer;
    DragPassList(field_->ActiveNoteList, false, point, at, WordDragRange);
    DragPassList(field_->ActiveFallNoteList, true, point, at, FallDragRange);
}

void TouchJudgement::DragPassList(const std::vector<BasisNote*>& notes, bool falling, engine::Vector3 point,
                                  double songTime, float range) {
    for (size_t i = 0; i < notes.size(); ++i) {
        BasisNote* note = notes[i];
        if (note->MyStatus != NoteStatus::Normal || note->MyNoteType != NoteType::DragNote)
            continue;
        const engine::Vector3 position = note->WorldPosition();
        const float reach = falling ? std::abs(position.x - point.x) : (position - point).Magnitude();
        if (!(reach < range))
            continue;
        const float checkTime = note->CheckTimeAt(songTime);
        if (!(checkTime > -CheckEarlyTime_Drag))
            continue;
        // A drag note passed early is not graded on the spot but handed to the delayed drags. With
        // an early limit of 0.1, a check time of -0.03 is scheduled, 0 or later is graded at once,
        // and -0.2 is ignored, so the finger has to pass again.
        if (checkTime < 0.0f) {
            delayedDrags_.Schedule(*note);
            continue;
        }
        MGSysteam::HitNoteSE_Drag.Invoke();
        note->ApplyGrade(HitGrade::PerfectPlus, EffectIndex(HitGrade::PerfectPlus));
    }
}

void TouchJudgement::HitFX(int FXID, BasisNote& note) {
    // A negative index means that no effect is wanted.
    if (!MGSetting::HitFXShow || effects_ == nullptr || FXID < 0)
        return;
    const bool falling = note.MyMoveType != NoteMoveType::WordNote;
    switch (note.MyNoteType) {
        case NoteType::DragNote:
            effects_->PlayHitMinFX(FXID, note, falling);
            break;
        case NoteType::BigNote:
            effects_->PlayHitBigFX(FXID, note, falling);
            break;
        case NoteType::ArrowNote:
            // The arrow effect belongs to word notes; a falling arrow shows the ordinary hit
            // effect.
            if (falling)
                effects_->PlayHitFX(FXID, note, true);
            else
                effects_->PlayArrowFX(FXID, note);
            break;
        default:
            effects_->PlayHitFX(FXID, note, falling);
            break;
    }
}

// Changes the windows of the current session itself, so the next touch is already judged by the
// new limits.
void TouchJudgement::CheckNoteTimeReset(const std::array<float, 4>& data) {
    PlaySession::Current().Windows.SetWord(data);
}

void TouchJudgement::CheckFallNoteTimeReset(const std::array<float, 4>& data) {
    PlaySession::Current().Windows.SetFall(data);
}

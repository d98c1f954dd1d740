#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/Touch.h"
#include "rhythm/DelayedDragHits.h"
#include "rhythm/HitGrade.h"

class BasisNote;
class HitEffectPlayer;
class NoteField;

// The rules of the touch area: which note a touch takes and with which grade, the flick of arrow
// notes and the holds, one lock of each per finger id 0 to 9, and the drag notes under moving or
// resting fingers. The touch-area component owns one, gives it the ray from the play camera onto
// the play field, the notes on screen and the hit-effect player, and hands it each frame's touches
// or mouse. Every touch is judged at its own time: its time stamp taken onto the play clock
// (MGControlSystem::SongTimeAt), not the time of the frame that reads it. The windows are the
// play's (PlaySession::Windows).
class TouchJudgement {
public:
    static constexpr int FingerLocks = 10;
    static constexpr float MiniLinkTime = 0.01f;
    // Times closer to 0.01 s than this count as 0.01 s apart (chart times are floats).
    static constexpr float LinkTimeSlack = 1e-5f;

    using Windows = std::array<float, 4>;
    // The play's windows: late and early bounds of Perfect+, Perfect, Great, Good.
    static const Windows& CheckWordNoteTime();
    static const Windows& CheckWordNoteEarlyTime();
    static const Windows& CheckFallNoteTime();
    static const Windows& CheckFallNoteEarlyTime();
    float CheckEarlyTime_Drag = 0.2f;
    std::array<float, 4> CheckTime_Drag{0.06f, 0.10f, 0.15f, 0.20f};
    float WordHitRange = 40.0f;
    float FallHitRange = 40.0f;
    float WordDragRange = 30.0f;
    float FallDragRange = 30.0f;
    float ArrowCheckDistance = 20.0f;
    float ArrowCheckAng = 45.0f;
    float MoveAngle = 0.0f;
    bool UseCheckBnt = true;
    std::array<engine::Vector2, FingerLocks> LockStartPos{};
    BasisNote* iHitObj = nullptr;
    BasisNote* iHitObjHold = nullptr;

    // The point where a screen point's ray meets the play field (layer 6, 1000 units), or nothing.
    using RayToField = std::function<std::optional<engine::Vector3>(engine::Vector2 screen)>;
    void SetRay(RayToField ray) { ray_ = std::move(ray); }
    void SetHitEffects(HitEffectPlayer* effects) { effects_ = effects; }
    // The notes a touch may take (the stage's field); none: touches take nothing.
    void SetNoteField(NoteField* field) { field_ = field; }

    // Empties the locks and the pending drag hits; on desktop builds a flick needs a quarter of the
    // distance.
    void Start(bool desktop);
    // Answers the play state's hit-effect requests while enabled.
    void Enable();
    void Disable();

    // One frame of touches, in the order the platform lists them; each change at its own time.
    void HandleTouches(std::span<const engine::Touch> touches);
    // One frame of the mouse as finger 0; `pressedAt` and `releasedAt` are the button's times on the
    // backend's clock (negative: now).
    void HandleMouse(engine::Vector2 pointer, bool pressed, bool held, bool released, double pressedAt = -1.0,
                     double releasedAt = -1.0);
    // Whether the touches (rather than the mouse) are read.
    static bool ReadsTouches(bool touchPlatform, bool checkModeTouch) {
        return touchPlatform && checkModeTouch;
    }

    // The steps, for the component and tests; `songTime` is when on the play clock the touch
    // happened (nothing: the clock now).
    void TouchDown(int finger, engine::Vector3 point, std::optional<double> songTime = std::nullopt);
    void DragPass(engine::Vector3 point, std::optional<double> songTime = std::nullopt);
    void FlickCheck(int finger, engine::Vector2 screen, bool released);
    void HoldKeep(int finger);
    // The ticks held until the lift (at `songTime`) score, then the finger lets go.
    void HoldRelease(int finger, std::optional<double> songTime = std::nullopt);
    // Scores the pending drag hits whose time has come; once per frame.
    void UpdatePendingHits() { delayedDrags_.Update(); }
    void CancelPendingHits() { delayedDrags_.Cancel(); }
    size_t PendingHitCount() const { return delayedDrags_.PendingCount(); }

    // Plays the effect of the note's kind.
    void HitFX(int FXID, BasisNote& note);

    void CheckNoteTimeReset(const std::array<float, 4>& data);
    void CheckFallNoteTimeReset(const std::array<float, 4>& data);

    // The locked note of a finger; nothing when none or when that note was spawned again since.
    BasisNote* LockNote(int finger) const;
    BasisNote* LockHoldNote(int finger) const;

    // Degrees clockwise from +z (0 up, 90 right, 180 down, 270 left) of a move in the x-z plane.
    static float FlickAngle(engine::Vector2 start, engine::Vector2 end);
    // A direction near 0 taken as above 360 for an arrow near 360, and one near 360 as below 0 for
    // an arrow near 0.
    static float WrapFlickAngle(float moveAngle, int arrowAngle);
    // The (wrapped) flick direction lies strictly within halfWidth of the arrow's angle.
    static bool FlickMatches(float moveAngle, int arrowAngle, float halfWidth);
    // The first window (0 Perfect+ ... 3 Good) holding checkTime, strictly on both sides; nothing
    // outside the outer one.
    static std::optional<int> TouchWindow(float checkTime, const Windows& late, const Windows& early);
    // The play-clock time of a moment of the backend's clock (negative: now).
    static double SongTimeOf(double realtime);

private:
    struct Lock {
        BasisNote* note = nullptr;
        uint32_t spawnId = 0;
    };
    struct Choice {
        BasisNote* note = nullptr;
        float distance = 0.0f;
        bool fromFall = false;
    };

    void Search(const std::vector<BasisNote*>& notes, bool falling, engine::Vector3 point, double songTime,
                Choice& tap, Choice& hold) const;
    void TapGrade(BasisNote& note, bool falling, float checkTime);
    void ExGrade(BasisNote& note, bool falling, float checkTime);
    void FlickStart(BasisNote& note, bool falling, float checkTime);
    void ArrowResult(int finger, HitGrade grade);
    void HoldStart(BasisNote& note, bool falling, float checkTime);
    void DragPassList(const std::vector<BasisNote*>& notes, bool falling, engine::Vector3 point,
                      double songTime, float range);
    std::optional<engine::Vector3> Ray(engine::Vector2 screen) const;
    static bool ValidFinger(int finger) { return finger >= 0 && finger < FingerLocks; }

    std::array<Lock, FingerLocks> lockNote_{};
    std::array<Lock, FingerLocks> lockHoldNote_{};
    RayToField ray_;
    HitEffectPlayer* effects_ = nullptr;
    NoteField* field_ = nullptr;
    DelayedDragHits delayedDrags_;
    engine::ScopedConnection effectConnection_;
    bool desktopDistance_ = false;
};

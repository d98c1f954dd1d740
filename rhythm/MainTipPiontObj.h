#pragma once

#include "engine/base/Event.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "rhythm/GuideFlight.h"
#include "rhythm/NoteTween.h"

namespace engine {
class TrailRenderer;
class Transform;
}  // namespace engine
class GameNoteData;

// One of the four main guide markers: it flies with a trail from chart point to chart point of its
// guide track so that it arrives at each note's place at the note's time. The stage decides where it
// goes next (TipShow), closes it, makes it wait or ends it; the marker only flies, advancing with the
// play clock's step, and pauses and resumes with the play.
class MainTipPiontObj : public engine::Behaviour {
public:
    enum class TipState : int { Ready = 0, Moving = 1, WaitMove = 2, End = 3 };
    using MoveType = GuideFlight::MoveType;

    int Id = 0;
    TipState State = TipState::Ready;
    bool isPause = false;
    engine::Transform* MyTransform = nullptr;
    engine::TrailRenderer* MyTrailRenderer = nullptr;
    engine::Vector3 OriginPosition{-2000.0f, 0.0f, 0.0f};
    float CurveDistance = 30.0f;
    bool isTipEnd = false;
    GuideFlight Flight;
    // Raised with Id at the end of every move (State is Ready by then).
    engine::Event<int> TipMoveEnd;

    // Flies to the row's point (OriginPosition + Pos) in `movetime` seconds; TipMoveId is the row's
    // index in its track (the first move always curves).
    void TipShow(const GameNoteData& row, float movetime, int TipMoveId);
    void TipClose();
    void TipFastClose();
    void TipEnd();
    void TipReset();
    void TipMoveEndEvent();
    void OnMoveEnd(int id) { TipMoveEnd.Invoke(id); }
    void TipPause();
    void TipResume();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShrinkAway(bool end);

    NoteTween<engine::Vector3> shrink_;
    float trailIn_ = -1.0f;
    engine::ScopedConnection pauseConnection_;
    engine::ScopedConnection resumeConnection_;
};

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

// One of the free guide markers: it flies once from a start point to one chart point, shrinks away
// on arrival and is free (Ready) again.
class TipPiontObj : public engine::Behaviour {
public:
    enum class TipState : int { Ready = 0, Pause = 1, Moving = 2, WaitMove = 3, End = 4 };
    using MoveType = GuideFlight::MoveType;

    TipState State = TipState::Ready;
    engine::Transform* MyTransform = nullptr;
    engine::TrailRenderer* MyTrailRenderer = nullptr;
    engine::Vector3 OriginPosition{-2000.0f, 0.0f, 0.0f};
    float CurveDistance = 30.0f;
    GuideFlight Flight;

    // From local position Spos to the row's point (OriginPosition + Pos) in `movetime` seconds.
    void TipShow(const GameNoteData& row, engine::Vector3 Spos, float movetime);
    void TipEnd();
    void TipReset();
    void ShowTipTrail();
    void TipPause();
    void TipResume();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShrinkAway(TipState after);

    NoteTween<engine::Vector3> shrink_;
    float trailIn_ = -1.0f;
    TipState afterShrink_ = TipState::Ready;
    engine::ScopedConnection pauseConnection_;
    engine::ScopedConnection resumeConnection_;
};

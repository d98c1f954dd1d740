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

// What the guide markers share: the flight with a trail toward a chart point (the row's Pos from
// OriginPosition), advancing with the play clock's step; the trail shown 0.1 s after the marker
// appears; the 0.3 s shrink that hides it; and the play's pause and resume, taken once for the
// marker's whole life.
class GuideMarker : public engine::Behaviour {
public:
    using MoveType = GuideFlight::MoveType;

    engine::Transform* MyTransform = nullptr;
    engine::TrailRenderer* MyTrailRenderer = nullptr;
    engine::Vector3 OriginPosition{-2000.0f, 0.0f, 0.0f};
    float CurveDistance = 30.0f;
    GuideFlight Flight;

    // The play pauses or resumes while the marker is on the screen.
    virtual void TipPause() = 0;
    virtual void TipResume() = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // A hidden marker shows, its trail cleared and due in 0.1 s.
    void Appear();
    // The flight toward the row's point begins, the marker turned along it.
    void BeginFlight(const GameNoteData& row, float movetime, bool curve);
    // The trail's wait and the shrink by a frame of `seconds`: true when the shrink ended and hid the
    // marker.
    bool StepLooks(float seconds);
    // The flight by the play clock's step: true on arrival.
    bool StepFlight();
    void StartShrink();
    void ShowTrail();

    NoteTween<engine::Vector3> shrink_;

private:
    float trailIn_ = -1.0f;
    engine::ScopedConnection pauseConnection_;
    engine::ScopedConnection resumeConnection_;
};

/*
 * Moves a marker along a GuideFlight and runs its trail and shrink. Two clocks are at work:
 * StepLooks takes the caller's frame seconds, while StepFlight reads NoteDeltaTime from
 * MGControlSystem. Awake must have run before a flight or shrink starts, since both use the
 * transform it stores.
 */
#include "rhythm/GuideMarker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TrailRenderer.h"
#include "rhythm/GameNoteData.h"
#include "rhythm/MGControlSystem.h"
#include "rhythm/TipMarkerEvents.h"

namespace {

constexpr float ShrinkTime = 0.3f;
constexpr float TrailDelay = 0.1f;
constexpr float TrailTime = 0.5f;

}  // namespace

void GuideMarker::Awake() {
    MyTransform = &GetTransform();
    if (MyTrailRenderer == nullptr)
        MyTrailRenderer = GetGameObject().GetComponentInChildren<engine::TrailRenderer>(true);
    SubscribeToPauseAndResume(*this, pauseConnection_, resumeConnection_);
}

void GuideMarker::OnEnable() {
    // Shown at its full size again after a shrink.
    if (!shrink_.Running())
        GetTransform().SetLocalScale(engine::Vector3::One());
}

void GuideMarker::OnDisable() {
    // Hiding can cut a shrink short; ending it here lets OnEnable restore the full size next time.
    shrink_.Kill();
    trailIn_ = -1.0f;
}

void GuideMarker::Appear() {
    // A marker already showing keeps its trail and any wait still running.
    if (GetGameObject().ActiveSelf())
        return;
    GetGameObject().SetActive(true);
    if (MyTrailRenderer != nullptr)
        MyTrailRenderer->SetTime(0.0f);
    trailIn_ = TrailDelay;
}

void GuideMarker::BeginFlight(const GameNoteData& row, float movetime, bool curve) {
    // Chart positions are shifted by OriginPosition: with the default, a row at x = 2010 lies at x
    // = 10. The flight starts from wherever the marker is now.
    const engine::Vector3 target = row.Pos + OriginPosition;
    const float turn = Flight.Begin(MyTransform->Position(), target, movetime, curve);
    MyTransform->SetEulerAngles({0.0f, turn, 0.0f});
}

void GuideMarker::ShowTrail() {
    if (MyTrailRenderer != nullptr)
        MyTrailRenderer->SetTime(TrailTime);
}

void GuideMarker::StartShrink() {
    shrink_.Start(MyTransform->LocalScale(), engine::Vector3::Zero(), ShrinkTime, engine::Ease::OutQuad);
}

bool GuideMarker::StepLooks(float seconds) {
    // A negative value means no trail is due. From 0.1 in steps of 0.03 the wait goes 0.07, 0.04,
    // 0.01, -0.02, so the trail shows on the fourth step.
    if (trailIn_ >= 0.0f) {
        trailIn_ -= seconds;
        if (trailIn_ < 0.0f)
            ShowTrail();
    }
    engine::Vector3 scale;
    if (shrink_.Step(seconds, scale)) {
        MyTransform->SetLocalScale(scale);
        // Checked after the step, so the last scale is applied before the marker is hidden.
        if (!shrink_.Running()) {
            GetGameObject().SetActive(false);
            return true;
        }
    }
    return false;
}

bool GuideMarker::StepFlight() {
    engine::Vector3 position;
    float turn = 0.0f;
    bool turned = false;
    // The position passed in is the one before this step, so on a curve the marker faces the way
    // it is about to move. Without a BeginFlight first, MoveTime is 0 and this arrives at once.
    const bool arrived = Flight.Advance(MGControlSystem::Instance().NoteDeltaTime, MyTransform->Position(),
                                        position, turn, turned);
    if (turned)
        MyTransform->SetEulerAngles({0.0f, turn, 0.0f});
    MyTransform->SetPosition(position);
    return arrived;
}

#include "rhythm/MainTipPiontObj.h"

#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TrailRenderer.h"
#include "rhythm/GameNoteData.h"
#include "rhythm/MGControlSystem.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/TipMarkerEvents.h"

namespace {

constexpr float ShrinkTime = 0.3f;
constexpr float TrailDelay = 0.1f;
constexpr float TrailTime = 0.5f;

}  // namespace

void MainTipPiontObj::Awake() {
    MyTransform = &GetTransform();
    if (MyTrailRenderer == nullptr)
        MyTrailRenderer = GetGameObject().GetComponentInChildren<engine::TrailRenderer>(true);
    SubscribeToPauseAndResume(*this, pauseConnection_, resumeConnection_);
}

void MainTipPiontObj::OnEnable() {
    // Shown at its full size again after a shrink.
    if (!shrink_.Running())
        GetTransform().SetLocalScale(engine::Vector3::One());
}

void MainTipPiontObj::OnDisable() {
    shrink_.Kill();
    trailIn_ = -1.0f;
}

void MainTipPiontObj::TipShow(const GameNoteData& row, float movetime, int TipMoveId) {
    isPause = false;
    if (!GetGameObject().ActiveSelf()) {
        GetGameObject().SetActive(true);
        if (MyTrailRenderer != nullptr)
            MyTrailRenderer->SetTime(0.0f);
        trailIn_ = TrailDelay;
    }
    const engine::Vector3 target = row.Pos + OriginPosition;
    bool curve = true;
    if (TipMoveId > 0) {
        curve = GuideFlight::Curves(MyTransform->LocalPosition(), row.Pos, CurveDistance);
        isTipEnd = row.isEndTip;
    }
    const float turn = Flight.Begin(MyTransform->Position(), target, movetime, curve);
    MyTransform->SetEulerAngles({0.0f, turn, 0.0f});
    State = TipState::Moving;
}

void MainTipPiontObj::Update() {
    const float seconds = engine::Time::DeltaTime();
    if (trailIn_ >= 0.0f) {
        trailIn_ -= seconds;
        if (trailIn_ < 0.0f && MyTrailRenderer != nullptr)
            MyTrailRenderer->SetTime(TrailTime);
    }
    engine::Vector3 scale;
    if (shrink_.Step(seconds, scale)) {
        MyTransform->SetLocalScale(scale);
        if (!shrink_.Running()) {
            isPause = false;
            GetGameObject().SetActive(false);
            return;
        }
    }
    if (State != TipState::Moving || isPause || MGSysteam::Pause)
        return;
    engine::Vector3 position;
    float turn = 0.0f;
    bool turned = false;
    const bool arrived = Flight.Advance(MGControlSystem::Instance().NoteDeltaTime, MyTransform->Position(),
                                        position, turn, turned);
    if (turned)
        MyTransform->SetEulerAngles({0.0f, turn, 0.0f});
    MyTransform->SetPosition(position);
    if (arrived)
        TipMoveEndEvent();
}

void MainTipPiontObj::TipMoveEndEvent() {
    State = TipState::Ready;
    TipMoveEnd.Invoke(Id);
}

void MainTipPiontObj::ShrinkAway(bool end) {
    if (!GetGameObject().ActiveSelf())
        return;
    if (end)
        State = TipState::End;
    isPause = true;
    shrink_.Start(MyTransform->LocalScale(), engine::Vector3::Zero(), ShrinkTime, engine::Ease::OutQuad);
}

void MainTipPiontObj::TipClose() {
    ShrinkAway(false);
}

void MainTipPiontObj::TipEnd() {
    ShrinkAway(true);
}

void MainTipPiontObj::TipFastClose() {
    if (GetGameObject().ActiveSelf())
        GetGameObject().SetActive(false);
}

void MainTipPiontObj::TipReset() {
    State = TipState::Ready;
    isTipEnd = false;
    isPause = false;
    shrink_.Kill();
    GetGameObject().SetActive(false);
}

void MainTipPiontObj::TipPause() {
    if (State != TipState::Moving)
        return;
    shrink_.Pause();
    isPause = true;
}

void MainTipPiontObj::TipResume() {
    if (State != TipState::Moving)
        return;
    shrink_.Resume();
    isPause = false;
}

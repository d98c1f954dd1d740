#include "rhythm/TipPiontObj.h"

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

void TipPiontObj::Awake() {
    MyTransform = &GetTransform();
    if (MyTrailRenderer == nullptr)
        MyTrailRenderer = GetGameObject().GetComponentInChildren<engine::TrailRenderer>(true);
    SubscribeToPauseAndResume(*this, pauseConnection_, resumeConnection_);
}

void TipPiontObj::OnEnable() {
    if (!shrink_.Running())
        GetTransform().SetLocalScale(engine::Vector3::One());
}

void TipPiontObj::OnDisable() {
    shrink_.Kill();
    trailIn_ = -1.0f;
}

void TipPiontObj::TipShow(const GameNoteData& row, engine::Vector3 Spos, float movetime) {
    if (!GetGameObject().ActiveSelf()) {
        GetGameObject().SetActive(true);
        if (MyTrailRenderer != nullptr)
            MyTrailRenderer->SetTime(0.0f);
        trailIn_ = TrailDelay;
    }
    MyTransform->SetLocalPosition(Spos);
    if (MyTrailRenderer != nullptr)
        MyTrailRenderer->Clear();
    const engine::Vector3 target = row.Pos + OriginPosition;
    const bool curve = GuideFlight::Curves(Spos, row.Pos, CurveDistance);
    const float turn = Flight.Begin(MyTransform->Position(), target, movetime, curve);
    MyTransform->SetEulerAngles({0.0f, turn, 0.0f});
    State = TipState::Moving;
}

void TipPiontObj::ShowTipTrail() {
    if (MyTrailRenderer != nullptr)
        MyTrailRenderer->SetTime(TrailTime);
}

void TipPiontObj::Update() {
    const float seconds = engine::Time::DeltaTime();
    if (trailIn_ >= 0.0f) {
        trailIn_ -= seconds;
        if (trailIn_ < 0.0f)
            ShowTipTrail();
    }
    engine::Vector3 scale;
    if (shrink_.Step(seconds, scale)) {
        MyTransform->SetLocalScale(scale);
        if (!shrink_.Running()) {
            GetGameObject().SetActive(false);
            State = afterShrink_;
            return;
        }
    }
    if (State != TipState::Moving || MGSysteam::Pause)
        return;
    engine::Vector3 position;
    float turn = 0.0f;
    bool turned = false;
    const bool arrived = Flight.Advance(MGControlSystem::Instance().NoteDeltaTime, MyTransform->Position(),
                                        position, turn, turned);
    if (turned)
        MyTransform->SetEulerAngles({0.0f, turn, 0.0f});
    MyTransform->SetPosition(position);
    if (arrived) {
        State = TipState::Pause;
        ShrinkAway(TipState::Ready);
    }
}

void TipPiontObj::ShrinkAway(TipState after) {
    afterShrink_ = after;
    shrink_.Start(MyTransform->LocalScale(), engine::Vector3::Zero(), ShrinkTime, engine::Ease::OutQuad);
}

void TipPiontObj::TipEnd() {
    if (!GetGameObject().ActiveSelf())
        return;
    State = TipState::End;
    ShrinkAway(TipState::End);
}

void TipPiontObj::TipReset() {
    State = TipState::Ready;
    shrink_.Kill();
    GetGameObject().SetActive(false);
    MyTransform->SetLocalPosition(engine::Vector3::Zero());
}

void TipPiontObj::TipPause() {
    if (State != TipState::Moving)
        return;
    shrink_.Pause();
    State = TipState::Pause;
}

void TipPiontObj::TipResume() {
    if (State != TipState::Pause)
        return;
    shrink_.Resume();
    State = TipState::Moving;
}

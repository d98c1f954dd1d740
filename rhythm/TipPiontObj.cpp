/*
 * Flies a free guide marker once and gives it back through its state. TipShow sets Moving, Update
 * steps the flight, and on arrival the marker shrinks. The state passed to ShrinkAway is taken on
 * only when StepLooks returns true, so TipGuideDirector, which launches Ready markers only, does
 * not reuse one that is still shrinking.
 */
#include "rhythm/TipPiontObj.h"

#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TrailRenderer.h"
#include "rhythm/GameNoteData.h"
#include "rhythm/MGSysteam.h"

void TipPiontObj::TipShow(const GameNoteData& row, engine::Vector3 Spos, float movetime) {
    Appear();
    MyTransform->SetLocalPosition(Spos);
    // Cleared after the move, so that no streak joins the last flight to the new start.
    if (MyTrailRenderer != nullptr)
        MyTrailRenderer->Clear();
    BeginFlight(row, movetime, GuideFlight::Curves(Spos, row.Pos, CurveDistance));
    State = TipState::Moving;
}

void TipPiontObj::ShowTipTrail() {
    ShowTrail();
}

void TipPiontObj::Update() {
    if (StepLooks(engine::Time::DeltaTime())) {
        State = afterShrink_;
        return;
    }
    if (State != TipState::Moving || MGSysteam::Pause)
        return;
    if (StepFlight()) {
        State = TipState::Pause;
        ShrinkAway(TipState::Ready);
    }
}

void TipPiontObj::ShrinkAway(TipState after) {
    afterShrink_ = after;
    StartShrink();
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

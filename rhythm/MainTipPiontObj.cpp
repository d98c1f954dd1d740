/*
 * Runs one guide marker through its states: TipShow starts a flight, Update steps it, and its end
 * sets Ready and raises TipMoveEnd. Closing and ending shrink the marker, TipReset and
 * TipFastClose switch it off at once.
 */
#include "rhythm/MainTipPiontObj.h"

#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "rhythm/GameNoteData.h"
#include "rhythm/MGSysteam.h"

void MainTipPiontObj::TipShow(const GameNoteData& row, float movetime, int TipMoveId) {
    isPause = false;
    Appear();
    bool curve = true;
    // Row 0 skips this, so it keeps the curve and leaves isTipEnd as it was.
    if (TipMoveId > 0) {
        curve = GuideFlight::Curves(MyTransform->LocalPosition(), row.Pos, CurveDistance);
        isTipEnd = row.isEndTip;
    }
    BeginFlight(row, movetime, curve);
    State = TipState::Moving;
}

void MainTipPiontObj::Update() {
    // Comes before the pause test, so the looks advance even while the flight is held.
    if (StepLooks(engine::Time::DeltaTime())) {
        isPause = false;
        return;
    }
    if (State != TipState::Moving || isPause || MGSysteam::Pause)
        return;
    if (StepFlight())
        TipMoveEndEvent();
}

void MainTipPiontObj::TipMoveEndEvent() {
    // Set before the event, so a listener that calls TipShow at once keeps its Moving state.
    State = TipState::Ready;
    TipMoveEnd.Invoke(Id);
}

void MainTipPiontObj::ShrinkAway(bool end) {
    if (!GetGameObject().ActiveSelf())
        return;
    if (end)
        State = TipState::End;
    isPause = true;
    StartShrink();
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

#pragma once

#include "engine/base/Event.h"
#include "rhythm/GuideMarker.h"

class GameNoteData;

// One of the four main guide markers: it flies with a trail from chart point to chart point of its
// guide track so that it arrives at each note's place at the note's time. The stage decides where it
// goes next (TipShow), closes it, makes it wait or ends it; the marker only flies, advancing with the
// play clock's step, and pauses and resumes with the play.
class MainTipPiontObj : public GuideMarker {
public:
    enum class TipState : int { Ready = 0, Moving = 1, WaitMove = 2, End = 3 };

    int Id = 0;
    TipState State = TipState::Ready;
    bool isPause = false;
    bool isTipEnd = false;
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
    void TipPause() override;
    void TipResume() override;

protected:
    void Update() override;

private:
    void ShrinkAway(bool end);
};

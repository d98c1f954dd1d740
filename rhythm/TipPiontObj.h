#pragma once

#include "engine/base/Vector3.h"
#include "rhythm/GuideMarker.h"

class GameNoteData;

// One of the free guide markers: it flies once from a start point to one chart point, shrinks away
// on arrival and is free (Ready) again.
class TipPiontObj : public GuideMarker {
public:
    enum class TipState : int { Ready = 0, Pause = 1, Moving = 2, WaitMove = 3, End = 4 };

    TipState State = TipState::Ready;

    // From local position Spos to the row's point (OriginPosition + Pos) in `movetime` seconds.
    void TipShow(const GameNoteData& row, engine::Vector3 Spos, float movetime);
    void TipEnd();
    void TipReset();
    void ShowTipTrail();
    void TipPause() override;
    void TipResume() override;

protected:
    void Update() override;

private:
    void ShrinkAway(TipState after);

    TipState afterShrink_ = TipState::Ready;
};

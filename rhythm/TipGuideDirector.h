/*
 * Steers the guides with one time-ordered row list and cursor per main guide, and one of each for
 * the free guides. StartCheck settles the first step of the main guides; TipPointMove then
 * launches them through TipMoveAI and starts free rows through Check_FreeTipCreation. When a row
 * is done, TipMoveEndEvent judges the row now under the cursor and leaves the guide Ready, waiting
 * to re-enter, or ended. The other guides can branch off guide 0's rows, so its list and cursor
 * are shared. Fill the lists before TipPoolReset, which derives the first free lead time from
 * them.
 */
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Random.h"
#include "engine/base/Vector3.h"
#include "rhythm/GameNoteData.h"

// The decisions of the tip guides: for each of the four main guides, which row of its guide list it
// heads for next, when it sets off and from where it enters when it has to appear afresh; for the free
// guides, which free row gets a guide and from where it flies in. The guides themselves only fly
// (MainGuide: MainTipPiontObj, FreeGuide: TipPiontObj, or test doubles with the same members).
//
// Positions are in the play field's own coordinates (those of the rows' Pos); random draws come from
// engine::Random, so a seeded run repeats.
template <typename MainGuide, typename FreeGuide>
class TipGuideDirector {
public:
    static constexpr int MainGuideCount = 4;
    static constexpr int FreeGuideCount = 40;
    using Rows = std::vector<const GameNoteData*>;
    using MainState = typename MainGuide::TipState;
    using FreeState = typename FreeGuide::TipState;

    // Both the lead with which the next free row is started and the length of that flight in
    // seconds; TipPoolMoveTimeSet sets it again whenever the free cursor moves.
    float TipPoolMoveTime = 1.5f;
    float MaxMoveTime = 2.0f;
    float NormalMoveTime = 1.5f;
    float MinBestMoveTime = 0.6f;

    std::array<MainGuide*, MainGuideCount> MainTipPiont{};
    std::vector<FreeGuide*> TipPiontPool;
    // The rows are borrowed pointers and have to stay alive while they are listed. Each list has
    // to be in time order, since the scans stop at the first row that is late enough.
    std::array<Rows, MainGuideCount> TipMoveDatas;
    Rows TipPoolDatas;
    // Index of the next row to launch, so one past the row being flown to; the list size means
    // that the list is used up.
    std::array<int, MainGuideCount> TipMoveId{};
    std::array<float, MainGuideCount> WaitMoveTime{};
    std::array<engine::Vector3, MainGuideCount> WaitMoveStartPos{};
    int TipPoolMoveId = 0;
    int TipPoolId = 0;

    // The play clock, read when a guide arrives.
    std::function<double()> PlayClock;

    // Looks at slot 0 only, while StartCheck and TipPointMove dereference all four slots, so the
    // four have to be set together.
    bool HasGuides() const { return MainTipPiont[0] != nullptr; }

    // ---- rules without state ----

    // When a guide re-enters before a row of mode m.
    float RTimeSet(int mode, float rowTime) const {
        // Mode 5 and modes from 20 up start 1 s ahead: a row at 12.0 gives 11.0 for mode 5 and
        // 10.5 for mode 2.
        const bool normal = mode == 3 || mode == 4 || (mode != 5 && mode < 20);
        return normal ? rowTime - NormalMoveTime : rowTime - 1.0f;
    }

    // Where a guide re-enters before a row at `pos` of mode m (y is always 0).
    static engine::Vector3 RStartPosSet(engine::Vector3 pos, int mode) {
        const float x = pos.x;
        const float z = pos.z;
        // Enters from the other side of the centre, 120 away but held between the centre and 100:
        // v = 30 gives -90, v = 10 gives -100, and v = 0 falls in the second branch and gives 100.
        auto far = [](float v) {
            return v > 0.0f ? std::clamp(v - 120.0f, -100.0f, 0.0f) : std::clamp(v + 120.0f, 0.0f, 100.0f);
        };
        auto rx = [x] {
            return engine::Random::Range(std::clamp(x - 40.0f, -130.0f, 130.0f),
                                         std::clamp(x + 40.0f, -130.0f, 130.0f));
        };
        auto rz = [] { return static_cast<float>(engine::Random::Range(-50, 50)); };
        switch (mode) {
            case 3:
                return {rx(), 0.0f, z > 0.0f ? -75.0f : 75.0f};
            case 4: {
                // One draw picks the side. For x within 50 of the centre, 76 and up enters from
                // negative x, 51 to 75 from positive x, 26 to 50 from z = -80 and less from z =
                // 80. Another draw added here would shift the later results of a seeded run.
                const int c = engine::Random::Range(0, 100);
                const float v = z > 20.0f ? -80.0f : (z < -20.0f ? 80.0f : (c < 26 ? 80.0f : -80.0f));
                if (x > 50.0f || x < -50.0f) {
                    if (c >= 51)
                        return {far(x), 0.0f, rz()};
                    return {rx(), 0.0f, v};
                }
                if (c >= 76)
                    return {std::clamp(x - 120.0f, -100.0f, 0.0f), 0.0f, rz()};
                if (c >= 51)
                    return {std::clamp(x + 120.0f, 0.0f, 100.0f), 0.0f, rz()};
                return {rx(), 0.0f, c < 26 ? 80.0f : -80.0f};
            }
            case 5:
                return {far(x), 0.0f, z};
            case 6:
                return {x, 0.0f, z > 0.0f ? -100.0f : 100.0f};
            // Modes 20 to 27 go round the row in eighths of a turn without a random draw. The
            // diagonals use 72 on both axes, which is a distance of about 102, close to the
            // straight 100.
            case 20:
                return {x, 0.0f, z - 100.0f};
            case 21:
                return {x - 72.0f, 0.0f, z - 72.0f};
            case 22:
                return {x - 100.0f, 0.0f, z};
            case 23:
                return {x - 72.0f, 0.0f, z + 72.0f};
            case 24:
                return {x, 0.0f, z + 100.0f};
            case 25:
                return {x + 72.0f, 0.0f, z + 72.0f};
            case 26:
                return {x + 100.0f, 0.0f, z};
            case 27:
                return {x + 72.0f, 0.0f, z - 72.0f};
            default:
                return {far(x), 0.0f, rz()};
        }
    }

    // The branch point on the main list before time t: the last row scanned (from one row before
    // guide 0's cursor while rows are before t); `limited` keeps only rows after the clock, less
    // than MaxMoveTime and more than MinBestMoveTime before t.
    const GameNoteData* nearMainNote(float t, bool limited, double clock) const {
        const Rows& main = TipMoveDatas[0];
        const GameNoteData* found = nullptr;
        // Starting one before the cursor includes the row guide 0 is flying to. Limited, with t =
        // 10 and clock = 8.7: 8.5 has passed, 9.0 fits, and 9.5 is dropped because 9.5 + 0.6 is
        // not before 10, so 9.0 is returned.
        for (size_t i = static_cast<size_t>(std::max(0, TipMoveId[0] - 1));
             i < main.size() && main[i]->time < t; ++i) {
            const float time = main[i]->time;
            if (!limited ||
                (static_cast<double>(time) > clock && t - time < MaxMoveTime && time + MinBestMoveTime < t))
                found = main[i];
        }
        return found;
    }

    // ---- next steps ----

    // Main guide 0.
    void TipNextCheck(double T, bool isEnd) {
        MainGuide& guide = *MainTipPiont[0];
        const Rows& list = TipMoveDatas[0];
        if (TipMoveId[0] >= static_cast<int>(list.size())) {
            guide.TipClose();
            guide.State = MainState::End;
            return;
        }
        const GameNoteData& r = *list[static_cast<size_t>(TipMoveId[0])];
        const int m = r.TipStartMode;
        // The path breaks at a mode of 2 or more, at an ended guide or at a gap above MaxMoveTime.
        // At T = 10 a mode 0 row at 11.5 leaves the guide Ready, while one at 13 makes it wait
        // until 11.5 and enter afresh.
        if (m >= 2 || isEnd || static_cast<double>(r.time) - T > MaxMoveTime) {
            guide.State = MainState::WaitMove;
            if (m <= 1 && !isEnd)
                guide.TipClose();
            else
                guide.TipFastClose();
            WaitMoveTime[0] = RTimeSet(m, r.time);
            WaitMoveStartPos[0] = RStartPosSet(r.Pos, m);
            return;
        }
        guide.State = MainState::Ready;
    }

    // Main guides 1 to 3.
    void TipNextCheck(int i, double T, bool isEnd) {
        MainGuide& guide = *MainTipPiont[static_cast<size_t>(i)];
        const Rows& list = TipMoveDatas[static_cast<size_t>(i)];
        if (TipMoveId[static_cast<size_t>(i)] >= static_cast<int>(list.size())) {
            guide.TipEnd();
            return;
        }
        const GameNoteData& r = *list[static_cast<size_t>(TipMoveId[static_cast<size_t>(i)])];
        const int m = r.TipStartMode;
        auto reenter = [&](int mode) {
            guide.State = MainState::WaitMove;
            guide.TipFastClose();
            WaitMoveTime[static_cast<size_t>(i)] = RTimeSet(mode, r.time);
            WaitMoveStartPos[static_cast<size_t>(i)] = RStartPosSet(r.Pos, mode);
        };
        auto branch = [&](bool limited) {
            if (const GameNoteData* b = nearMainNote(r.time, limited, T)) {
                guide.State = MainState::WaitMove;
                guide.TipFastClose();
                // The wait ends at the branch row's time, but no earlier than 2 s before the
                // target: b at 5 and r at 9 give 7, b at 8.5 gives 8.5. The position is b's in
                // both cases.
                WaitMoveTime[static_cast<size_t>(i)] = std::max(b->time, r.time - 2.0f);
                WaitMoveStartPos[static_cast<size_t>(i)] = b->Pos;
            } else {
                reenter(2);
            }
        };
        // The order of the tests matters: mode 1 branches whatever the gap, and a mode of 0 or
        // less reaches the gap test only when the guide has not ended.
        if (m == 1) {
            branch(false);
        } else if (m <= 0 && isEnd) {
            branch(true);
        } else if (m >= 2) {
            reenter(m);
        } else if (static_cast<double>(r.time) - T > MaxMoveTime) {
            guide.State = MainState::WaitMove;
            guide.TipClose();
            if (const GameNoteData* b = nearMainNote(r.time, true, T)) {
                WaitMoveTime[static_cast<size_t>(i)] = b->time;
                WaitMoveStartPos[static_cast<size_t>(i)] = b->Pos;
            } else {
                WaitMoveTime[static_cast<size_t>(i)] = r.time - NormalMoveTime;
                WaitMoveStartPos[static_cast<size_t>(i)] = RStartPosSet(r.Pos, 2);
            }
        } else {
            guide.State = MainState::Ready;
        }
    }

    void NextCheck(int i, double T, bool isEnd) {
        if (i == 0)
            TipNextCheck(T, isEnd);
        else
            TipNextCheck(i, T, isEnd);
    }

    // A main guide arrived (or its row is already due).
    void TipMoveEndEvent(int TipId) {
        if (TipId < 0 || TipId >= MainGuideCount || MainTipPiont[static_cast<size_t>(TipId)] == nullptr)
            return;
        const double T = PlayClock ? PlayClock() : 0.0;
        NextCheck(TipId, T, MainTipPiont[static_cast<size_t>(TipId)]->isTipEnd);
    }

    // Start of a play: every guide either sent straight on or set to re-enter before its first row.
    void StartCheck(double T) {
        for (int i = 0; i < MainGuideCount; ++i)
            NextCheck(i, T, false);
    }

    // ---- each frame ----

    void TipPointMove(double N) {
        // Guide 0 goes first, so that the others and the free guides see its cursor of this frame
        // when they look for a branch point.
        for (int i = 0; i < MainGuideCount; ++i)
            TipMoveAI(i, N);
        Check_FreeTipCreation(N);
    }

    void TipMoveAI(int i, double N) {
        MainGuide& guide = *MainTipPiont[static_cast<size_t>(i)];
        const Rows& list = TipMoveDatas[static_cast<size_t>(i)];
        int& cursor = TipMoveId[static_cast<size_t>(i)];
        // Every pass moves the cursor on or leaves the wait, so the loop ends.
        for (;;) {
            if (guide.State == MainState::WaitMove) {
                if (N < static_cast<double>(WaitMoveTime[static_cast<size_t>(i)]))
                    return;
                guide.State = MainState::Ready;
                guide.GetTransform().SetLocalPosition(WaitMoveStartPos[static_cast<size_t>(i)]);
                continue;
            }
            if (guide.State != MainState::Ready)
                return;
            if (cursor >= static_cast<int>(list.size())) {
                guide.State = MainState::End;
                guide.TipClose();
                return;
            }
            const GameNoteData& row = *list[static_cast<size_t>(cursor)];
            const double d = static_cast<double>(row.time) - N;
            // The flight lasts exactly the time left, so the guide lands at the row's time: a row
            // at 12.0 seen at 10.5 gets 1.5 s.
            if (d > 0.0) {
                guide.TipShow(row, static_cast<float>(d), cursor);
                ++cursor;
                return;
            }
            // The row is already due and gets no flight. The cursor has to move before the event,
            // which judges the row it finds there; otherwise the same row would be judged again.
            ++cursor;
            TipMoveEndEvent(i);
        }
    }

    void Check_FreeTipCreation(double N) {
        if (TipPoolMoveId >= static_cast<int>(TipPoolDatas.size()) || TipPiontPool.empty())
            return;
        const GameNoteData& r = *TipPoolDatas[static_cast<size_t>(TipPoolMoveId)];
        if (N < static_cast<double>(r.time - TipPoolMoveTime))
            return;
        FreeGuide& guide = *TipPiontPool[static_cast<size_t>(TipPoolId)];
        // A busy marker is not waited for: the row goes without a guide, and the ring index stays
        // on that marker for the next row.
        if (guide.State == FreeState::Ready) {
            const int m = r.TipStartMode;
            engine::Vector3 start;
            if (m <= 1) {
                const GameNoteData* b = nearMainNote(r.time, false, N);
                start = b != nullptr ? b->Pos : RStartPosSet(r.Pos, 2);
            } else {
                start = RStartPosSet(r.Pos, m);
            }
            const double left = static_cast<double>(r.time) - N;
            // The frame usually comes a little after the lead began, so the flight is cut to the
            // time left: row 10.0, lead 1.5 and N = 8.7 give 1.3, and a row already past gives 0.
            // The cut lasts for this row only, as the lead is set again below.
            if (left < TipPoolMoveTime)
                TipPoolMoveTime = static_cast<float>(std::max(0.0, left));
            guide.TipShow(r, start, TipPoolMoveTime);
            TipPoolId = (TipPoolId + 1) % static_cast<int>(TipPiontPool.size());
        }
        ++TipPoolMoveId;
        TipPoolMoveTimeSet();
    }

    void TipPoolMoveTimeSet() {
        if (TipPoolMoveId >= static_cast<int>(TipPoolDatas.size())) {
            TipPoolMoveTime = 1.5f;
            return;
        }
        const int m = TipPoolDatas[static_cast<size_t>(TipPoolMoveId)]->TipStartMode;
        TipPoolMoveTime = (m == 6 || m >= 20) ? 1.0f : NormalMoveTime;
    }

    // ---- ending, resetting, seeking ----

    // Every guide ends with its shrinking animation.
    void TipClose() {
        for (MainGuide* guide : MainTipPiont)
            if (guide != nullptr)
                guide->TipEnd();
        for (FreeGuide* guide : TipPiontPool)
            guide->TipEnd();
    }

    void TipPoolReset() {
        for (int i = 0; i < MainGuideCount; ++i) {
            TipMoveId[static_cast<size_t>(i)] = 0;
            WaitMoveTime[static_cast<size_t>(i)] = 0.0f;
            if (MainGuide* guide = MainTipPiont[static_cast<size_t>(i)])
                guide->TipReset();
        }
        TipPoolMoveId = 0;
        TipPoolMoveTimeSet();
        TipPoolId = 0;
        for (FreeGuide* guide : TipPiontPool)
            guide->TipReset();
    }

    void Seek(float T) {
        for (int i = 0; i < MainGuideCount; ++i) {
            WaitMoveTime[static_cast<size_t>(i)] = 0.0f;
            if (MainGuide* guide = MainTipPiont[static_cast<size_t>(i)]) {
                // No NextCheck runs here, so the next TipMoveAI sends the guide from where it
                // stands towards the first row at or after T.
                guide->State = MainState::Ready;
                guide->isTipEnd = false;
            }
            const Rows& list = TipMoveDatas[static_cast<size_t>(i)];
            int id = 0;
            while (id < static_cast<int>(list.size()) && list[static_cast<size_t>(id)]->time < T)
                ++id;
            TipMoveId[static_cast<size_t>(i)] = id;
        }
        int id = 0;
        // Skips rows whose 1.5 s lead has already begun, whatever their mode: for T = 10 a row at
        // 11.4 is skipped and one at 11.5 kept.
        while (id < static_cast<int>(TipPoolDatas.size()) &&
               TipPoolDatas[static_cast<size_t>(id)]->time - 1.5f < T)
            ++id;
        TipPoolMoveId = id;
        TipPoolMoveTimeSet();
    }

    // The cursors stay as they are; an index beyond an emptied list simply counts as used up.
    void ClearLists() {
        for (Rows& list : TipMoveDatas)
            list.clear();
        TipPoolDatas.clear();
    }
};

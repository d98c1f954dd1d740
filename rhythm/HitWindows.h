#pragma once

#include <array>
#include <optional>

#include "rhythm/HitGrade.h"

// The judgement windows of a play, in seconds either side of a note's time, Perfect+ first: a late
// and an early table for word notes and for falling notes. Every judgement reads them (touches, the
// late miss, automatic play, the early catch of a hold); the chart test's tuning writes them.
class HitWindows {
public:
    using Table = std::array<float, 4>;
    static constexpr Table WordDefaults{0.06f, 0.10f, 0.15f, 0.20f};
    static constexpr Table FallDefaults{0.04f, 0.06f, 0.10f, 0.15f};

    const Table& Late(bool falling) const { return falling ? fallLate_ : wordLate_; }
    const Table& Early(bool falling) const { return falling ? fallEarly_ : wordEarly_; }
    // The same values on both sides.
    void SetWord(const Table& table) { wordLate_ = wordEarly_ = table; }
    void SetFall(const Table& table) { fallLate_ = fallEarly_ = table; }
    void Reset();

    // The late bound of the Good window, past which an untouched note is missed.
    float Good(bool falling) const { return Late(falling)[3]; }
    // Within the outer window, strictly on both sides.
    bool InsideOuter(float checkTime, bool falling) const;
    // A touch: the first window (0 Perfect+ ... 3 Good) holding `checkTime`, strictly on both sides;
    // nothing outside the outer one.
    static std::optional<int> WindowOf(float checkTime, const Table& late, const Table& early);
    std::optional<HitGrade> TouchGrade(float checkTime, bool falling) const;
    // Automatic play: the first late bound `checkTime` does not pass (each inclusive), Miss past them.
    HitGrade AutomaticGrade(float checkTime, bool falling) const;

private:
    Table wordLate_ = WordDefaults;
    Table wordEarly_ = WordDefaults;
    Table fallLate_ = FallDefaults;
    Table fallEarly_ = FallDefaults;
};

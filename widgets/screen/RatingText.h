#pragma once

#include <string>

// The rating figure of the rating widgets: the whole part, then the hundredths (truncated, never
// rounded up) inside a smaller size tag, computed in single precision.
class RatingText {
public:
    static constexpr int TopBarSize = 25;
    static constexpr int CardSize = 40;

    // "{whole}<size={size}>.{hh}</size>": 12.348 → "12<size=25>.34</size>".
    static std::string Format(float rating, int smallSize);
    // The point and two digits of the truncated fraction (".34").
    static std::string FractionText(float rating);
    // The badge of a rating band: below 4 → 0, below 7 → 1, below 10 → 2, else 3.
    static int BadgeIndex(float rating);
};

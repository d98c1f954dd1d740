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
    // The figure Format shows, in hundredths (12.348 → 1234).
    static long long ShownHundredths(float rating);
    // The change between the figures Format shows for two ratings (0.00 → 0.31 for 0 → 0.318), so a
    // change written beside the figure always agrees with it.
    static float ShownChange(float before, float after);
    // The badge of a rating band: below 4 → 0, below 7 → 1, below 10 → 2, else 3.
    static int BadgeIndex(float rating);
};

/*
 * Turns a rating into display text, whole hundredths and a badge number, all by pure calculation.
 * The text and the hundredths truncate in the same way, so that a change computed from them
 * matches the figures on screen.
 */
#include "widgets/screen/RatingText.h"

#include <cmath>
#include <cstdio>

std::string RatingText::FractionText(float rating) {
    const float whole = std::floor(rating);
    // Truncated before printing because "%.2f" rounds: 0.999 would print as "1.00" and lose its
    // carry, whereas 0.99 gives ".99".
    const float fraction = std::floor((rating - whole) * 100.0f) / 100.0f;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(fraction));
    // "0.34" without its first character.
    return std::string(text).substr(1);
}

long long RatingText::ShownHundredths(float rating) {
    const float whole = std::floor(rating);
    const float hundredths = std::floor((rating - whole) * 100.0f);
    return static_cast<long long>(whole) * 100 + static_cast<long long>(hundredths);
}

float RatingText::ShownChange(float before, float after) {
    // Subtracts the shown figures, not the ratings: 12.348 to 12.351 gives 1235 - 1234 = 1, so
    // 0.01, though the real change is 0.003. A falling rating gives a negative result.
    return static_cast<float>(ShownHundredths(after) - ShownHundredths(before)) / 100.0f;
}

std::string RatingText::Format(float rating, int smallSize) {
    const int whole = static_cast<int>(std::floor(rating));
    return std::to_string(whole) + "<size=" + std::to_string(smallSize) + ">" + FractionText(rating) +
           "</size>";
}

int RatingText::BadgeIndex(float rating) {
    // The upper bounds are exclusive: exactly 4.0 already gives badge 1, and exactly 10.0 gives
    // badge 3.
    if (rating < 4.0f)
        return 0;
    if (rating < 7.0f)
        return 1;
    if (rating < 10.0f)
        return 2;
    return 3;
}

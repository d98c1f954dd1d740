#pragma once

#include <string>

// How the song screens write a score and its Perfect+ count: the score as a whole number, the count
// apart with its own mark, so the two never read as one decimal number.
class ScoreLabels {
public:
    ScoreLabels() = delete;
    static std::string Score(int score);
    // "P+12".
    static std::string PerfectPlus(int count);
};

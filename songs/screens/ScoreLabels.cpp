/*
 * Formats a score and a Perfect+ count as plain decimal text.
 */
#include "songs/screens/ScoreLabels.h"

std::string ScoreLabels::Score(int score) {
    return std::to_string(score);
}

std::string ScoreLabels::PerfectPlus(int count) {
    return "P+" + std::to_string(count);
}

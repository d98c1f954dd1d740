/*
 * Computes every result from plain hit counts, with the note total as the common divisor. The
 * overloads that take a record fetch that total and hand over to the ones that take counts, and
 * rank, combo and coins build on them. Even a query may store the total, so records are passed by
 * non-const reference.
 */
#include "rhythm/MusicScore.h"

#include <algorithm>
#include <cstdint>

namespace {

float ClampToScore(int64_t score) {
    return static_cast<float>(std::clamp<int64_t>(score, 0, MusicScore::MaxScore));
}

}  // namespace

int MusicScore::NoteTotal() {
    // A total learnt in mid-play stays fixed while the counts grow, so set it before the first
    // query.
    if (noteTotal_ == 0)
        noteTotal_ = NowNoteTotal();
    return noteTotal_;
}

int MusicScore::IsFullCombo() {
    const int judged = NowNoteTotal();
    const int total = NoteTotal();
    if (judged < total)
        return 0;
    if (Perfect_P == total)
        return 3;
    if (Perfect_P + Perfect == total)
        return 2;
    if (MaxCombo == total)
        return 1;
    return 0;
}

float MusicScore::CalScore(MusicScore& record) {
    const int total = record.NoteTotal();
    return CalScore(record.Perfect_P, record.Perfect, record.Great, record.Good, total);
}

float MusicScore::CalScore(int Perfect_P, int Perfect, int Great, int Good, int NoteTotal) {
    if (NoteTotal <= 0)
        return 0.0f;
    // 90 Perfect and 10 Great of 100 notes give 980 points, hence 980000.
    const int64_t points = (int64_t{Perfect_P} + Perfect) * 10 + int64_t{Great} * 8 + int64_t{Good} * 5;
    return ClampToScore(points * 100000 / NoteTotal);
}

float MusicScore::CalMinusScore(MusicScore& record) {
    const int total = record.NoteTotal();
    return CalMinusScore(record.Great, record.Good, record.Miss, total);
}

float MusicScore::CalMinusScore(int Great, int Good, int Miss, int NoteTotal) {
    if (NoteTotal <= 0)
        return 0.0f;
    const int64_t lost = int64_t{Miss} * 1000000 + int64_t{Great} * 200000 + int64_t{Good} * 500000;
    return ClampToScore(lost / NoteTotal);
}

int MusicScore::CalRank(float score) {
    if (score >= static_cast<float>(MaxScore))
        return 8;
    // Going down from the top, the first threshold reached wins: 900000 stops at rank 5, index 3.
    for (int rank = 7; rank >= 2; --rank) {
        if (score >= static_cast<float>(RankScore[static_cast<size_t>(rank - 2)]))
            return rank;
    }
    return score > 0.0f ? 1 : 0;
}

int MusicScore::GetRankScore(int rank) {
    if (rank > 7)
        return MaxScore;
    if (rank >= 2)
        return RankScore[static_cast<size_t>(rank - 2)];
    return rank == 1 ? 1 : 0;
}

float MusicScore::CalRating(float score, float difficultyValue) {
    // Scores below 700000 keep this 0. The bands above meet at their edges: 850000 gives the
    // difficulty minus 6, 970000 the difficulty itself, 990000 one more.
    float rating = 0.0f;
    if (score >= 1000000.0f)
        rating = difficultyValue + 2.0f;
    else if (score >= 990000.0f)
        rating = difficultyValue + 1.0f + (score - 990000.0f) / 10000.0f;
    else if (score >= 850000.0f)
        rating = difficultyValue + (score - 970000.0f) / 20000.0f;
    else if (score >= 700000.0f)
        rating = difficultyValue - 6.0f + (score - 850000.0f) / 50000.0f;
    return std::clamp(rating, 0.0f, 20.0f);
}

int MusicScore::CalMusicCoin(MusicScore& record) {
    return CalMusicCoinDetails(record)[4];
}

std::array<int, 5> MusicScore::CalMusicCoinDetails(MusicScore& record) {
    const int rank = record.Rank();
    // Rank 7 with a full combo pays 40 + 7 + 2 = 49.
    const int rankBonus = rank > 1 ? 40 : 0;
    const int comboBonus = record.IsFullCombo() > 0 ? 2 : 0;
    return {rankBonus, rank, comboBonus, 0, rankBonus + rank + comboBonus};
}

/*
 * Checks the arithmetic of MusicScore: score and lost score, rank, full-combo grade, chart rating
 * and coins. Most tests are tables whose rows sit on and just beside a threshold, so a changed
 * comparison or rounding shows up at once. Record builds a finished result from plain counts for
 * the member functions, while the static functions are also called directly with bare numbers.
 */
#include <gtest/gtest.h>

#include "rhythm/MusicScore.h"

namespace {

// All the arguments are integers, so two swapped ones still compile. The order is the five counts
// from best to worst, then the total, then the longest combo.
MusicScore Record(int perfectPlus, int perfect, int great, int good, int miss, int noteTotal,
                  int maxCombo = 0) {
    MusicScore record(noteTotal);
    record.Perfect_P = perfectPlus;
    record.Perfect = perfect;
    record.Great = great;
    record.Good = good;
    record.Miss = miss;
    record.MaxCombo = maxCombo;
    return record;
}

struct ScoreCase {
    int perfectPlus, perfect, great, good, miss, total;
    float score;
    // Kept apart from the score because the two need not add up to 1000000. Truncation loses a
    // point in the first row, 766666 + 233333, and one Miss out of three notes has lost 333333
    // while the two open notes count on neither side.
    float lost;
};

// A hit is worth 10, 10, 8, 5 or 0 tenths of 1000000 / total, from Perfect+ down to Miss. Five
// Perfect+ on a total of 3 would give 1666666, so the cap brings it to 1000000.
TEST(MusicScoreTest, ScoreAndScoreLostAtTheirEdges) {
    const ScoreCase cases[] = {
        // (10 + 8 + 5) × 100000 / 3 and (200000 + 500000) / 3, both truncated.
        {1, 0, 1, 1, 0, 3, 766666.0f, 233333.0f}, {3000, 0, 0, 0, 0, 3000, 1000000.0f, 0.0f},
        {1, 1, 0, 0, 0, 2, 1000000.0f, 0.0f},  // Perfect+ and Perfect are worth the same
        {0, 0, 0, 0, 5, 5, 0.0f, 1000000.0f},     {0, 0, 1, 0, 0, 1, 800000.0f, 200000.0f},
        {0, 0, 0, 1, 0, 1, 500000.0f, 500000.0f}, {0, 0, 0, 0, 1, 3, 0.0f, 333333.0f},
        {5, 0, 0, 0, 0, 3, 1000000.0f, 0.0f},  // more hits than the total: capped
        {0, 0, 0, 0, 9, 3, 0.0f, 1000000.0f},  // capped too
        {1, 0, 0, 0, 0, 0, 1000000.0f, 0.0f},  // no total: learnt from the counts
    };
    for (const auto& c : cases) {
        MusicScore record = Record(c.perfectPlus, c.perfect, c.great, c.good, c.miss, c.total);
        // Exact comparison is sound here, since a float holds every whole number up to 1000000
        // exactly.
        EXPECT_EQ(record.TotolScore(), c.score) << c.perfectPlus << "/" << c.great << "/" << c.total;
        EXPECT_EQ(record.TotolMinusScore(), c.lost) << c.perfectPlus << "/" << c.great << "/" << c.total;
    }
    // The static functions get the total as their last argument and answer 0 when it is zero or
    // negative. They do not learn it from the counts as a record does.
    EXPECT_EQ(MusicScore::CalScore(1, 0, 0, 0, 0), 0.0f);
    EXPECT_EQ(MusicScore::CalScore(1, 0, 0, 0, -4), 0.0f);
    EXPECT_EQ(MusicScore::CalMinusScore(0, 0, 1, 0), 0.0f);
}

TEST(MusicScoreTest, ProductsNeverOverflow) {
    // Each argument fits a 32-bit int, but the two counts already add up to 4000000000, which does
    // not, so the sums and products need a wider type. The quotient is twice the maximum and gets
    // capped.
    EXPECT_EQ(MusicScore::CalScore(2000000000, 2000000000, 0, 0, 2000000000), 1000000.0f);
    EXPECT_EQ(MusicScore::CalMinusScore(0, 0, 2000000000, 2000000000), 1000000.0f);
    // All notes Great: each loses two tenths, 200000 of 1000000.
    EXPECT_EQ(MusicScore::CalMinusScore(2000000000, 0, 0, 2000000000), 200000.0f);
}

TEST(MusicScoreTest, ARecordWithoutTotalLearnsItFromItsCounts) {
    // Two Perfect and a Miss make a total of 3, so the score is 20 × 100000 / 3 = 666666, below
    // the 700000 that rank 2 needs.
    MusicScore record = Record(0, 2, 0, 0, 1, 0);
    EXPECT_EQ(record.TotolScore(), 666666.0f);
    EXPECT_EQ(record.NoteTotal(), 3);
    EXPECT_EQ(record.Rank(), 1);
}

TEST(MusicScoreTest, RankThresholds) {
    // Each threshold belongs to the higher rank, and a fraction just under it, such as 979999.9,
    // is not rounded up. Any score above 0 earns rank 1.
    const std::pair<float, int> cases[] = {
        {1000000.0f, 8}, {1200000.0f, 8}, {999999.0f, 7}, {980000.0f, 7}, {979999.9f, 6},
        {950000.0f, 6},  {949999.0f, 5},  {900000.0f, 5}, {899999.0f, 4}, {850000.0f, 4},
        {849999.0f, 3},  {800000.0f, 3},  {799999.0f, 2}, {700000.0f, 2}, {699999.0f, 1},
        {1.0f, 1},       {0.5f, 1},       {0.0f, 0},      {-5.0f, 0},
    };
    for (const auto& [score, rank] : cases)
        EXPECT_EQ(MusicScore::CalRank(score), rank) << score;
}

TEST(MusicScoreTest, LowestScoreOfEachRank) {
    const std::pair<int, int> cases[] = {{9, 1000000}, {8, 1000000}, {7, 980000}, {6, 950000},
                                         {5, 900000},  {4, 850000},  {3, 800000}, {2, 700000},
                                         {1, 1},       {0, 0},       {-1, 0}};
    // Ranks above 8 get the score of rank 8 and negative ranks get 0.
    for (const auto& [rank, score] : cases) {
        EXPECT_EQ(MusicScore::GetRankScore(rank), score) << rank;
        // The way back holds only for real ranks: 9 gives 1000000, which reads as rank 8, and -1
        // gives 0, which reads as rank 0.
        if (rank >= 0 && rank <= 8)
            EXPECT_EQ(MusicScore::CalRank(static_cast<float>(score)), rank) << rank;
    }
}

struct ComboCase {
    const char* name;
    int perfectPlus, perfect, great, good, miss, total, maxCombo;
    // 3 is all Perfect+, 2 adds Perfect, 1 is an unbroken combo with a Great or Good, and 0 is no
    // full combo.
    int grade;
};

TEST(MusicScoreTest, FullComboGrade) {
    // The counts alone do not settle grade 1: a Great with a longest combo of 5 out of 10 gets 0.
    // An empty record gets 3, as its zero Perfect+ equal its zero total.
    const ComboCase cases[] = {
        {"all Perfect+", 10, 0, 0, 0, 0, 10, 10, 3},
        {"Perfect+ and Perfect", 9, 1, 0, 0, 0, 10, 10, 2},
        {"unbroken with a Great", 9, 0, 1, 0, 0, 10, 10, 1},
        {"unbroken with a Good", 0, 0, 0, 10, 0, 10, 10, 1},
        {"broken", 9, 0, 0, 0, 1, 10, 9, 0},
        {"a Great breaks nothing but the combo was lost", 9, 0, 1, 0, 0, 10, 5, 0},
        {"not over yet", 5, 0, 0, 0, 0, 10, 5, 0},
        {"nothing at all", 0, 0, 0, 0, 0, 0, 0, 3},
    };
    for (const auto& c : cases) {
        MusicScore record = Record(c.perfectPlus, c.perfect, c.great, c.good, c.miss, c.total, c.maxCombo);
        EXPECT_EQ(record.IsFullCombo(), c.grade) << c.name;
    }
}

TEST(MusicScoreTest, ChartRatingPiecesMeetAndAreCapped) {
    // From 990000 the rating climbs one point per 10000, from 850000 to 990000 one per 20000, and
    // from 700000 to 850000 one per 50000. So 995000 at difficulty 10 gives 11 + 0.5. Below 700000
    // it is 0, and the result is kept between 0 and 20.
    const struct {
        float score, difficulty, rating;
    } cases[] = {
        {1000000.0f, 19.0f, 20.0f},  // d + 2 capped at 20
        {1000000.0f, 10.0f, 12.0f},
        {995000.0f, 10.0f, 11.5f},
        {990000.0f, 10.0f, 11.0f},  // d + 1 from both sides
        {989999.0f, 10.0f, 10.0f + 19999.0f / 20000.0f},
        {970000.0f, 10.0f, 10.0f},
        {850000.0f, 10.0f, 4.0f},  // d - 6 from both sides
        {849999.0f, 10.0f, 4.0f - 1.0f / 50000.0f},
        {700000.0f, 10.0f, 1.0f},
        {700000.0f, 5.0f, 0.0f},  // 5 - 6 - 3 is negative
        {699999.0f, 10.0f, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(MusicScore::CalRating(c.score, c.difficulty), c.rating)
            << c.score << " d" << c.difficulty;
}

TEST(MusicScoreTest, MusicCoins) {
    // Rank 1 with a full combo (all Good, unbroken): 1 + 2.
    MusicScore goods = Record(0, 0, 0, 10, 0, 10, 10);
    // Ten Goods score 500000, which is rank 1 and brings no bonus of 40.
    EXPECT_EQ(goods.Rank(), 1);
    EXPECT_EQ(MusicScore::CalMusicCoin(goods), 3);
    // The order is the bonus, the rank, the full-combo coins, an entry that is 0 in both checks
    // here, and the sum.
    EXPECT_EQ(MusicScore::CalMusicCoinDetails(goods), (std::array<int, 5>{0, 1, 2, 0, 3}));
    // Rank 8: 8 + 40 + 2.
    MusicScore perfect = Record(10, 0, 0, 0, 0, 10, 10);
    EXPECT_EQ(MusicScore::CalMusicCoin(perfect), 50);
    EXPECT_EQ(MusicScore::CalMusicCoinDetails(perfect), (std::array<int, 5>{40, 8, 2, 0, 50}));
    // Rank 2 without a full combo: 2 + 40.
    MusicScore rankTwo = Record(7, 0, 0, 0, 3, 10, 4);
    // Seven Perfect+ out of ten score exactly 700000, the lowest score of rank 2 and enough here
    // for the bonus of 40.
    EXPECT_EQ(rankTwo.Rank(), 2);
    EXPECT_EQ(MusicScore::CalMusicCoin(rankTwo), 42);
    // Nothing scored: rank 0, no coins.
    MusicScore none = Record(0, 0, 0, 0, 4, 4, 0);
    EXPECT_EQ(MusicScore::CalMusicCoin(none), 0);
}

}  // namespace

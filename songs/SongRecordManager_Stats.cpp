/*
 * Recomputes the statistics in one pass over the catalogue and then rebuilds the rating, so a call
 * also raises RatingUpdateEvent. Existing charts of open songs feed the score sums and the
 * maximum; only unlocked, shown charts feed the clear, rank and combo counts.
 */
#include "songs/SongData.h"
#include "songs/SongLib.h"
#include "songs/SongRecordManager.h"

void SongRecordManager::SongDataLibStats() {
    MaxChartCount = 0;
    UnlockedChartCount = {};
    TotalScore = {};
    TotalClear = {};
    TotalS = {};
    TotalFullPerfect = {};
    TotalFullCombo = {};
    RankStats = {};
    auto count = [](PerDifficulty& counts, int difficulty) {
        counts[0] += 1;
        counts[static_cast<size_t>(difficulty)] += 1;
    };
    for (const std::shared_ptr<SongData>& song : SongLib::Songs()) {
        if (song->UnlockType() == SongData::UnlockType_NotOpen)
            continue;
        const bool songUnlocked = song->isUnlocked();
        for (int d = 1; d <= SongData::ChartCount; ++d) {
            if (song->DifficultyValue(d - 1) < 0.0f)
                continue;
            MaxChartCount += 1;
            const int score = song->songRecord.Score()[static_cast<size_t>(d - 1)];
            // Added before the unlock test, so a stored score on a locked song still counts in
            // TotalScore.
            TotalScore[0] += score;
            TotalScore[static_cast<size_t>(d)] += score;
            if (!songUnlocked || !song->isChartShow(d, true))
                continue;
            const int rank = song->GetRank(d);
            count(UnlockedChartCount, d);
            if (rank >= 2)
                count(TotalClear, d);
            if (rank >= 6)
                count(TotalS, d);
            if (rank == 8) {
                // Rank 8 counts as a full combo without asking GetFullcombo; the continue keeps
                // the chart from being counted twice below.
                RankStats[0][8] += 1;
                RankStats[static_cast<size_t>(d)][8] += 1;
                count(TotalFullPerfect, d);
                count(TotalFullCombo, d);
                continue;
            }
            RankStats[0][static_cast<size_t>(rank)] += 1;
            RankStats[static_cast<size_t>(d)][static_cast<size_t>(rank)] += 1;
            if (song->GetFullcombo(d) >= 1)
                count(TotalFullCombo, d);
        }
    }
    // Widened before multiplying: 3,000 charts give 3,000,000,000, which a 32-bit int cannot hold.
    MaxTotalScore = static_cast<long long>(MaxChartCount) * ChartMaxScore;
    UnlockedTotalScore = static_cast<long long>(UnlockedChartCount[0]) * ChartMaxScore;
    UpdateHighestRating();
}

/*
 * Walks the song catalogue and looks up each open, unlocked song in the given map, so a record
 * whose song is not in the catalogue is never reached. The highest rating is passed through as
 * given, not computed here.
 */
#include "songs/SongRecordCounters.h"

#include <memory>

#include "rhythm/MusicScore.h"
#include "songs/SongData.h"
#include "songs/SongLib.h"
#include "songs/SongRecordData.h"

SongRecordCounters SongRecordCounters::Of(const SongRecordMap& records, float highestRating) {
    SongRecordCounters counters;
    counters.HighestRating = highestRating;
    for (const std::shared_ptr<SongData>& song : SongLib::Songs()) {
        if (song->UnlockType() == SongData::UnlockType_NotOpen || !song->isUnlocked())
            continue;
        const std::shared_ptr<SongRecordData> record = records.Find(song->SongID);
        if (record == nullptr)
            continue;
        for (int d = 1; d <= SongData::ChartCount; ++d) {
            if (song->DifficultyValue(d - 1) < 0.0f || !song->isChartShow(d, true))
                continue;
            const size_t chart = static_cast<size_t>(d - 1);
            const int rank = MusicScore::CalRank(static_cast<float>(record->Score[chart]));
            // Rank 8 adds to all three counters; a rank 6 chart with PlayTag 2 adds to RankS and
            // FullCombo only.
            counters.RankS += rank >= 6 ? 1 : 0;
            counters.FullPerfect += rank == 8 ? 1 : 0;
            counters.FullCombo += rank == 8 || record->PlayTag[chart] >= 2 ? 1 : 0;
        }
    }
    return counters;
}

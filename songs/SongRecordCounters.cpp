#include "songs/SongRecordCounters.h"

#include <memory>

#include "rhythm/MusicScore.h"
#include "songs/SongRecordData.h"

SongRecordCounters SongRecordCounters::Of(const SongRecordMap& records, float highestRating) {
    SongRecordCounters counters;
    counters.HighestRating = highestRating;
    for (const int songId : records.Order()) {
        const std::shared_ptr<SongRecordData> song = records.Find(songId);
        for (size_t chart = 0; song != nullptr && chart < SongRecordData::ChartCount; ++chart) {
            const int score = song->Score[chart];
            if (score <= 0)
                continue;
            const int rank = MusicScore::CalRank(static_cast<float>(score));
            counters.RankS += rank >= 6 ? 1 : 0;
            counters.FullPerfect += rank == 8 ? 1 : 0;
            counters.FullCombo += rank == 8 || song->PlayTag[chart] >= 2 ? 1 : 0;
        }
    }
    return counters;
}

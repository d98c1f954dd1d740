/*
 * Chooses a mark picture from a stored record or from a fresh play; the full-combo and all-perfect
 * marks are tested before the rank.
 */
#include "songs/screens/PlayMark.h"

#include "songs/SongData.h"

int PlayMark::ForRecord(const SongData& song, int difficulty) {
    if (difficulty < 1 || difficulty > SongData::ChartCount)
        return -1;
    const int tag = song.songRecord.PlayTag()[static_cast<size_t>(difficulty - 1)];
    if (tag == 2)
        return 2;
    if (tag == 3 || tag == 4)
        return 3;
    const int rank = song.GetRank(difficulty);
    if (rank <= 0)
        return -1;
    // Rank 1 gives mark 0, rank 2 and above mark 1.
    return rank == 1 ? 0 : 1;
}

int PlayMark::ForPlay(int fullComboGrade, int rank) {
    if (fullComboGrade == 1)
        return 2;
    if (fullComboGrade >= 2)
        return 3;
    return rank >= 2 ? 1 : 0;
}

#pragma once

class SongData;

// The play mark of a song at a difficulty, shared by the cells, the big element and the result: the
// mark picture index (0 not cleared, 1 cleared, 2 full combo, 3 all perfect) or -1 for no mark.
class PlayMark {
public:
    static int ForRecord(const SongData& song, int difficulty);
    // The result's mark by the play's full-combo grade and rank.
    static int ForPlay(int fullComboGrade, int rank);
};

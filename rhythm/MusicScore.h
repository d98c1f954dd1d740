#pragma once

#include <array>

// The hit counts of one play and the rules that turn counts into the score, the score already lost,
// the rank, the full-combo grade, the chart rating and the music coins. Wherever a rule needs the
// note total and none is set, the record first takes the sum of its counts as its total.
class MusicScore {
public:
    static constexpr int MaxScore = 1000000;
    // Lowest scores of ranks 2 to 7.
    static constexpr std::array<int, 6> RankScore{700000, 800000, 850000, 900000, 950000, 980000};

    int Perfect_P = 0;
    int Perfect = 0;
    int Great = 0;
    int Good = 0;
    int Miss = 0;
    int MaxCombo = 0;

    MusicScore() = default;
    explicit MusicScore(int noteTotal) : noteTotal_(noteTotal) {}

    // The note total, learnt from the counts when 0.
    int NoteTotal();
    void SetNoteTotal(int total) { noteTotal_ = total; }
    // The stored total, 0 until set or learnt.
    int StoredNoteTotal() const { return noteTotal_; }
    // Hits judged so far.
    int NowNoteTotal() const { return Perfect_P + Perfect + Great + Good + Miss; }

    float TotolScore() { return CalScore(*this); }
    float TotolMinusScore() { return CalMinusScore(*this); }
    // 3 all Perfect+, 2 all Perfect+ or Perfect, 1 unbroken combo, 0 otherwise or while not over.
    int IsFullCombo();
    int Rank() { return CalRank(TotolScore()); }

    static float CalScore(MusicScore& record);
    static float CalScore(int Perfect_P, int Perfect, int Great, int Good, int NoteTotal);
    static float CalMinusScore(MusicScore& record);
    static float CalMinusScore(int Great, int Good, int Miss, int NoteTotal);
    static int CalRank(float score);
    static int GetRankScore(int rank);
    static float CalRating(float score, float difficultyValue);
    static int CalMusicCoin(MusicScore& record);
    // {40 for a rank above 1, the rank, 2 for a full combo, 0, the sum}.
    static std::array<int, 5> CalMusicCoinDetails(MusicScore& record);

private:
    int noteTotal_ = 0;
};

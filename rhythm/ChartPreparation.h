#pragma once

#include <string>
#include <vector>

#include "rhythm/BRIMTrackData.h"
#include "rhythm/GameNoteData.h"
#include "rhythm/LaneLayout.h"

// Turns a chart document into the lists of a play: the lane layout, the play rows (notes, falling
// notes, camera, background words and check lines, in that order, then sorted), the speed and tempo
// rows (sorted), the lyric substitution and the note total.
class ChartPreparation {
public:
    struct Lyrics {
        const std::vector<std::string>* A = nullptr;
        const std::vector<std::string>* B = nullptr;
    };

    struct Result {
        LaneLayout layout;
        std::vector<GameNoteData> play;
        std::vector<GameNoteData> speed;
        std::vector<GameNoteData> bpm;
        int noteTotal = 0;
        // Play rows on a coordinate past the last lane, left out.
        int skippedRows = 0;
    };

    // `lyrics` replaces the words (Simplified Chinese); without lists the chart's words stay.
    static Result Prepare(const BRIMTrackData& track, Lyrics lyrics);
    static Result Prepare(const BRIMTrackData& track) { return Prepare(track, Lyrics{nullptr, nullptr}); }

    // Rows on word lanes take the next non-empty token of A (B for BgWordB lanes) in order; rows
    // with an empty word take none; when a list runs out the words stay.
    static void SubstituteLyrics(std::vector<GameNoteData>& rows, const LaneLayout& layout,
                                 const std::vector<std::string>& A, const std::vector<std::string>& B);
    // Judgeable rows count 1 each, a hold its ticks.
    static int NoteTotalOf(const std::vector<GameNoteData>& rows, const LaneLayout& layout, float bpm,
                           const std::vector<GameNoteData>& tempoRows);
    // Builds the rows of `source` in exchange-sort order.
    static std::vector<GameNoteData> Sorted(const std::vector<const FreeWordData_Edit*>& source);
};

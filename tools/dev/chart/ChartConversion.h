#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rhythm/BRIMTrackData.h"
#include "tools/dev/chart/MidiTrack.h"
#include "tools/dev/chart/PlacedNote.h"

// Between the game's chart documents and the older chart texts. A document's word rows, falling rows
// and background rows become the three lists of placed notes of the older text, each on its lane's
// coordinate; its tempo, speed, judgement-line, camera and unused rows have no place there and are
// left out. Sections read back become a chart document again: section 1 the word rows, 2 the falling
// rows, 3 the background rows, with the lanes of a given layout or, without one, lanes made from the
// sections (word lanes without guide, falling lanes, background-word lanes).
class ChartConversion {
public:
    struct NoteLists {
        std::vector<PlacedNote> N1, N2, N3;
        // Rows of the document the older text cannot carry.
        size_t leftOut = 0;
    };

    static NoteLists NotesOf(const BRIMTrackData& chart);
    // The older chart text of a document.
    static std::string OlderText(const BRIMTrackData& chart);
    // The notes of read sections, one list per section.
    static std::vector<std::vector<PlacedNote>> NotesOf(const std::vector<MidiTrack>& sections);

    struct Header {
        float bpm = 0.0f;
        std::string songName;
        std::string compose;
        float gridOffset = 0.0f;
        int beatMax = 4;
    };
    static BRIMTrackData ChartOf(const std::vector<MidiTrack>& sections, const Header& header,
                                 const std::optional<std::vector<TrackType>>& lanes);
    // The lanes the sections' coordinates ask for: by section (1 word, 2 falling, 3 background) or, with
    // `wordsOnly`, word lanes for all.
    static std::vector<TrackType> LanesOf(const std::vector<MidiTrack>& sections, bool wordsOnly = false);
    // A chart document of a converted MIDI chart: each note section's rows on the word lane of its
    // coordinate, the tempo section's rows as tempo rows (their value the factor of the base tempo) on
    // a tempo lane after them.
    static BRIMTrackData ChartOfConverted(const std::vector<MidiTrack>& sections);
    // The play record of a row as the song catalogue takes older rows (the coordinate cut to a whole
    // number), with the show notes' special value.
    static FreeWordData_Edit RowOf(const MidiNoteData_Edit& row);
};

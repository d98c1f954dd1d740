/*
 * Holds one lyrics row, pairs its columns with fields and names the resource path of the sheet.
 */
#pragma once

#include <string>

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// The lyrics of one song.
struct LyricsSheet {
    // Text label of the row, separate from the numeric Id.
    std::string Index;
    int Id = 0;
    std::string Songname;
    std::string Lyrics;
    std::string Lyricscn;

    DATA_COLUMNS(LyricsSheet, ("index", Index), ("id", Id), ("songname", Songname), ("lyrics", Lyrics),
                 ("lyricscn", Lyricscn))
};

using LyricsSheetGroup = DataGroup<LyricsSheet>;

inline constexpr const char* LyricsSheetResourcePath = "GData/LyricsSheetGroup";

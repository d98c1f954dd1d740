/*
 * Holds one catalogue song row, with its columns paired to fields, and names the resource path of
 * the sheet. The five charts lie side by side as numbered fields: a level, a note designer and,
 * from the second chart on, an unlock text. Levels are read by the rules of SongChartLevel, and
 * IsCommentRow tells comment rows from songs by their Index.
 */
#pragma once

#include <string>

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// One song of the catalogue with its five charts.
struct SongSheet {
    std::string Index;
    int Id = 0;
    int Sort = 0;
    int Sortsong = 0;
    int Sortartist = 0;
    int Tag = 0;
    std::string Songname;
    std::string Songartist;
    std::string Artistdetail;
    int Songartistid = 0;
    std::string Bpm;
    // A negative level means no chart, so the default 0 counts as an existing one. A level of 12.6
    // reads as 12 plus and 12.5 as plain 12; the same holds for Diff2 to Diff5.
    float Diff1 = 0.0f;
    std::string Notesdesigner1;
    float Diff2 = 0.0f;
    std::string D2unlock;
    std::string Notesdesigner2;
    float Diff3 = 0.0f;
    std::string D3unlock;
    std::string Notesdesigner3;
    float Diff4 = 0.0f;
    std::string D4unlock;
    std::string Notesdesigner4;
    float Diff5 = 0.0f;
    std::string D5unlock;
    std::string Notesdesigner5;
    int Unlocktype = 0;
    std::string Unlockvalue;
    float Ver = 0.0f;

    // A row whose label begins with "//" is a comment the catalogue skips.
    bool IsCommentRow() const { return Index.starts_with("//"); }

    DATA_COLUMNS(SongSheet, ("index", Index), ("id", Id), ("sort", Sort), ("sortsong", Sortsong),
                 ("sortartist", Sortartist), ("tag", Tag), ("songname", Songname), ("songartist", Songartist),
                 ("artistdetail", Artistdetail), ("songartistid", Songartistid), ("bpm", Bpm),
                 ("diff1", Diff1), ("notesdesigner1", Notesdesigner1), ("diff2", Diff2),
                 ("d2unlock", D2unlock), ("notesdesigner2", Notesdesigner2), ("diff3", Diff3),
                 ("d3unlock", D3unlock), ("notesdesigner3", Notesdesigner3), ("diff4", Diff4),
                 ("d4unlock", D4unlock), ("notesdesigner4", Notesdesigner4), ("diff5", Diff5),
                 ("d5unlock", D5unlock), ("notesdesigner5", Notesdesigner5), ("unlocktype", Unlocktype),
                 ("unlockvalue", Unlockvalue), ("ver", Ver))
};

using SongSheetGroup = DataGroup<SongSheet>;

inline constexpr const char* SongSheetResourcePath = "GData/SongSheetGroup";

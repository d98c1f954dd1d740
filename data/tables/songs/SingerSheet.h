#pragma once

#include <string>

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// One singer with texts in several languages.
struct SingerSheet {
    std::string Index;
    std::string Singer;
    std::string Info;
    std::string Weblink;
    std::string Fblink;
    std::string Etclink;
    std::string Singercn;
    std::string Infocn;
    std::string Singereng;
    std::string Infoeng;
    std::string Singerjp;
    std::string Infojp;

    // A row whose label begins with "#" is a comment the catalogue skips.
    bool IsCommentRow() const { return Index.starts_with("#"); }

    DATA_COLUMNS(SingerSheet, ("index", Index), ("singer", Singer), ("info", Info), ("weblink", Weblink),
                 ("fblink", Fblink), ("etclink", Etclink), ("singercn", Singercn), ("infocn", Infocn),
                 ("singereng", Singereng), ("infoeng", Infoeng), ("singerjp", Singerjp), ("infojp", Infojp))
};

using SingerSheetGroup = DataGroup<SingerSheet>;

inline constexpr const char* SingerSheetResourcePath = "GData/SingerSheetGroup";

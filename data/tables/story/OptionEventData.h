/*
 * Holds one option event row as flat columns, where each choice has its own Require, Requirevalue,
 * Award and Awardvalue fields, numbered 1 to 4.
 */
#pragma once

#include <string>
#include <vector>

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// An option event with up to four choices; its texts are keyed in "LocalEventDialogue" by `textid`.
struct OptionEventData {
    std::string Id;
    // The suffixes in OptionEventTable follow this text to form a key, such as T for the title and
    // O1 for the first option.
    std::string Textid;
    int Optioncount = 0;
    std::vector<int> Optionsid;
    // 0 is a character event, 1 a situation event.
    int Type = 0;
    std::string Picture;
    std::string Name;
    // Codes 0, 1 and 2 mean nothing, map experience and character stamina, as named in
    // OptionEventTable; other values are item ids.
    int Require1 = 0;
    int Requirevalue1 = 0;
    int Require2 = 0;
    int Requirevalue2 = 0;
    int Require3 = 0;
    int Requirevalue3 = 0;
    int Require4 = 0;
    int Requirevalue4 = 0;
    // Uses the same codes as the Require columns, so 0 marks no award.
    int Award1 = 0;
    int Awardvalue1 = 0;
    int Award2 = 0;
    int Awardvalue2 = 0;
    int Award3 = 0;
    int Awardvalue3 = 0;
    int Award4 = 0;
    int Awardvalue4 = 0;

    DATA_COLUMNS(OptionEventData, ("id", Id), ("textid", Textid), ("optioncount", Optioncount),
                 ("optionsid", Optionsid), ("type", Type), ("picture", Picture), ("name", Name),
                 ("require1", Require1), ("requirevalue1", Requirevalue1), ("require2", Require2),
                 ("requirevalue2", Requirevalue2), ("require3", Require3), ("requirevalue3", Requirevalue3),
                 ("require4", Require4), ("requirevalue4", Requirevalue4), ("award1", Award1),
                 ("awardvalue1", Awardvalue1), ("award2", Award2), ("awardvalue2", Awardvalue2),
                 ("award3", Award3), ("awardvalue3", Awardvalue3), ("award4", Award4),
                 ("awardvalue4", Awardvalue4))
};

using OptionEventDataGroup = DataGroup<OptionEventData>;

#pragma once

#include <string>

#include "data/tables/base/StandardTable.h"
#include "data/tables/story/OptionEventData.h"

// The option events: short scenes with up to four choices.
class OptionEventTable : public StandardTable<OptionEventData, std::string> {
public:
    static constexpr int Type_Character = 0;
    static constexpr int Type_Situation = 1;

    // Codes of `require` and `award` columns that are no item id.
    static constexpr int NotItemID_None = 0;
    static constexpr int NotItemID_MapExp = 1;
    static constexpr int NotItemID_CharacterStamina = 2;

    // Suffixes of the event's text keys after its `textid`, in "LocalEventDialogue".
    static constexpr const char* Event_Title = "T";
    static constexpr const char* Event_Content = "C";
    static constexpr const char* Event_Dialogue = "D";
    static constexpr const char* Event_Option1 = "O1";
    static constexpr const char* Event_Option2 = "O2";
    static constexpr const char* Event_Option3 = "O3";
    static constexpr const char* Event_Option4 = "O4";
    static constexpr const char* Event_End1 = "E1";
    static constexpr const char* Event_End2 = "E2";
    static constexpr const char* Event_End3 = "E3";
    static constexpr const char* Event_End4 = "E4";
    static constexpr const char* Event_Ende1 = "e1";
    static constexpr const char* Event_Ende2 = "e2";
    static constexpr const char* Event_Ende3 = "e3";
    static constexpr const char* Event_Ende4 = "e4";

    OptionEventTable()
        : StandardTable("OptionEventTable", "GData/OptionEventDataGroup", &OptionEventData::Id) {}

    bool Contain(const std::string& id) const { return ContainsKey(id); }
};

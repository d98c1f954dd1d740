#pragma once

#include <string>
#include <utility>

#include "story/events/ChooseEventRequireData.h"

struct OptionEventData;

// The rules of the option-event popups: which two of an event's options are offered (the day's pick),
// the record of an offered option, and the event's texts with their placeholders.
class ChooseEventOptions {
public:
    ChooseEventOptions() = delete;

    static constexpr const char* TextTable = "LocalEventDialogue";
    static constexpr const char* ItemPlaceholder = "@item";
    static constexpr const char* AwardPlaceholder = "@award";

    // The two offered option numbers (-1 for none). Island-map events leave out every option with a
    // stamina requirement or award; fewer allowed than the event offers: all of them in order; more:
    // a pick with the seed (the character popup steers it to the preset options when allowed).
    static std::pair<int, int> OptionIDSet(const OptionEventData& row, bool isBigMap, bool isCharacterPopup,
                                           int seed);
    // Day of month + year + hour of the local clock + awardvalue1 + awardvalue2.
    static int DaySeed(const OptionEventData& row);
    // The record of option `option` in row `index` of the popup.
    static ChooseEventRequireData RequireDataSet(const OptionEventData& row, int option, int index, int mapID,
                                                 int charID);
    // The event's text of `suffix` ("D", "C", "O1" ...).
    static std::string Text(const OptionEventData& row, const std::string& suffix);
    // The outcome text ("E" or "e" with the option's number), its "@item" and "@award" put in for
    // item ids; empty for an index outside 0 to 3.
    static std::string Outcome(const OptionEventData& row, const std::string& prefix,
                               const ChooseEventRequireData& choice);
    // The localised name of an item id; empty when it is no item of the table.
    static std::string ItemName(int itemID);
    static bool IsItemID(int id) { return id != 0 && id != 1 && id != 2; }
    // Replaces every "@item" (or "@award") of the text.
    static std::string Replace(std::string text, const std::string& placeholder, const std::string& value);
};

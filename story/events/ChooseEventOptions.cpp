/*
 * Works out which options of an event are offered, builds the record of an offered option and
 * composes the event's texts. OptionIDSet filters and picks option numbers from a seed, such as
 * the one DaySeed gives. RequireDataSet turns one number into a record, and Outcome later reads
 * the record's option and item ids to fill in the result text. No state is kept between calls.
 * Option numbers start at 0, while the text keys count from 1.
 */
#include "story/events/ChooseEventOptions.h"

#include <algorithm>
#include <vector>

#include "core/localization/LocalizationManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/text/DateTime.h"
#include "story/operations/DialogueManager.h"

namespace {

// The option is used as an index without a check, so it must be a valid option number; the loop in
// OptionIDSet guarantees that.
bool InvolvesStamina(const OptionEventData& row, int option) {
    const auto require = DialogueManager::MathRequire(row);
    const auto award = DialogueManager::MathAward(row);
    const size_t k = static_cast<size_t>(option);
    return require[k].ID == OptionEventTable::NotItemID_CharacterStamina ||
           award[k].ID == OptionEventTable::NotItemID_CharacterStamina;
}

// The -1 for a missing preset matches no option number, so Pick then falls back to the seed.
int Preset(const OptionEventData& row, size_t element) {
    return element < row.Optionsid.size() ? row.Optionsid[element] : -1;
}

// The pick's index among `allowed`: the preset's position when steered and allowed, else seed mod n.
size_t Pick(const std::vector<int>& allowed, int seed, int preset, bool steered) {
    if (steered) {
        const auto found = std::find(allowed.begin(), allowed.end(), preset);
        if (found != allowed.end())
            return static_cast<size_t>(found - allowed.begin());
    }
    // The list must not be empty, or the remainder would divide by zero. OptionIDSet picks only
    // when more options are allowed than offered, so one is still left for the second pick.
    const int n = static_cast<int>(allowed.size());
    // A remainder in C++ takes the sign of the seed, so a negative one is raised to 0: seed -3
    // with 4 entries gives -3, then index 0.
    return static_cast<size_t>(std::max(seed % n, 0));
}

}  // namespace

std::pair<int, int> ChooseEventOptions::OptionIDSet(const OptionEventData& row, bool isBigMap,
                                                    bool isCharacterPopup, int seed) {
    std::vector<int> allowed;
    for (int option = 0; option < DialogueManager::OptionCount; ++option) {
        if (!isBigMap || !InvolvesStamina(row, option))
            allowed.push_back(option);
    }
    const int n = static_cast<int>(allowed.size());
    int op1 = -1;
    int op2 = -1;
    if (row.Optioncount <= 0 || n == 0)
        return {op1, op2};
    if (row.Optioncount < n) {
        const size_t first = Pick(allowed, seed, Preset(row, 0), isCharacterPopup);
        op1 = allowed[first];
        // Removing the first pick keeps the second one different. With options 0 to 3 and seed 10,
        // 10 % 4 = 2 gives option 2; from the remaining 0, 1, 3, 10 % 3 = 1 gives option 1. The
        // second number can thus be the lower one.
        allowed.erase(allowed.begin() + static_cast<std::ptrdiff_t>(first));
        if (row.Optioncount >= 2) {
            const size_t second = Pick(allowed, seed, Preset(row, 1), isCharacterPopup);
            op2 = allowed[second];
        }
    } else {
        // Neither seed nor presets count here. At most two options are returned, even when the
        // event offers more.
        if (n >= 1 && row.Optioncount >= 1)
            op1 = allowed[0];
        if (n >= 2 && row.Optioncount >= 2)
            op2 = allowed[1];
    }
    return {op1, op2};
}

// The hour is part of the sum, so the seed rises by one each hour within a day, which can change
// the pick.
int ChooseEventOptions::DaySeed(const OptionEventData& row) {
    const engine::DateTime now = engine::DateTime::Now();
    return now.Day() + now.Year() + now.Hour() + row.Awardvalue1 + row.Awardvalue2;
}

ChooseEventRequireData ChooseEventOptions::RequireDataSet(const OptionEventData& row, int option, int index,
                                                          int mapID, int charID) {
    ChooseEventRequireData record;
    record.Index = index;
    record.ChooseIndex = option;
    record.NowMapID = mapID;
    record.NowUseCharacter = charID;
    // For an option such as -1 the record keeps its index, map and character, and the remaining
    // fields stay at their defaults.
    if (!DialogueManager::IsOption(option))
        return record;
    const size_t k = static_cast<size_t>(option);
    const ItemValueStateData require = DialogueManager::MathRequire(row)[k];
    const ItemValueStateData award = DialogueManager::MathAward(row)[k];
    record.RequireID = require.ID;
    record.RequireCount = require.Cnt;
    record.AwardID = award.ID;
    record.AwardCount = award.Cnt;
    record.RequireDialogue = Text(row, "O" + std::to_string(option + 1));
    return record;
}

std::string ChooseEventOptions::Text(const OptionEventData& row, const std::string& suffix) {
    return LocalizationManager::GetTranslation(TextTable, row.Textid + suffix);
}

std::string ChooseEventOptions::ItemName(int itemID) {
    const ItemData* item = TableManager::ItemTable.GetData(itemID);
    return item != nullptr ? LocalizationManager::GetTranslation("Item", item->Localname) : std::string();
}

std::string ChooseEventOptions::Replace(std::string text, const std::string& placeholder,
                                        const std::string& value) {
    // The search goes on behind the inserted value, so a value that contains the placeholder is
    // not expanded again. The placeholder must not be empty, since an empty string is found at
    // every position.
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

std::string ChooseEventOptions::Outcome(const OptionEventData& row, const std::string& prefix,
                                        const ChooseEventRequireData& choice) {
    if (!DialogueManager::IsOption(choice.ChooseIndex))
        return std::string();
    // Option 2 with prefix "E" reads the text with suffix "E3".
    std::string text = Text(row, prefix + std::to_string(choice.ChooseIndex + 1));
    // An id without an item row keeps its placeholder.
    if (IsItemID(choice.RequireID) && TableManager::ItemTable.GetData(choice.RequireID) != nullptr)
        text = Replace(std::move(text), ItemPlaceholder, ItemName(choice.RequireID));
    if (IsItemID(choice.AwardID) && TableManager::ItemTable.GetData(choice.AwardID) != nullptr)
        text = Replace(std::move(text), AwardPlaceholder, ItemName(choice.AwardID));
    return text;
}

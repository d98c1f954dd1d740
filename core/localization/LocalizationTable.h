#pragma once

#include <string_view>

// The string tables by number; a value's name is its table's name. "SearchPoint" and "Effect" are
// addressed by name only.
enum class LocalizationTable {
    Building = 0,
    Character = 1,
    CharacterDialogue = 2,
    Festival = 3,
    GameSettings = 4,
    Item = 5,
    TagName = 6,
    UI = 7,
    MainGame = 8,
    Account = 9,
    IAP = 10,
    Com = 11,
    LocalDialogue = 12,
};

// The table's name ("" for a value outside the list).
constexpr std::string_view LocalizationTableName(LocalizationTable table) {
    switch (table) {
        case LocalizationTable::Building:
            return "Building";
        case LocalizationTable::Character:
            return "Character";
        case LocalizationTable::CharacterDialogue:
            return "CharacterDialogue";
        case LocalizationTable::Festival:
            return "Festival";
        case LocalizationTable::GameSettings:
            return "GameSettings";
        case LocalizationTable::Item:
            return "Item";
        case LocalizationTable::TagName:
            return "TagName";
        case LocalizationTable::UI:
            return "UI";
        case LocalizationTable::MainGame:
            return "MainGame";
        case LocalizationTable::Account:
            return "Account";
        case LocalizationTable::IAP:
            return "IAP";
        case LocalizationTable::Com:
            return "Com";
        case LocalizationTable::LocalDialogue:
            return "LocalDialogue";
    }
    return "";
}

/*
 * Keeps one owned piece of equipment as a plain value that is compared field by field and written
 * to JSON; two pieces of the same item row stay apart by their ID.
 */
#pragma once

#include <string>

#include "engine/text/JsonField.h"

// One equipment instance.
struct EquipageValueStateData {
    static constexpr int Quality_Common = 0;
    static constexpr int Quality_Rare = 1;
    static constexpr int Quality_Epic = 2;
    static constexpr int Quality_Legend = 3;
    static constexpr int Quality_Add = 4;

    std::string ID;
    // Item row of the equipment.
    int ItemID = 0;
    // Starts as Quality_Common.
    int Quality = 0;
    int Level = 0;

    EquipageValueStateData() = default;
    explicit EquipageValueStateData(std::string id) : ID(std::move(id)) {}

    bool operator==(const EquipageValueStateData&) const = default;

    BRIM_JSON_FIELDS(EquipageValueStateData, ID, ItemID, Quality, Level)
};

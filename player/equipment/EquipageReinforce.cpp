/*
 * Builds one list of needed materials by running four steps in a fixed order, each appending at
 * most one entry. The result depends only on the fields set by the constructor; no step changes
 * them or touches the player's stock, so the list can be asked for repeatedly.
 */
#include "player/equipment/EquipageReinforce.h"

namespace {

void AddWhenSome(std::vector<ItemValueStateData>& list, int id, int count) {
    if (id == -1 || count < 1)
        return;
    list.emplace_back(id, count);
}

}  // namespace

EquipageReinforce::EquipageReinforce(int itemID, int level, int specialMaterial,
                                     const ::EquipageUpgradeData& upgradeData)
    : ItemID(itemID), Level(level), SpecialMaterial(specialMaterial), EquipageUpgradeData(upgradeData) {}

std::vector<ItemValueStateData> EquipageReinforce::ReinforceNeedMaterialIDList() const {
    std::vector<ItemValueStateData> list;
    // Entries are not merged: an id named by two steps appears twice in the list.
    MathMaterial1(list);
    MathMaterial2(list);
    MathMaterial3(list);
    CheckSpecialMaterial(list);
    return list;
}

void EquipageReinforce::MathMaterial1(std::vector<ItemValueStateData>& list) const {
    const auto& row = EquipageUpgradeData;
    // With a count of 2, an add of 3 and level 4, the entry asks for 2 + 3 * 4 = 14.
    AddWhenSome(list, row.Item1_Id, row.Item1_Count + row.Item1_Add * Level);
}

void EquipageReinforce::MathMaterial2(std::vector<ItemValueStateData>& list) const {
    const auto& row = EquipageUpgradeData;
    AddWhenSome(list, row.Item2_Id, row.Item2_Count + row.Item2_Add * Level);
}

void EquipageReinforce::MathMaterial3(std::vector<ItemValueStateData>& list) const {
    if (Level < NeedMaterial3_Level)
        return;
    const auto& row = EquipageUpgradeData;
    // Growth is counted from the threshold, not from level 0: level 5 asks for the base count
    // alone, and level 7 with an add of 2 asks for the base plus 4.
    AddWhenSome(list, row.Item3_Id, row.Item3_Count + row.Item3_Add * (Level - NeedMaterial3_Level));
}

void EquipageReinforce::CheckSpecialMaterial(std::vector<ItemValueStateData>& list) const {
    // The count is the level itself, so level 0 adds no entry.
    AddWhenSome(list, SpecialMaterial, Level);
}

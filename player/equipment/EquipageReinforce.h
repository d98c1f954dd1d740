#pragma once

#include <vector>

#include "data/save/model/ItemValueStateData.h"
#include "data/tables/items/EquipageUpgradeData.h"

// The materials of a piece's next reinforcement, from its level, its special material and the
// upgrade row of its material family.
class EquipageReinforce {
public:
    static constexpr int NeedMaterial3_Level = 5;

    int ItemID = 0;
    int Level = 0;
    // -1 when none.
    int SpecialMaterial = -1;
    ::EquipageUpgradeData EquipageUpgradeData;

    EquipageReinforce(int itemID, int level, int specialMaterial, const ::EquipageUpgradeData& upgradeData);

    // Materials 1, 2 and 3 (from level 5 on) and the special material, each left out when its id is -1
    // or its count below 1.
    std::vector<ItemValueStateData> ReinforceNeedMaterialIDList() const;

private:
    void MathMaterial1(std::vector<ItemValueStateData>& list) const;
    void MathMaterial2(std::vector<ItemValueStateData>& list) const;
    void MathMaterial3(std::vector<ItemValueStateData>& list) const;
    void CheckSpecialMaterial(std::vector<ItemValueStateData>& list) const;
};

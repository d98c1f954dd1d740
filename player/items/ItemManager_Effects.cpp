// The work effects and effect texts of items.
#include "core/localization/LocalizationGameManager.h"
#include "core/localization/LocalizationManager.h"
#include "data/tables/manager/TableManager.h"
#include "player/effects/IEffectStrategy.h"
#include "player/equipment/EquipageManager.h"
#include "player/items/ItemManager.h"

namespace {

// One common shape for the effect columns of props and equipment, so the mission code needs no
// knowledge of the table. An item has up to two effects, A and B, each with its own type and two
// values; the work value is shared by both.
struct EffectRow {
    int work = 0;
    int typeA = -1;
    int a1 = 0;
    int a2 = 0;
    int typeB = -1;
    int b1 = 0;
    int b2 = 0;
};

template <typename Row>
EffectRow EffectsOf(const Row& row) {
    // Filled by position, so this order must match the field order of EffectRow. A swap between
    // the int fields would still compile.
    return EffectRow{row.Work,        row.Effecttypea, row.Valuea1, row.Valuea2,
                     row.Effecttypeb, row.Valueb1,     row.Valueb2};
}

// The prop's or equipment item's effect row; false for other kinds and missing rows.
bool ItemEffects(int itemID, EffectRow& effects) {
    // On every false return the caller's row is left untouched, so callers must test the result
    // before using it.
    if (itemID == 0)
        return false;
    const ItemData* item = TableManager::ItemTable.GetData(itemID);
    if (item == nullptr)
        return false;
    // The item table gives only the kind; the effect columns are in the kind's own table under the
    // same id. An item whose second row is missing falls through to false.
    if (item->Typeid == ItemTable::Type_Props) {
        if (const PropsData* row = TableManager::PropsTable.GetData(itemID)) {
            effects = EffectsOf(*row);
            return true;
        }
    } else if (item->Typeid == ItemTable::Type_Equipage) {
        if (const EquipageData* row = TableManager::EquipageTable.GetData(itemID)) {
            effects = EffectsOf(*row);
            return true;
        }
    }
    return false;
}

}  // namespace

void ItemManager::DoItemEffect_StartMission(int itemID, EffectMathData& data) {
    EffectRow e;
    if (!ItemEffects(itemID, e))
        return;
    // Effect A runs before B on the same data, so B works on whatever A left there.
    IEffectStrategy::GetEffectStrategy(e.typeA)->OnMissionStart(e.work, e.a1, e.a2, data);
    IEffectStrategy::GetEffectStrategy(e.typeB)->OnMissionStart(e.work, e.b1, e.b2, data);
}

void ItemManager::DoItemEffect_FinishMission(int itemID, EffectMathData& data) {
    EffectRow e;
    if (!ItemEffects(itemID, e))
        return;
    // Uses the same row and order as the mission start, but calls the finish hook, so an effect
    // can act at either end of a mission.
    IEffectStrategy::GetEffectStrategy(e.typeA)->OnMissionFinish(e.work, e.a1, e.a2, data);
    IEffectStrategy::GetEffectStrategy(e.typeB)->OnMissionFinish(e.work, e.b1, e.b2, data);
}

std::string ItemManager::GetEffectText(int itemID, int Quality) {
    if (itemID == 0)
        return "";
    const ItemData* row = TableManager::ItemTable.GetData(itemID);
    if (row == nullptr)
        return "";
    switch (row->Typeid) {
        case ItemTable::Type_Special:
        case ItemTable::Type_Material: {
            // Two lookups in the same table: the text found under the item's key, for example
            // Effect_100003, is itself the key of the text to show.
            const std::string key = LocalizationManager::GetTranslation(LocalizationTable::Item,
                                                                        "Effect_" + std::to_string(itemID));
            return LocalizationManager::GetTranslation(LocalizationTable::Item, key);
        }
        case ItemTable::Type_Props:
            return LocalizationGameManager::GetPropEffectLocalString(itemID);
        case ItemTable::Type_Equipage:
            // Quality matters only for equipment; the other kinds ignore it.
            return EquipageManager::GetAttributeEffectLocalString(itemID, Quality, 0);
        default:
            return "";
    }
}

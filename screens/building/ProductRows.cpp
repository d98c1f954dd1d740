/*
 * Turns building and production table rows into the lists, texts and widgets that popups need. A
 * caller gets product ids from ProductIDList, passes one to ShowItem to fill its widgets, and can
 * give the returned row to CostPairs or DurationSeconds. Nothing is stored between calls, and
 * missing table rows lead to skipped entries or empty output.
 */
#include "screens/building/ProductRows.h"

#include "core/localization/LocalizationManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/ui/Text.h"
#include "player/equipment/EquipageManager.h"
#include "player/items/ItemManager.h"
#include "widgets/frames/ElementItemFrame3.h"

std::vector<int> ProductRows::ProductIDList(int mapID, int buildingType) {
    std::vector<int> products;
    for (int id : TableManager::BuildingTable.GetIDList_Map_Type(mapID, buildingType)) {
        const BuildingData* row = TableManager::BuildingTable.GetData(id);
        if (row == nullptr)
            continue;
        for (int product : {row->Productionid1, row->Productionid2, row->Productionid3, row->Productionid4,
                            row->Productionid5}) {
            // A slot of -1 is unused: a row with 11, 12, -1, -1, -1 adds just 11 and 12.
            if (product != -1)
                products.push_back(product);
        }
    }
    return products;
}

std::vector<ItemValueStateData> ProductRows::CostPairs(const BuildingProductionData& row) {
    // The result has four entries whatever the row holds, so an index matches its column. Callers
    // must skip the unused pairs themselves.
    return {
        ItemValueStateData(row.Item1_Id, row.Item1_Count), ItemValueStateData(row.Item2_Id, row.Item2_Count),
        ItemValueStateData(row.Item3_Id, row.Item3_Count), ItemValueStateData(row.Item4_Id, row.Item4_Count)};
}

int ProductRows::DurationSeconds(const BuildingProductionData& row) {
    return row.Seconds();
}

std::string ProductRows::ItemName(int itemID) {
    const ItemData* item = TableManager::ItemTable.GetData(itemID);
    return item != nullptr ? LocalizationManager::GetTranslation(LocalizationTable::Item, item->Localname)
                           : std::string();
}

std::string ProductRows::ItemEffect(int itemID) {
    const ItemData* item = TableManager::ItemTable.GetData(itemID);
    // Type 3 is equipment, whose text comes from EquipageManager. An id without an item row takes
    // the general path below.
    if (item != nullptr && item->Typeid == 3)
        return EquipageManager::GetAttributeEffectLocalString(itemID, 0, 0);
    return ItemManager::GetEffectText(itemID, 0);
}

const BuildingProductionData* ProductRows::ShowItem(int productID, ElementItemFrame3* frame,
                                                    engine::ui::Text* name, engine::ui::Text* effect) {
    // An id of -1 never reaches the table. From here on a null row means "show nothing", for -1
    // and unknown ids alike.
    const BuildingProductionData* row =
        productID == -1 ? nullptr : TableManager::BuildingProductionTable.GetData(productID);
    // The 0 is only a filler; each use of itemID below first checks that there is a row.
    const int itemID = row != nullptr ? row->Reward_Item_Id : 0;
    if (frame != nullptr) {
        if (row != nullptr)
            frame->SetData(itemID);
        else
            frame->SetEmpty();
    }
    // Each widget is optional, so a caller can pass null for those it lacks.
    if (name != nullptr)
        name->SetText(row != nullptr ? ItemName(itemID) : "");
    if (effect != nullptr)
        effect->SetText(row != nullptr ? ItemEffect(itemID) : "");
    return row;
}

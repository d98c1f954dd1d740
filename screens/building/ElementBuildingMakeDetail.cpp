#include "screens/building/ElementBuildingMakeDetail.h"

#include "data/tables/manager/TableManager.h"
#include "screens/building/ProductRows.h"

void ElementBuildingMakeDetail::SetData(int productID) {
    ProductID = productID;
    const BuildingProductionData* row =
        productID == -1 ? nullptr : TableManager::BuildingProductionTable.GetData(productID);
    if (row == nullptr) {
        ItemID = 0;
        if (ElementItemFrame3)
            ElementItemFrame3->SetEmpty();
        if (TextName)
            TextName->SetText("");
        if (TextEffect)
            TextEffect->SetText("");
        return;
    }
    ItemID = row->Reward_Item_Id;
    if (ElementItemFrame3)
        ElementItemFrame3->SetData(ItemID);
    if (TextName)
        TextName->SetText(ProductRows::ItemName(ItemID));
    if (TextEffect)
        TextEffect->SetText(ProductRows::ItemEffect(ItemID));
}

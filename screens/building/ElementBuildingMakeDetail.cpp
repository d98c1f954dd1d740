/*
 * Shows the selected product through ProductRows::ShowItem and remembers its reward item, or 0
 * when no row comes back.
 */
#include "screens/building/ElementBuildingMakeDetail.h"

#include "screens/building/ProductRows.h"

void ElementBuildingMakeDetail::SetData(int productID) {
    ProductID = productID;
    const BuildingProductionData* row =
        ProductRows::ShowItem(productID, ElementItemFrame3.Get(), TextName.Get(), TextEffect.Get());
    ItemID = row != nullptr ? row->Reward_Item_Id : 0;
}

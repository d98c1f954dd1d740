#pragma once

#include <string>
#include <vector>

#include "data/save/model/ItemValueStateData.h"
#include "data/tables/island/BuildingProductionData.h"

class ElementItemFrame3;
namespace engine::ui {
class Text;
}

// The product table as the production and crafting popups read it.
class ProductRows {
public:
    ProductRows() = delete;

    // The products of a building kind on an island, every level's row in table order with its
    // productionid1 to 5 (-1 left out, repeats kept).
    static std::vector<int> ProductIDList(int mapID, int buildingType);
    // The four cost pairs in column order, ids of -1 included.
    static std::vector<ItemValueStateData> CostPairs(const BuildingProductionData& row);
    static int DurationSeconds(const BuildingProductionData& row);
    // The item's name ("Item" table) and effect text.
    static std::string ItemName(int itemID);
    static std::string ItemEffect(int itemID);
    // Shows the product's item in the frame with its name and effect, or empties them when the id is
    // -1 or names no row; gives the row shown (null for none).
    static const BuildingProductionData* ShowItem(int productID, ElementItemFrame3* frame,
                                                  engine::ui::Text* name, engine::ui::Text* effect);
};

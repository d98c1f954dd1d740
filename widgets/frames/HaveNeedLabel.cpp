/*
 * Picks one of four formats by whether the held count is short and whether it is shown at all.
 */
#include "widgets/frames/HaveNeedLabel.h"

#include "core/localization/TextPlaceholders.h"
#include "data/tables/manager/TableManager.h"

namespace {
constexpr int MoneyID = 100000;
}

// Equal counts are enough: 5 held of 5 gives a plain 5, 4 held gives a red 5.
std::string HaveNeedLabel::NeedOnly(int held, int need) {
    return TextPlaceholders::Fill(held < need ? Format_NotEnough2 : Format_Enough2, {std::to_string(need)});
}

std::string HaveNeedLabel::Text(int itemID, int held, int need) {
    const ItemData* row = TableManager::ItemTable.GetData(itemID);
    if (itemID == MoneyID || (row != nullptr && row->Typeid == ItemTable::Type_Equipage))
        return NeedOnly(held, need);
    return TextPlaceholders::Fill(held < need ? Format_NotEnough : Format_Enough,
                                  {std::to_string(held), std::to_string(need)});
}

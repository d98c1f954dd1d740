/*
 * Feeds the shared have/need label from the inventory: Awake subscribes to later changes, and
 * SetData writes the first value when the icon load finishes.
 */
#include "widgets/frames/ElementItemFrame2.h"

#include "widgets/services/WidgetServices.h"

void ElementItemFrame2::Awake() {
    auto inventory = WidgetServices::Inventory();
    itemConnection_ = inventory->OnItemCountChange(
        [this](int mapID, int itemID, int count) { OnItemCountChange(mapID, itemID, count); });
    moneyConnection_ = inventory->OnMoneyCountChange([this](int money) { OnMoneyCountChange(money); });
}

void ElementItemFrame2::SetData(int itemID, int needCount) {
    Fill(itemID, needCount, [this] {
        auto inventory = WidgetServices::Inventory();
        // The order matters for money: the item notice matches the frame's own id and writes
        // first, then the money notice overwrites it with the text for the money balance.
        ItemNotice(ItemID(), inventory->GetItemCount(inventory->NowMapID(), ItemID()));
        MoneyNotice(inventory->MoneyCount());
    });
}

void ElementItemFrame2::OnItemCountChange(int /*mapID*/, int itemID, int itemCount) {
    ItemNotice(itemID, itemCount);
}

void ElementItemFrame2::OnMoneyCountChange(int money) {
    MoneyNotice(money);
}

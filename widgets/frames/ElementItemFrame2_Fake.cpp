/*
 * Feeds the shared have/need label from the inventory's fake counts, with Awake subscribing to the
 * fake change events alone.
 */
#include "widgets/frames/ElementItemFrame2_Fake.h"

#include "widgets/services/WidgetServices.h"

namespace {
constexpr int MoneyID = 100000;
}

void ElementItemFrame2_Fake::Awake() {
    auto inventory = WidgetServices::Inventory();
    itemConnection_ = inventory->OnItemCountChange_Fake(
        [this](int itemID, int count) { OnItemCountChange_Fake(itemID, count); });
    moneyConnection_ =
        inventory->OnMoneyCountChange_Fake([this](int money) { OnMoneyCountChange_Fake(money); });
}

void ElementItemFrame2_Fake::SetData(int itemID, int needCount) {
    // Runs when the icon load finishes and reads the counts of that moment, not those at the call.
    Fill(itemID, needCount, [this] {
        auto inventory = WidgetServices::Inventory();
        ItemNotice(ItemID(), inventory->GetFakeItemCount(ItemID()));
        // Fake money is read as the fake count of item 100000; the notice writes only when the
        // frame shows that item.
        MoneyNotice(inventory->GetFakeItemCount(MoneyID));
    });
}

void ElementItemFrame2_Fake::OnItemCountChange_Fake(int itemID, int itemCount) {
    ItemNotice(itemID, itemCount);
}

void ElementItemFrame2_Fake::OnMoneyCountChange_Fake(int money) {
    MoneyNotice(money);
}

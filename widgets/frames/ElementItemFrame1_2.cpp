/*
 * Shows an item's icon and, once the load has finished, its label, and passes pointer events to
 * the long press.
 */
#include "widgets/frames/ElementItemFrame1_2.h"

#include <string>

#include "widgets/frames/RewardLabel.h"
#include "widgets/services/WidgetServices.h"

void ElementItemFrame1_2::SetItem(int itemID, int itemCount) {
    itemID_ = itemID;
    icon_.Load(Lifetime(), ImageItem, WidgetServices::Icons()->ItemIcon(itemID, itemCount),
               [this, itemID, itemCount] {
                   // Id 5 gets its name, id 10 keeps the text already there, and id 20 with count
                   // 3 gets "x 3".
                   if (engine::ui::Text* label = TextCount.Get())
                       RewardLabel::Show(*label, itemID, "x " + std::to_string(itemCount));
               });
}

void ElementItemFrame1_2::OnPointerDown(engine::ui::PointerEventData& /*event*/) {
    longPress_.Press();
}

void ElementItemFrame1_2::OnPointerUp(engine::ui::PointerEventData& /*event*/) {
    longPress_.Release();
}

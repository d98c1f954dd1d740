/*
 * Stores the id and loads its icon, and turns pointer down and up into start and cancel of the
 * long press.
 */
#include "widgets/frames/ElementItemFrame5.h"

#include "widgets/services/WidgetServices.h"

void ElementItemFrame5::SetData(int itemID) {
    itemID_ = itemID;
    icon_.Load(Lifetime(), ImageIcon, WidgetServices::Icons()->ItemIcon(itemID));
}

void ElementItemFrame5::OnPointerDown(engine::ui::PointerEventData& /*event*/) {
    longPress_.Press();
}

void ElementItemFrame5::OnPointerUp(engine::ui::PointerEventData& /*event*/) {
    longPress_.Release();
}

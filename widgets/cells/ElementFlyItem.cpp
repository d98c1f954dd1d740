/*
 * Fills a flying item cell, finishing the visible part in the icon's load callback.
 */
#include "widgets/cells/ElementFlyItem.h"

#include <string>

#include "widgets/services/WidgetServices.h"

void ElementFlyItem::SetData(int itemID, int itemCount) {
    itemID_ = itemID;
    // The ID is readable at once, but the count waits for the icon, so itemCount is captured by
    // value to outlast this call.
    icon_.Load(Lifetime(), ImageIcon, WidgetServices::Icons()->ItemIcon(itemID), [this, itemCount] {
        if (engine::ui::Text* label = TextFlyCount.Get())
            label->SetText(std::to_string(itemCount));
        if (engine::TrailRenderer* trail = TrailRendererThis.Get())
            trail->Clear();
    });
}

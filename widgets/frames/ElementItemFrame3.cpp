/*
 * Shows one item icon, turned white when its load finishes, or clears the image to transparent.
 */
#include "widgets/frames/ElementItemFrame3.h"

#include "widgets/services/WidgetServices.h"

void ElementItemFrame3::SetData(int itemID) {
    itemID_ = itemID;
    icon_.Load(Lifetime(), ImageItem, WidgetServices::Icons()->ItemIcon(itemID), [this] {
        if (engine::ui::Image* image = ImageItem.Get())
            image->SetColor(engine::Color::White());
    });
}

void ElementItemFrame3::SetEmpty() {
    itemID_ = 0;
    // Stops a lookup still running from refilling the emptied image.
    icon_.Invalidate();
    if (engine::ui::Image* image = ImageItem.Get()) {
        image->SetSprite(nullptr);
        image->SetColor(engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    }
}

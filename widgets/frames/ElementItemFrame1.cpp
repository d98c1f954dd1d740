/*
 * Shows an item, a piece of equipment or nothing. The setters store the id at once and start a
 * load, whose callback then turns the image white and switches the badge off for items or on for
 * equipment. SetEmpty applies its state immediately and drops loads under way.
 */
#include "widgets/frames/ElementItemFrame1.h"

#include "engine/core/GameObject.h"
#include "widgets/services/WidgetServices.h"

void ElementItemFrame1::ShowBadge(bool shown) {
    if (engine::ui::Image* badge = ImageQuality.Get())
        badge->GetGameObject().SetActive(shown);
}

void ElementItemFrame1::ShowItemIcon() {
    if (engine::ui::Image* image = ImageItem.Get())
        image->SetColor(engine::Color::White());
    ShowBadge(false);
}

void ElementItemFrame1::SetEmpty() {
    itemID_ = 0;
    // Without this, a lookup still running would put its sprite and white colour back on the
    // emptied frame.
    icon_.Invalidate();
    if (engine::ui::Image* image = ImageItem.Get()) {
        image->SetSprite(nullptr);
        // Fully transparent until the callback of the next fill restores white.
        image->SetColor(engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    }
    ShowBadge(false);
}

void ElementItemFrame1::SetItem(int itemID) {
    itemID_ = itemID;
    icon_.Load(Lifetime(), ImageItem, WidgetServices::Icons()->ItemIcon(itemID), [this] { ShowItemIcon(); });
}

void ElementItemFrame1::SetItem(int itemID, int itemCount) {
    itemID_ = itemID;
    icon_.Load(Lifetime(), ImageItem, WidgetServices::Icons()->ItemIcon(itemID, itemCount),
               [this] { ShowItemIcon(); });
}

void ElementItemFrame1::SetEquipage(const std::string& equipageID) {
    equipageID_ = equipageID;
    // The callback keeps this map, so item id and quality come from the same one even if the
    // current map changes during the load.
    const int mapID = WidgetServices::Inventory()->NowMapID();
    itemID_ = WidgetServices::Equipment()->GetEquipageValueStateData(mapID, equipageID).ItemID;
    icon_.Load(Lifetime(), ImageItem, WidgetServices::Icons()->ItemIcon(itemID_), [this, mapID] {
        if (engine::ui::Image* image = ImageItem.Get())
            image->SetColor(engine::Color::White());
        ShowBadge(true);
        // The quality as saved when the icon arrives.
        const int quality =
            WidgetServices::Equipment()->GetEquipageValueStateData(mapID, equipageID_).Quality;
        // Keeps the index inside the four sprites; a quality of -1 or 4 leaves the badge's sprite
        // as it was.
        if (engine::ui::Image* badge = ImageQuality.Get(); badge != nullptr && quality >= 0 && quality < 4)
            badge->SetSprite(SpritesQuality[static_cast<size_t>(quality)]);
    });
}

void ElementItemFrame1::OnPointerDown(engine::ui::PointerEventData& /*event*/) {
    // Ids below 90000, including the 0 of an emptied frame, start no timer.
    if (itemID_ >= NonPropIDArea)
        longPress_.Press();
}

void ElementItemFrame1::OnPointerUp(engine::ui::PointerEventData& /*event*/) {
    if (itemID_ >= NonPropIDArea)
        longPress_.Release();
}

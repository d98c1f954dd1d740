/*
 * Switches a slot between a plus sign and a piece of equipment. An empty id shows the plus sign at
 * once. Otherwise the icon object and the name background appear first, and the badge and name
 * follow when the icon load finishes.
 */
#include "widgets/frames/ElementItemFrame4.h"

#include "widgets/services/WidgetServices.h"

namespace {
void Show(const engine::ObjRef<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get())
        target->SetActive(shown);
}
}  // namespace

void ElementItemFrame4::SetData(const std::string& equipageID, int level) {
    equipageID_ = equipageID;
    engine::GameObject* icon = ImageItem ? &ImageItem->GetGameObject() : nullptr;
    if (equipageID.empty()) {
        itemID_ = 0;
        // Without this, a piece still loading would write its badge and name into the emptied
        // slot.
        icon_.Invalidate();
        if (engine::ui::Image* badge = ImageQuality.Get())
            badge->SetSprite(SpritesQuality[0]);
        Show(ObjPlus, true);
        if (icon != nullptr)
            icon->SetActive(false);
        Show(ObjNameBack, false);
        return;
    }
    Show(ObjPlus, false);
    if (icon != nullptr)
        icon->SetActive(true);
    Show(ObjNameBack, true);
    auto equipment = WidgetServices::Equipment();
    const int mapID = WidgetServices::Inventory()->NowMapID();
    itemID_ = equipment->GetEquipageValueStateData(mapID, equipageID).ItemID;
    icon_.Load(Lifetime(), ImageItem, WidgetServices::Icons()->ItemIcon(itemID_), [this, mapID, level] {
        auto equipment = WidgetServices::Equipment();
        // Reads the record again, so the badge shows the quality of this moment. equipageID_ still
        // names the piece being loaded, since a later SetData either starts a newer load or
        // invalidates this one.
        const int quality = equipment->GetEquipageValueStateData(mapID, equipageID_).Quality;
        if (engine::ui::Image* badge = ImageQuality.Get(); badge != nullptr && quality >= 0 && quality < 4)
            badge->SetSprite(SpritesQuality[static_cast<size_t>(quality)]);
        if (engine::ui::Text* name = TextItemName.Get())
            name->SetText(equipment->GetEquipageLocalName(mapID, equipageID_, level));
    });
}

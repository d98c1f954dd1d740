/*
 * Fills a slot with equipment, with a plain item or with nothing. A fill stores the ids and swaps
 * the plus sign for the icon object at once, but the outline, name and level wait for the load
 * callback, so they change together with the sprite. Emptying changes everything at once and drops
 * loads under way.
 */
#include "widgets/frames/ElementItemFrame6.h"

#include "core/localization/LocalizationManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/core/GameObject.h"
#include "widgets/services/WidgetServices.h"

namespace {
// Gives the translated name, or an empty string for an id without a table row.
std::string ItemName(int itemID) {
    const ItemData* row = TableManager::ItemTable.GetData(itemID);
    return row != nullptr ? LocalizationManager::GetTranslation("Item", row->Localname) : std::string();
}
}  // namespace

void ElementItemFrame6::SetButtonCallBack(std::function<void()> action) {
    if (engine::ui::Button* button = ButtonThis.Get())
        clicks_.emplace_back(button->OnClick().Connect(std::move(action)));
}

void ElementItemFrame6::ShowIcon(bool shown) {
    // Plus sign and icon are opposites here; only SetEmpty(true) hides both.
    if (engine::ui::Image* plus = ImagePlus.Get())
        plus->GetGameObject().SetActive(!shown);
    if (engine::ui::Image* icon = ImageIcon.Get())
        icon->GetGameObject().SetActive(shown);
}

void ElementItemFrame6::SetText(const engine::ObjRef<engine::ui::Text>& label, const std::string& text) {
    if (engine::ui::Text* target = label.Get())
        target->SetText(text);
}

void ElementItemFrame6::SetOutline(const SpritePtr& sprite) {
    if (engine::ui::Image* outline = ImageOutline.Get())
        outline->SetSprite(sprite);
}

void ElementItemFrame6::SetEmpty(bool isNoPlus) {
    equipageID_.clear();
    itemID_ = 0;
    // A load still pending would otherwise bring back the outline, name and level of the old
    // content.
    icon_.Invalidate();
    if (engine::ui::Image* icon = ImageIcon.Get())
        icon->GetGameObject().SetActive(false);
    if (engine::ui::Image* plus = ImagePlus.Get())
        plus->GetGameObject().SetActive(!isNoPlus);
    SetOutline(SpriteNone);
    SetText(TextName, "");
    SetText(TextLevel, "");
}

void ElementItemFrame6::SetEmpty_Special() {
    // SetEmpty clears the name, so the placeholder text has to be written after it.
    SetEmpty(false);
    SetText(TextName, LocalizationManager::GetTranslation("UI", "ItemType_Equipage"));
}

void ElementItemFrame6::SetEquipage(const std::string& equipageID, int level) {
    equipageID_ = equipageID;
    const int mapID = WidgetServices::Inventory()->NowMapID();
    itemID_ = WidgetServices::Equipment()->GetEquipageValueStateData(mapID, equipageID).ItemID;
    ShowIcon(true);
    icon_.Load(Lifetime(), ImageIcon, WidgetServices::Icons()->ItemIcon(itemID_), [this, mapID, level] {
        // Read again on arrival: with 1 passed as level and a saved level of 7 the label shows
        // "+7", with 0 passed it is empty.
        const EquipageValueStateData record =
            WidgetServices::Equipment()->GetEquipageValueStateData(mapID, equipageID_);
        // Quality 0 to 3 picks a sprite; other values leave the outline as it was.
        if (record.Quality >= 0 && record.Quality < 4)
            SetOutline(SpritesRare[static_cast<size_t>(record.Quality)]);
        SetText(TextName, ItemName(itemID_));
        // The argument decides whether a level shows; the saved level is what shows.
        SetText(TextLevel, level < 1 ? std::string() : "+" + std::to_string(record.Level));
    });
}

void ElementItemFrame6::SetItem(int itemID) {
    // Otherwise EquipageID() would still return the piece shown before.
    equipageID_.clear();
    itemID_ = itemID;
    ShowIcon(true);
    icon_.Load(Lifetime(), ImageIcon, WidgetServices::Icons()->ItemIcon(itemID), [this] {
        // Removes the rarity outline that earlier equipment may have left.
        SetOutline(SpriteNone);
        SetText(TextName, ItemName(itemID_));
        SetText(TextLevel, "");
    });
}

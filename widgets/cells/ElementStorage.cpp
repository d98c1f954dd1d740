/*
 * Shows an item, a piece of equipment or nothing in a storage cell, and opens the matching popup
 * on a tap. The two IDs hold the cell's state: equipment sets both, an item sets only itemID_, and
 * an empty cell has neither. Each fill must therefore keep both up to date, because ClickThis
 * relies on them alone.
 */
#include "widgets/cells/ElementStorage.h"

#include "core/sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "widgets/services/WidgetServices.h"

void ElementStorage::Awake() {
    if (engine::ui::Button* button = ButtonThis.Get())
        click_ = button->OnClick().Connect([this] { ClickThis(); });
}

void ElementStorage::ShowFrame(bool shown) {
    if (::ElementItemFrame1* frame = ElementItemFrame1.Get())
        frame->GetGameObject().SetActive(shown);
}

void ElementStorage::SetCount(const std::string& text) {
    if (engine::ui::Text* label = TextCount.Get())
        label->SetText(text);
}

void ElementStorage::SetEmpty() {
    itemID_ = 0;
    equipageID_.clear();
    ShowFrame(false);
    SetCount("");
}

void ElementStorage::SetData_Item(int itemID, int count) {
    itemID_ = itemID;
    // An ID left from former equipment would make a tap open the equipment popup for this item.
    equipageID_.clear();
    ShowFrame(true);
    if (::ElementItemFrame1* frame = ElementItemFrame1.Get())
        frame->SetItem(itemID_);
    SetCount(std::to_string(count));
}

void ElementStorage::SetData_Equipage(const std::string& equipageID) {
    equipageID_ = equipageID;
    const int mapID = WidgetServices::Inventory()->NowMapID();
    const EquipageValueStateData record =
        WidgetServices::Equipment()->GetEquipageValueStateData(mapID, equipageID);
    itemID_ = record.ItemID;
    lv_ = record.Level;
    ShowFrame(true);
    if (::ElementItemFrame1* frame = ElementItemFrame1.Get())
        frame->SetEquipage(equipageID_);
    // Level 0 leaves the label blank; level 2 gives "+2".
    SetCount(lv_ < 1 ? std::string() : "+" + std::to_string(lv_));
}

void ElementStorage::ClickThis() {
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    // Equipment is tested first because its cell also has an item ID. An empty cell plays the
    // click sound but opens nothing.
    if (!equipageID_.empty())
        WidgetServices::InfoPopups()->ShowEquipageInfo(equipageID_);
    else if (itemID_ != 0)
        WidgetServices::InfoPopups()->ShowItemInfo(itemID_);
}

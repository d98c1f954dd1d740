/*
 * Fills an equipment summary from the piece's saved record and a level chosen by the caller, or
 * blanks it.
 */
#include "widgets/cells/ElementItemInfoGroup.h"

#include "widgets/services/WidgetServices.h"

void ElementItemInfoGroup::SetData(const std::string& equipageID, int level) {
    equipageID_ = equipageID;
    auto equipment = WidgetServices::Equipment();
    // The record is looked up under the current map's ID together with the equipment ID; it
    // supplies the item ID and the quality for the effect text.
    const EquipageValueStateData record =
        equipment->GetEquipageValueStateData(WidgetServices::Inventory()->NowMapID(), equipageID);
    itemID_ = record.ItemID;
    if (::ElementItemFrame1* frame = ElementItemFrame1.Get())
        frame->SetEquipage(equipageID_);
    // Level 3 reads "+3", while 0 or less leaves the label blank.
    if (engine::ui::Text* label = TextLevel.Get())
        label->SetText(level < 1 ? std::string() : "+" + std::to_string(level));
    if (engine::ui::Text* label = TextEffect.Get())
        label->SetText(equipment->GetAttributeEffectLocalString(itemID_, record.Quality, level));
}

void ElementItemInfoGroup::SetEmpty() {
    equipageID_.clear();
    itemID_ = 0;
    if (::ElementItemFrame1* frame = ElementItemFrame1.Get())
        frame->SetEmpty();
    if (engine::ui::Text* label = TextLevel.Get())
        label->SetText("");
    if (engine::ui::Text* label = TextEffect.Get())
        label->SetText("");
}

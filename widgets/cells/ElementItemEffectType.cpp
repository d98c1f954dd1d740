/*
 * Shows which work type an item affects. SetData starts a chain: the item's table row decides
 * between the prop and the equipment table, that table gives the work type, and SetupWorkType
 * turns it into a sprite and a translated name.
 */
#include "widgets/cells/ElementItemEffectType.h"

#include "core/localization/LocalizationManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/core/GameObject.h"

namespace {
// The order must match SpritesAttribute, since the same work type indexes both.
constexpr const char* AttributeKeys[] = {"Attribute_All",    "Attribute_Ground", "Attribute_Water",
                                         "Attribute_Sky",    "Attribute_Legend", "Attribute_Artificial",
                                         "Attribute_Collect"};
}

void ElementItemEffectType::SetData(int itemID) {
    itemID_ = itemID;
    // An ID of 0 is stored without touching the icon or the text.
    if (itemID != 0)
        Setup_CehckItemType();
}

void ElementItemEffectType::Setup_CehckItemType() {
    const ItemData* row = TableManager::ItemTable.GetData(itemID_);
    // A missing row becomes -1, which is meant to match neither item type and so leads to the
    // branch that hides the icon.
    const int type = row != nullptr ? row->Typeid : -1;
    if (type == ItemTable::Type_Props) {
        Setup_Props();
    } else if (type == ItemTable::Type_Equipage) {
        SetupEquipage();
    } else if (engine::ui::Image* image = ImageEffectType.Get()) {
        image->GetGameObject().SetActive(false);
    }
}

void ElementItemEffectType::Setup_Props() {
    const PropsData* row = TableManager::PropsTable.GetData(itemID_);
    SetupWorkType(row != nullptr ? row->Worktype : -1);
}

void ElementItemEffectType::SetupEquipage() {
    const EquipageData* row = TableManager::EquipageTable.GetData(itemID_);
    SetupWorkType(row != nullptr ? row->Worktype : -1);
}

void ElementItemEffectType::SetupWorkType(int workType) {
    // Keeps the index inside both seven-entry arrays; the -1 of a missing row fails this test.
    const bool known = workType >= 0 && workType < 7;
    if (engine::ui::Image* image = ImageEffectType.Get()) {
        // The icon may have been hidden by an earlier item of another type, so a reused cell has
        // to switch it on again.
        image->GetGameObject().SetActive(true);
        if (known)
            image->SetSprite(SpritesAttribute[static_cast<size_t>(workType)]);
    }
    if (known) {
        if (engine::ui::Text* label = TextEffectType.Get())
            label->SetText(LocalizationManager::GetTranslation("Item", AttributeKeys[workType]));
    }
}

/*
 * Turns an item type number into a tag colour and a translation key, then applies each to its
 * widget if that widget is bound.
 */
#include "widgets/cells/ElementItemType.h"

#include "core/localization/LocalizationManager.h"

void ElementItemType::SetData(int itemType) {
    engine::Color color;
    const char* key = nullptr;
    switch (itemType) {
        case 0:
            color = Color_Specail;
            key = "ItemType_Specail";
            break;
        case 1:
            color = Color_Material;
            key = "ItemType_Material";
            break;
        case 2:
            color = Color_Item;
            key = "ItemType_Props";
            break;
        case 3:
            color = Color_Equipage;
            key = "ItemType_Equipage";
            break;
        // Leaving before any widget is touched keeps the former colour and text together, and
        // means key is set whenever the lookup below runs.
        default:
            return;
    }
    if (engine::ui::Image* tag = ImageThis.Get())
        tag->SetColor(color);
    if (engine::ui::Text* label = TextType.Get())
        label->SetText(LocalizationManager::GetTranslation("UI", key));
}

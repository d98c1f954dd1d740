/*
 * Shows one building of the layout as a picture with its id and type name. DataChange reads the
 * stored setting and refreshes all of these, choosing the picture by type, style and the marker's
 * current BuildingLevel. Selection only tints the picture.
 */
#include "tools/mapeditor/view/Element_MapEdit_Building.h"

#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "tools/mapeditor/art/MapEditorArt.h"
#include "tools/mapeditor/store/MapEditorTexts.h"
#include "tools/mapeditor/view/MarkerLayout.h"
#include "widgets/screen/ScreenLayout.h"

// Valid types run from 0 to TypeCount - 1; type 2, if in range, gives "BuildingType_2". Others
// give an empty key, which SetType takes as "no text".
std::string Element_MapEdit_Building::TypeKey(int type) {
    if (type < 0 || type >= TypeCount)
        return {};
    return "BuildingType_" + std::to_string(type);
}

void Element_MapEdit_Building::ChangeBuildingLevel(int buildingLevel) {
    // The level lives in the marker and is not written to the building's setting; it only changes
    // which picture is looked up.
    BuildingLevel = buildingLevel;
    DataChange();
}

void Element_MapEdit_Building::DataChange() {
    const ::BuildingSetting* building = Setting();
    if (building == nullptr)
        return;
    if (engine::ui::Image* image = ImageBuilding.Get()) {
        image->SetSprite(MapEditorArt::Sprite(
            MapEditorArt::BuildingName(building->BuildingType, building->BuildingStyle, BuildingLevel)));
        // Without a picture the marker is a plain plate, so it can still be seen and taken.
        image->SetColor(image->GetSprite() ? engine::Color::White() : MarkerLayout::NoPicture);
        // Must follow SetSprite, because the tint's base colour depends on whether a sprite is
        // present. It also restores the selected look that the line above has just overwritten.
        ApplySelectLook(IsSelect());
    }
    RectTransformThis().SetAnchoredPosition(WorldToCanvas(building->Pos));
    if (engine::ui::Text* id = TextID.Get())
        id->SetText(std::to_string(building->ID));
    SetType();
}

void Element_MapEdit_Building::SetType() {
    const ::BuildingSetting* building = Setting();
    if (building == nullptr)
        return;
    const std::string key = TypeKey(building->BuildingType);
    // With an unknown type the caption keeps its previous text.
    if (!key.empty() && TextType)
        TextType->SetText(MapEditorTexts::Get(key));
}

void Element_MapEdit_Building::ApplySelectLook(bool select) {
    engine::ui::Image* image = ImageBuilding.Get();
    if (image == nullptr)
        return;
    // Starts from the untinted base each time, so selecting repeatedly does not darken the picture
    // further.
    const engine::Color base = image->GetSprite() ? engine::Color::White() : MarkerLayout::NoPicture;
    image->SetColor(select ? base * SelectedTint : base);
}

void Element_MapEdit_Building::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::ElementUI)), TemplateName, [](engine::GameObject& root) {
            MarkerLayout::Centred(root, {130.0f, 130.0f});
            auto& picture = root.AddComponent<engine::ui::Image>();
            picture.SetColor(MarkerLayout::NoPicture);
            auto& marker = root.AddComponent<Element_MapEdit_Building>();
            marker.ImageBuilding = picture;
            marker.TextID = MarkerLayout::Badge(root, "TextID", {-52.0f, 52.0f});
            marker.TextType = MarkerLayout::Caption(root, "TextType", {0.0f, -78.0f}, {190.0f, 36.0f});
        });
}

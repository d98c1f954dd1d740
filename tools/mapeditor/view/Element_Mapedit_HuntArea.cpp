/*
 * Draws a hunting area's marker from its record and builds its template. The template fills
 * SpritesIcon, and DataChange later indexes that list with the record's IconID, so the list's
 * length decides which icon numbers are valid.
 */
#include "tools/mapeditor/view/Element_Mapedit_HuntArea.h"

#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "tools/artgen/island/MarkerPainter.h"
#include "tools/mapeditor/art/MapEditorArt.h"
#include "tools/mapeditor/view/MarkerLayout.h"

void Element_Mapedit_HuntArea::DataChange() {
    const ::HuntAreaSetting* hunt = Setting();
    // When the document no longer holds the element, the marker keeps its last look and place.
    if (hunt == nullptr)
        return;
    if (engine::ui::Image* image = ImageThis.Get()) {
        // An icon number outside the list shows the plain plate.
        const bool known = hunt->IconID >= 0 && hunt->IconID < static_cast<int>(SpritesIcon.size());
        // The cast to size_t is sound only after the range check: -1 would otherwise become a huge
        // index.
        image->SetSprite(known ? MapEditorArt::Sprite(SpritesIcon[static_cast<size_t>(hunt->IconID)])
                               : nullptr);
        image->SetColor(image->GetSprite() ? engine::Color::White() : MarkerLayout::NoPicture);
    }
    RectTransformThis().SetAnchoredPosition(WorldToCanvas(hunt->Pos));
    if (TextID)
        TextID->SetText(std::to_string(ID));
}

void Element_Mapedit_HuntArea::ApplySelectLook(bool select) {
    // The ring object stays active; the unselected colour has alpha 0, which makes it invisible.
    if (ImageSelect)
        ImageSelect->SetColor(select ? SelectedColor : UnselectedColor);
}

void Element_Mapedit_HuntArea::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::ElementUI)), TemplateName, [](engine::GameObject& root) {
            const engine::Vector2 size{84.0f, 84.0f};
            MarkerLayout::Centred(root, size);
            auto& icon = root.AddComponent<engine::ui::Image>();
            icon.SetColor(MarkerLayout::NoPicture);
            engine::ui::Image& ring =
                MarkerLayout::Picture(root, "ImageSelect", {0.0f, 0.0f}, size * 1.35f, "SelectRing");
            ring.SetColor(UnselectedColor);
            auto& marker = root.AddComponent<Element_Mapedit_HuntArea>();
            marker.ImageThis = icon;
            marker.ImageSelect = ring;
            // Names are added in icon order, since an entry's position is the IconID that selects
            // it.
            for (int i = 0; i < MarkerPainter::HuntIconCount; ++i)
                marker.SpritesIcon.push_back(MapEditorArt::HuntIconName(i));
            marker.TextID = MarkerLayout::Badge(root, "TextID", {-38.0f, 38.0f});
        });
}

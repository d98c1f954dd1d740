/*
 * Supplies what the three point kinds add to the shared redraw and registers one UI template per
 * kind. A common builder lays out the picture, ring and id badge and stores them in the marker's
 * references; the drama and game-task templates then add a caption. On a redraw the base class
 * places the marker and writes its id, then calls Draw here for the picture or caption.
 */
#include "tools/mapeditor/view/Element_MapEdit_PointMarkers.h"

#include "core/assets/eBundle.h"
#include "engine/core/Templates.h"
#include "tools/mapeditor/art/MapEditorArt.h"
#include "tools/mapeditor/view/MarkerLayout.h"
#include "widgets/screen/ScreenLayout.h"

namespace {

constexpr engine::Vector2 PointSize{76.0f, 76.0f};

// The point marker's template: the picture (which takes the taps), the frame and the id badge.
template <typename Marker>
Marker& BuildPoint(engine::GameObject& root, const std::string& art) {
    MarkerLayout::Centred(root, PointSize);
    // The ring is 1.35 times the point, 76 * 1.35 = 102.6 units a side, so it reaches beyond the
    // picture.
    engine::ui::Image& frame =
        MarkerLayout::Picture(root, "SelectFrame", {0.0f, 0.0f}, PointSize * 1.35f, "SelectRing");
    // Without ring art the frame gets a translucent yellow, so a selected point still stands out.
    if (!frame.GetSprite())
        frame.SetColor({1.0f, 0.92f, 0.25f, 0.6f});
    auto& picture = root.AddComponent<engine::ui::Image>();
    picture.SetSprite(MapEditorArt::Sprite(art));
    picture.SetColor(picture.GetSprite() ? engine::Color::White() : MarkerLayout::NoPicture);
    auto& marker = root.AddComponent<Marker>();
    marker.ImageType = picture;
    marker.SelectFrame = &frame.GetGameObject();
    // The frame starts hidden; ApplySelectLook switches it on and off later.
    frame.GetGameObject().SetActive(false);
    marker.TextID = MarkerLayout::Badge(root, "TextID", {-34.0f, 34.0f});
    return marker;
}

}  // namespace

void Element_MapEdit_AreaPoint::Draw(const AreaPointSetting& record) {
    // A negative value would become a huge size_t, so the single comparison below rejects it too.
    // Type 1 picks "AreaPoint_1"; type 2 leaves the picture as it was.
    const size_t type = static_cast<size_t>(record.AreaPointType);
    if (type < SpritesType.size() && ImageType) {
        ImageType->SetSprite(MapEditorArt::Sprite(SpritesType[type]));
        // The colour is set again with each sprite, because the previous one may have left the
        // NoPicture colour behind.
        ImageType->SetColor(ImageType->GetSprite() ? engine::Color::White() : MarkerLayout::NoPicture);
    }
}

void Element_MapEdit_AreaPoint::ApplySelectLook(bool select) {
    PointMarker<AreaPointSetting>::ApplySelectLook(select);
    // Siblings later in the order are drawn on top. Deselecting does not restore the earlier
    // order.
    if (select)
        GetGameObject().SetAsLastSibling();
}

void Element_MapEdit_DramaPoint::Draw(const DramaPointSetting& record) {
    if (TextDailogue)
        TextDailogue->SetText(record.DialogueID);
}

void Element_MapEdit_GameTaskPoint::Draw(const GameTaskPointSetting& record) {
    if (TextGameTaskID)
        TextGameTaskID->SetText(record.GameTaskID);
}

void Element_MapEdit_AreaPoint::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::ElementUI)), TemplateName, [](engine::GameObject& root) {
            BuildPoint<Element_MapEdit_AreaPoint>(root, MapEditorArt::AreaPointName(0));
        });
}

void Element_MapEdit_DramaPoint::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::ElementUI)), TemplateName, [](engine::GameObject& root) {
            auto& marker = BuildPoint<Element_MapEdit_DramaPoint>(root, "DramaPoint");
            // The caption sits at y -54, below the picture's lower edge at -38.
            marker.TextDailogue =
                MarkerLayout::Caption(root, "TextDailogue", {0.0f, -54.0f}, {150.0f, 30.0f});
        });
}

void Element_MapEdit_GameTaskPoint::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::ElementUI)), TemplateName, [](engine::GameObject& root) {
            auto& marker = BuildPoint<Element_MapEdit_GameTaskPoint>(root, "GameTaskPoint");
            marker.TextGameTaskID =
                MarkerLayout::Caption(root, "TextGameTaskID", {0.0f, -54.0f}, {150.0f, 30.0f});
        });
}

/*
 * Builds the parts a map marker is put together from: a centred root, text on dark plates, and
 * pictures. Badge and Caption both add a plate first and then a label at the same position and
 * size, and hand back the label so the caller can set its text. Picture adds a box, gives it the
 * editor's art and falls back to a flat colour.
 */
#include "tools/mapeditor/view/MarkerLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tools/mapeditor/art/MapEditorArt.h"
#include "widgets/screen/ScreenLayout.h"

void MarkerLayout::Centred(engine::GameObject& root, engine::Vector2 size) {
    engine::RectTransform* rect = root.GetRectTransform();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

engine::ui::Text& MarkerLayout::Badge(engine::GameObject& parent, std::string name,
                                      engine::Vector2 position) {
    // The plate's name is built from name, so this has to run before the label call moves name
    // away.
    ScreenLayout::Box(parent, name + "Back", position, {44.0f, 30.0f}, LabelBack);
    engine::ui::Text& text =
        ScreenLayout::Label(parent, std::move(name), position, {44.0f, 30.0f}, 20, engine::Color::White());
    text.SetBold(true);
    return text;
}

engine::ui::Text& MarkerLayout::Caption(engine::GameObject& parent, std::string name,
                                        engine::Vector2 position, engine::Vector2 size) {
    ScreenLayout::Box(parent, name + "Back", position, size, LabelBack);
    return ScreenLayout::Label(parent, std::move(name), position, size, 20, {1.0f, 0.95f, 0.78f, 1.0f});
}

engine::ui::Image& MarkerLayout::Picture(engine::GameObject& parent, std::string name,
                                         engine::Vector2 position, engine::Vector2 size,
                                         const std::string& art) {
    engine::ui::Image& image =
        ScreenLayout::Box(parent, std::move(name), position, size, engine::Color::White());
    image.SetSprite(MapEditorArt::Sprite(art));
    // White leaves the art untinted; without a sprite the box would be plain white, so it gets
    // NoPicture instead.
    if (!image.GetSprite())
        image.SetColor(NoPicture);
    return image;
}

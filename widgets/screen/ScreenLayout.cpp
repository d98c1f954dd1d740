/*
 * Builds screen widgets in code, from plain nodes up to complete buttons, input boxes and check
 * boxes. Node creates and places the child object, and the other builders add their components to
 * it or nest further nodes inside. Raycasts are switched off on decorative graphics and labels, so
 * that pointer input reaches the one graphic meant to take it. The builders return references to
 * components living in the object tree, not owned by the caller. Sprites are the exception to
 * building at once: AtlasSprite fills them in later.
 */
#include "widgets/screen/ScreenLayout.h"

#include <exception>
#include <utility>

#include "core/assets/ResourceStation.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/RunOwned.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/buttons/ButtonYux.h"
#include "ui/layout/LocalizedText.h"

// With the anchors on the parent's corners, a zero size delta means exactly the parent's size, and
// the object follows when the parent is resized. The object must have a RectTransform, as the
// pointer is used unchecked.
void ScreenLayout::Stretch(engine::GameObject& object) {
    engine::RectTransform* rect = object.GetRectTransform();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

engine::GameObject& ScreenLayout::Node(engine::GameObject& parent, std::string name, engine::Vector2 position,
                                       engine::Vector2 size) {
    engine::GameObject& object = engine::GameObject::CreateUI(std::move(name), &parent);
    // A size of zero in both directions means "fill the parent", and the position is then ignored.
    // With one zero, such as 200 by 0, the values are applied as given.
    if (size.x == 0.0f && size.y == 0.0f) {
        Stretch(object);
    } else {
        object.GetRectTransform()->SetAnchoredPosition(position);
        object.GetRectTransform()->SetSizeDelta(size);
    }
    return object;
}

engine::ui::CanvasGroup& ScreenLayout::Group(engine::GameObject& parent, std::string name) {
    // The empty position and size make the group fill its parent.
    return Node(parent, std::move(name), {}, {}).AddComponent<engine::ui::CanvasGroup>();
}

engine::ui::Image& ScreenLayout::Box(engine::GameObject& parent, std::string name, engine::Vector2 position,
                                     engine::Vector2 size, engine::Color color) {
    auto& image = Node(parent, std::move(name), position, size).AddComponent<engine::ui::Image>();
    image.SetColor(color);
    // Keeps the box from catching presses meant for something else. Builders that need it to
    // react, such as InputBox, switch this back on.
    image.SetRaycastTarget(false);
    return image;
}

engine::ui::Image& ScreenLayout::Framed(engine::GameObject& parent, std::string name,
                                        engine::Vector2 position, engine::Vector2 size, engine::Color color) {
    engine::GameObject& object = Node(parent, std::move(name), position, size);
    engine::GameObject& edge = engine::GameObject::CreateUI("ImageFrame", &object);
    Stretch(edge);
    // On a stretched rect the delta is added to the parent's size, so a 200 by 100 box gets a 206
    // by 106 frame that shows as a thin rim.
    edge.GetRectTransform()->SetSizeDelta({6.0f, 6.0f});
    auto& frame = edge.AddComponent<engine::ui::Image>();
    frame.SetColor(Edge);
    frame.SetRaycastTarget(false);
    // Created after the frame so that it covers the frame's middle and leaves the rim visible.
    engine::GameObject& fill = engine::GameObject::CreateUI("ImageBg", &object);
    Stretch(fill);
    auto& image = fill.AddComponent<engine::ui::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    // The caller gets the fill, so recolouring it leaves the rim alone. Its object is the inner
    // "ImageBg"; the node with the requested name is the parent.
    return image;
}

engine::ui::Text& ScreenLayout::Label(engine::GameObject& parent, std::string name, engine::Vector2 position,
                                      engine::Vector2 size, int fontSize, engine::Color color,
                                      engine::TextAnchor alignment) {
    auto& text = Node(parent, std::move(name), position, size).AddComponent<engine::ui::Text>();
    text.SetFontSize(fontSize);
    text.SetColor(color);
    text.SetAlignment(alignment);
    // A label often lies on top of a button and must not take the press from it.
    text.SetRaycastTarget(false);
    // Lets markup in the text take effect, such as size tags.
    text.SetRichText(true);
    return text;
}

engine::ui::Text& ScreenLayout::Caption(engine::GameObject& parent, std::string name,
                                        engine::Vector2 position, engine::Vector2 size, int fontSize,
                                        const std::string& table, const std::string& key, engine::Color color,
                                        engine::TextAnchor alignment) {
    engine::ui::Text& text = Label(parent, std::move(name), position, size, fontSize, color, alignment);
    // The wording comes from the table entry, so no text is set here.
    LocalizedText::Attach(text, table, key);
    return text;
}

engine::ui::Button& ScreenLayout::Button(engine::GameObject& parent, std::string name,
                                         engine::Vector2 position, engine::Vector2 size, engine::Color color,
                                         const std::string& table, const std::string& key, int fontSize) {
    engine::GameObject& object = Node(parent, std::move(name), position, size);
    // Added directly rather than through Box, which would switch raycasts off on the graphic the
    // button uses as its target.
    auto& background = object.AddComponent<engine::ui::Image>();
    background.SetColor(color);
    auto& button = object.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&background);
    // An empty key makes a button without a caption, for callers that put their own content on it.
    if (!key.empty())
        Caption(object, "Text", {0.0f, 0.0f}, size, fontSize, table, key, engine::Color::White());
    return button;
}

ButtonYux& ScreenLayout::StepButton(engine::GameObject& parent, std::string name, engine::Vector2 position,
                                    engine::Vector2 size, const std::string& caption, engine::Color color) {
    engine::GameObject& object = Node(parent, std::move(name), position, size);
    auto& background = object.AddComponent<engine::ui::Image>();
    background.SetColor(color);
    auto& button = object.AddComponent<ButtonYux>();
    button.SetTargetGraphic(&background);
    // The caption is written as given, without a LocalizedText, so it doesn't follow the language.
    // Its font size is fixed.
    Label(object, "Text", {0.0f, 0.0f}, size, 52, engine::Color::White()).SetText(caption);
    return button;
}

engine::ui::InputField& ScreenLayout::InputBox(engine::GameObject& parent, std::string name,
                                               engine::Vector2 position, engine::Vector2 size, int fontSize,
                                               int characterLimit) {
    engine::ui::Image& box = Box(parent, std::move(name), position, size, InputFieldColor);
    // Box has switched this off, but the field needs the box to receive the press that focuses it.
    box.SetRaycastTarget(true);
    auto& field = box.GetGameObject().AddComponent<engine::ui::InputField>();
    field.SetTargetGraphic(&box);
    field.SetCharacterLimit(characterLimit);
    // The text area is 14 units narrower than the box, so a box 300 wide leaves 286 and the text
    // keeps clear of the sides.
    field.SetTextComponent(&Label(box.GetGameObject(), "Text", {0.0f, 0.0f}, {size.x - 14.0f, size.y},
                                  fontSize, Body, engine::TextAnchor::MiddleLeft));
    return field;
}

engine::ui::Toggle& ScreenLayout::CheckBox(engine::GameObject& parent, std::string name,
                                           engine::Vector2 position, float width, const std::string& table,
                                           const std::string& key, int fontSize, engine::Color accent) {
    engine::GameObject& object = Node(parent, std::move(name), position, {width, 40.0f});
    // A transparent image across the whole row, so that pressing the caption toggles the box as
    // well.
    engine::ui::Image& hit = Box(object, "Hit", {0.0f, 0.0f}, {width, 40.0f}, engine::Color::Clear());
    hit.SetRaycastTarget(true);
    // Positions count from the row's centre. For a width of 300, boxX is -150 + 18 = -132, so the
    // 30-unit box spans -147 to -117, just inside the left edge.
    const float boxX = -width * 0.5f + 18.0f;
    Box(object, "Box", {boxX, 0.0f}, {30.0f, 30.0f}, InputFieldColor);
    engine::ui::Image& check = Box(object, "Check", {boxX, 0.0f}, {20.0f, 20.0f}, accent);
    // The caption takes the width left after the first 40 units. For 300 it is 260 wide and
    // centred at -132 + 22 + 130 = 20, so it runs from -110 to the right edge at 150. The width
    // must therefore exceed 40.
    Caption(object, "Text", {boxX + 22.0f + (width - 40.0f) * 0.5f, 0.0f}, {width - 40.0f, 40.0f}, fontSize,
            table, key, Body, engine::TextAnchor::MiddleLeft);
    auto& toggle = object.AddComponent<engine::ui::Toggle>();
    toggle.SetTargetGraphic(&hit);
    toggle.SetCheckGraphic(&check);
    return toggle;
}

void ScreenLayout::AtlasSprite(engine::ui::Image& image, std::string atlas, std::string sprite, bool warn) {
    // A checked reference instead of a plain one, because the image may be gone by the time the
    // sprite arrives. The task is also bound to the lifetime of the image's object.
    engine::ObjRef<engine::ui::Image> target = &image;
    engine::RunOwned(
        image.GetGameObject().Lifetime(),
        [target, atlas = std::move(atlas), sprite = std::move(sprite), warn]() -> engine::Task<void> {
            std::shared_ptr<const engine::Sprite> loaded;
            try {
                loaded = co_await ResourceStation::LoadSprite(atlas, sprite);
            } catch (const std::exception& error) {
                // The flag affects only the log. With or without it, a failed load leaves the
                // image's sprite and colour as they were.
                if (warn)
                    engine::Log::Warning(std::string("ScreenLayout: ") + error.what());
                co_return;
            }
            if (loaded && target) {
                target->SetSprite(loaded);
                // Replaces the placeholder colour, which would otherwise tint the sprite.
                target->SetColor(engine::Color::White());
            }
        })
        .Forget();
}

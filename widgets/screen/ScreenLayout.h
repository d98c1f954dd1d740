#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/render/TextLayout.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class InputField;
class Text;
class Toggle;
}  // namespace engine::ui
class ButtonYux;

// Building blocks of the full-screen templates, laid out on the 1920 × 1080 reference canvas
// (positions relative to the parent's centre, y up). Captions are string-table entries that follow
// the language.
class ScreenLayout {
public:
    static constexpr engine::Color Ink{0.08f, 0.10f, 0.16f, 1.0f};
    static constexpr engine::Color Panel{0.10f, 0.14f, 0.22f, 0.92f};
    static constexpr engine::Color PanelLight{0.18f, 0.24f, 0.36f, 0.95f};
    static constexpr engine::Color Edge{0.55f, 0.68f, 0.86f, 1.0f};
    static constexpr engine::Color Title{1.0f, 0.92f, 0.62f, 1.0f};
    static constexpr engine::Color Body{0.93f, 0.95f, 1.0f, 1.0f};
    static constexpr engine::Color Dim{0.62f, 0.66f, 0.74f, 1.0f};
    static constexpr engine::Color Island{0.16f, 0.58f, 0.52f, 1.0f};
    static constexpr engine::Color Music{0.54f, 0.32f, 0.80f, 1.0f};
    static constexpr engine::Color Shop{0.78f, 0.44f, 0.14f, 1.0f};
    static constexpr engine::Color Confirm{0.22f, 0.58f, 0.38f, 1.0f};
    static constexpr engine::Color Cancel{0.45f, 0.48f, 0.55f, 1.0f};
    static constexpr engine::Color Step{0.26f, 0.40f, 0.66f, 1.0f};
    static constexpr engine::Color TabOff{0.16f, 0.20f, 0.30f, 1.0f};
    static constexpr engine::Color TabOn{0.30f, 0.52f, 0.86f, 1.0f};
    static constexpr engine::Color InputFieldColor{0.04f, 0.06f, 0.10f, 1.0f};

    // Stretches the object over its whole parent.
    static void Stretch(engine::GameObject& object);
    // An empty object of that size (stretched over the parent when `size` is zero).
    static engine::GameObject& Node(engine::GameObject& parent, std::string name, engine::Vector2 position,
                                    engine::Vector2 size);
    // A stretched child with a canvas group.
    static engine::ui::CanvasGroup& Group(engine::GameObject& parent, std::string name);
    // A plain coloured rectangle that takes no taps.
    static engine::ui::Image& Box(engine::GameObject& parent, std::string name, engine::Vector2 position,
                                  engine::Vector2 size, engine::Color color);
    // A panel with a thin frame.
    static engine::ui::Image& Framed(engine::GameObject& parent, std::string name, engine::Vector2 position,
                                     engine::Vector2 size, engine::Color color);
    static engine::ui::Text& Label(engine::GameObject& parent, std::string name, engine::Vector2 position,
                                   engine::Vector2 size, int fontSize, engine::Color color = Body,
                                   engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    // A label showing a string-table entry.
    static engine::ui::Text& Caption(engine::GameObject& parent, std::string name, engine::Vector2 position,
                                     engine::Vector2 size, int fontSize, const std::string& table,
                                     const std::string& key, engine::Color color = Body,
                                     engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    // A coloured button; its caption (child "Text") is the entry, or nothing when the key is empty.
    static engine::ui::Button& Button(engine::GameObject& parent, std::string name, engine::Vector2 position,
                                      engine::Vector2 size, engine::Color color, const std::string& table,
                                      const std::string& key, int fontSize = 40);
    // A button with a fixed caption ("+", "-", "<", ...): down, click and hold events.
    static ButtonYux& StepButton(engine::GameObject& parent, std::string name, engine::Vector2 position,
                                 engine::Vector2 size, const std::string& caption,
                                 engine::Color color = Step);
    // A text input on a dark field, its text left aligned.
    static engine::ui::InputField& InputBox(engine::GameObject& parent, std::string name,
                                            engine::Vector2 position, engine::Vector2 size, int fontSize,
                                            int characterLimit);
    // A check box with the entry as its caption on the right.
    static engine::ui::Toggle& CheckBox(engine::GameObject& parent, std::string name,
                                        engine::Vector2 position, float width, const std::string& table,
                                        const std::string& key, int fontSize, engine::Color accent = TabOn);
    // Puts a sprite of a sprite atlas on the image once it has loaded, in white (the image keeps its
    // colour until then and when the sprite is missing; a failed load is logged when `warn`).
    static void AtlasSprite(engine::ui::Image& image, std::string atlas, std::string sprite,
                            bool warn = true);
};

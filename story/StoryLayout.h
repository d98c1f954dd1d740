#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class ElementDialogue;
class ElementDialogueCharacter;

// Building blocks of the story popups' templates on the 1920 × 1080 reference canvas: speech boxes,
// portrait slots and the painted panels of the story ("Art/Popup/Story*.png", made by the art tool).
class StoryLayout {
public:
    static constexpr engine::Color Ink{0.16f, 0.12f, 0.10f, 1.0f};
    static constexpr engine::Color Paper{0.98f, 0.95f, 0.88f, 1.0f};
    static constexpr engine::Color Gold{1.0f, 0.86f, 0.46f, 1.0f};

    // An image of a painted panel, tinted white; the colour stays where the picture is missing.
    static engine::ui::Image& Panel(engine::GameObject& parent, std::string name, engine::Vector2 position,
                                    engine::Vector2 size, const char* art, engine::Color fallback);
    // A speech box with its name plate on the slot's side ("L", "R" or "M").
    static ElementDialogue& SpeechBox(engine::GameObject& parent, std::string name, engine::Vector2 position,
                                      engine::Vector2 size, const std::string& side);
    // A portrait slot resting at `position`, entering from and leaving towards `outward`.
    static ElementDialogueCharacter& PortraitSlot(engine::GameObject& parent, std::string name,
                                                  engine::Vector2 position, engine::Vector2 outward);
};

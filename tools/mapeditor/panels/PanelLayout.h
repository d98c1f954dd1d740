#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Dropdown;
class InputField;
class ScrollRect;
class Text;
class Toggle;
}  // namespace engine::ui

// Building blocks of the editor's panels and popups on the 1920 x 1080 canvas. Captions are entries of
// the editor's string table and follow the language.
class PanelLayout {
public:
    static constexpr engine::Color Panel{0.09f, 0.12f, 0.19f, 0.94f};
    static constexpr engine::Color Field{0.04f, 0.06f, 0.10f, 1.0f};
    static constexpr engine::Color Accent{0.30f, 0.52f, 0.86f, 1.0f};
    static constexpr engine::Color Confirm{0.22f, 0.58f, 0.38f, 1.0f};
    static constexpr engine::Color Danger{0.70f, 0.26f, 0.22f, 1.0f};
    static constexpr engine::Color Neutral{0.36f, 0.40f, 0.50f, 1.0f};
    static constexpr int FontSize = 24;

    // A caption of the editor's table (left aligned unless `centred`).
    static engine::ui::Text& Label(engine::GameObject& parent, const std::string& name,
                                   engine::Vector2 position, engine::Vector2 size, const std::string& key,
                                   bool centred = false);
    static engine::ui::InputField& InputField(engine::GameObject& parent, const std::string& name,
                                              engine::Vector2 position, engine::Vector2 size);
    // A dropdown with the given options (its caption shows the chosen one).
    static engine::ui::Dropdown& Dropdown(engine::GameObject& parent, const std::string& name,
                                          engine::Vector2 position, engine::Vector2 size,
                                          const std::vector<std::string>& options = {});
    static engine::ui::Button& Button(engine::GameObject& parent, const std::string& name,
                                      engine::Vector2 position, engine::Vector2 size, engine::Color color,
                                      const std::string& key);
    // A check box with its caption on the right.
    static engine::ui::Toggle& Toggle(engine::GameObject& parent, const std::string& name,
                                      engine::Vector2 position, float width, const std::string& key);
    // A titled panel: the backing and the title line; returns the backing's object.
    static engine::GameObject& TitledPanel(engine::GameObject& parent, const std::string& name,
                                           engine::Vector2 position, engine::Vector2 size,
                                           const std::string& titleKey);
    // A vertical scroll list whose content lays its children out in a grid of `columns` cells of `cell`
    // size and grows with them.
    static engine::ui::ScrollRect& ScrollGrid(engine::GameObject& parent, const std::string& name,
                                              engine::Vector2 position, engine::Vector2 size, int columns,
                                              engine::Vector2 cell);
    // The root and "PopupGroup" panel of an editor popup (a dimming backdrop behind it), with its title
    // and close button; returns the panel.
    static engine::GameObject& PopupFrame(engine::GameObject& root, engine::Vector2 size,
                                          const std::string& titleKey, engine::ui::Button** close);
    // A row of a panel: the caption on the left; controls go right of x = -20 (row-local).
    static engine::GameObject& Row(engine::GameObject& panel, const std::string& name, float y, float width,
                                   const std::string& labelKey);
};

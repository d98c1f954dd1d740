#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace engine::ui

// Building blocks of the popup templates, laid out on the 1920 × 1080 reference canvas.
class PopupLayout {
public:
    static constexpr engine::Color Dim{0.0f, 0.0f, 0.0f, 0.6f};
    static constexpr engine::Color Panel{0.12f, 0.16f, 0.24f, 0.96f};
    static constexpr engine::Color PanelEdge{0.55f, 0.68f, 0.86f, 1.0f};
    static constexpr engine::Color TitleColor{1.0f, 0.92f, 0.62f, 1.0f};
    static constexpr engine::Color BodyColor{0.93f, 0.95f, 1.0f, 1.0f};
    static constexpr engine::Color ConfirmColor{0.22f, 0.58f, 0.38f, 1.0f};
    static constexpr engine::Color CancelColor{0.45f, 0.48f, 0.55f, 1.0f};
    static constexpr engine::Color AccentColor{0.78f, 0.44f, 0.14f, 1.0f};

    // Stretches the object over its whole parent.
    static void Stretch(engine::GameObject& object);
    // A full-screen dimming layer that takes every tap behind the popup.
    static engine::ui::Image& Backdrop(engine::GameObject& root, engine::Color color = Dim);
    // The direct child "PopupGroup": a centred panel of the given size with a thin frame.
    static engine::GameObject& PopupGroup(engine::GameObject& root, engine::Vector2 size);
    // A plain coloured rectangle.
    static engine::ui::Image& Box(engine::GameObject& parent, std::string name, engine::Vector2 position,
                                  engine::Vector2 size, engine::Color color);
    static engine::ui::Text& Label(engine::GameObject& parent, std::string name, engine::Vector2 position,
                                   engine::Vector2 size, int fontSize, engine::Color color = BodyColor,
                                   engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    // A coloured button with a centred caption.
    static engine::ui::Button& TextButton(engine::GameObject& parent, std::string name,
                                          engine::Vector2 position, engine::Vector2 size, engine::Color color,
                                          std::string caption);
    // The same with the string table's entry as its caption, kept in the current language.
    static engine::ui::Button& CaptionButton(engine::GameObject& parent, std::string name,
                                             engine::Vector2 position, engine::Vector2 size,
                                             engine::Color color, std::string table, std::string key);
    // The round close button in the panel's top-right corner.
    static engine::ui::Button& CloseButton(engine::GameObject& panel, engine::Vector2 panelSize);
    // An empty content under a viewport: a grid from the top placing its cells `columns` to a line,
    // `spacing` apart within the padding, as tall as its cells.
    static engine::RectTransform& GridContent(engine::GameObject& viewport, std::string name,
                                              engine::Vector2 cell, int columns, engine::Vector2 spacing,
                                              engine::ui::LayoutPadding padding = {});
    // A masked, vertically scrolling list on a dark ground whose content places its cells `columns` to a
    // line, `spacing` apart, and grows with them.
    static engine::ui::ScrollRect& ScrollGrid(engine::GameObject& parent, std::string name,
                                              engine::Vector2 position, engine::Vector2 size, int columns,
                                              engine::Vector2 cell, engine::Vector2 spacing);
};

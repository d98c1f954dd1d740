/*
 * Creates the canvases, nodes, panels and labels from which the flow scenes are put together.
 * Panel and Label build on Node, and FullScreenPanel on Stretched, so anchoring is decided in
 * those two places. Images and texts made here take no pointer input unless the caller turns it
 * on.
 */
#include "ui/flow/FlowLayout.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

engine::GameObject& FlowLayout::Canvas(const std::string& name, int sortOrder) {
    engine::GameObject& object = engine::GameObject::CreateUI(name);
    auto& canvas = object.AddComponent<engine::ui::Canvas>();
    canvas.SetSortOrder(sortOrder);
    auto& scaler = object.AddComponent<engine::ui::CanvasScaler>();
    scaler.SetMode(engine::ui::CanvasScaler::Mode::ScaleWithScreenSize);
    // Positions and sizes given to the other helpers are in these reference units, not in screen
    // pixels.
    scaler.SetReferenceResolution({ReferenceWidth, ReferenceHeight});
    scaler.SetMatchWidthOrHeight(0.5f);
    return object;
}

engine::GameObject& FlowLayout::Stretched(const std::string& name, engine::GameObject& parent) {
    engine::GameObject& object = engine::GameObject::CreateUI(name, &parent);
    engine::RectTransform& rect = *object.GetRectTransform();
    // The anchors sit in the parent's opposite corners, so a zero size delta means exactly the
    // parent's size, and the node follows when the parent is resized.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    return object;
}

engine::GameObject& FlowLayout::Node(const std::string& name, engine::GameObject& parent,
                                     engine::Vector2 centre, engine::Vector2 size) {
    engine::GameObject& object = engine::GameObject::CreateUI(name, &parent);
    engine::RectTransform& rect = *object.GetRectTransform();
    // Both anchors meet in the parent's centre, so the size delta is the node's full size. With
    // centre y -155 and height 160 the node reaches from -235 to -75.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetAnchoredPosition(centre);
    rect.SetSizeDelta(size);
    return object;
}

engine::ui::Image& FlowLayout::Panel(const std::string& name, engine::GameObject& parent,
                                     engine::Vector2 centre, engine::Vector2 size, engine::Color color) {
    auto& image = Node(name, parent, centre, size).AddComponent<engine::ui::Image>();
    image.SetColor(color);
    // Off by default, so that decoration does not catch taps meant for something behind it.
    image.SetRaycastTarget(false);
    return image;
}

engine::ui::Image& FlowLayout::FullScreenPanel(const std::string& name, engine::GameObject& parent,
                                               engine::Color color) {
    auto& image = Stretched(name, parent).AddComponent<engine::ui::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

engine::ui::Text& FlowLayout::Label(const std::string& name, engine::GameObject& parent,
                                    engine::Vector2 centre, engine::Vector2 size, const std::string& text,
                                    int fontSize, engine::Color color, engine::TextAnchor alignment) {
    auto& label = Node(name, parent, centre, size).AddComponent<engine::ui::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(alignment);
    // As with panels, a text must not block the tap target it lies on.
    label.SetRaycastTarget(false);
    return label;
}

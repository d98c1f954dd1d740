#include "ui/popups/PopupLayout.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void PopupLayout::Stretch(engine::GameObject& object) {
    engine::RectTransform* rect = object.GetRectTransform();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

engine::ui::Image& PopupLayout::Backdrop(engine::GameObject& root, engine::Color color) {
    engine::GameObject& dim = engine::GameObject::CreateUI("ImageBlock", &root);
    Stretch(dim);
    auto& image = dim.AddComponent<engine::ui::Image>();
    image.SetColor(color);
    return image;
}

engine::GameObject& PopupLayout::PopupGroup(engine::GameObject& root, engine::Vector2 size) {
    engine::GameObject& group = engine::GameObject::CreateUI("PopupGroup", &root);
    group.GetRectTransform()->SetSizeDelta(size);
    engine::GameObject& edge = engine::GameObject::CreateUI("ImageFrame", &group);
    Stretch(edge);
    edge.GetRectTransform()->SetSizeDelta({8.0f, 8.0f});
    edge.AddComponent<engine::ui::Image>().SetColor(PanelEdge);
    engine::GameObject& back = engine::GameObject::CreateUI("ImageBg", &group);
    Stretch(back);
    back.AddComponent<engine::ui::Image>().SetColor(Panel);
    return group;
}

engine::ui::Image& PopupLayout::Box(engine::GameObject& parent, std::string name, engine::Vector2 position,
                                    engine::Vector2 size, engine::Color color) {
    engine::GameObject& box = engine::GameObject::CreateUI(std::move(name), &parent);
    box.GetRectTransform()->SetAnchoredPosition(position);
    box.GetRectTransform()->SetSizeDelta(size);
    auto& image = box.AddComponent<engine::ui::Image>();
    image.SetColor(color);
    return image;
}

engine::ui::Text& PopupLayout::Label(engine::GameObject& parent, std::string name, engine::Vector2 position,
                                     engine::Vector2 size, int fontSize, engine::Color color,
                                     engine::TextAnchor alignment) {
    engine::GameObject& label = engine::GameObject::CreateUI(std::move(name), &parent);
    label.GetRectTransform()->SetAnchoredPosition(position);
    label.GetRectTransform()->SetSizeDelta(size);
    auto& text = label.AddComponent<engine::ui::Text>();
    text.SetFontSize(fontSize);
    text.SetColor(color);
    text.SetAlignment(alignment);
    text.SetRaycastTarget(false);
    return text;
}

engine::ui::Button& PopupLayout::TextButton(engine::GameObject& parent, std::string name,
                                            engine::Vector2 position, engine::Vector2 size,
                                            engine::Color color, std::string caption) {
    engine::ui::Image& background = Box(parent, std::move(name), position, size, color);
    engine::GameObject& object = background.GetGameObject();
    auto& button = object.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&background);
    engine::ui::Text& text = Label(object, "Text", {0.0f, 0.0f}, size, 40, engine::Color::White());
    text.SetText(std::move(caption));
    return button;
}

engine::ui::Button& PopupLayout::CloseButton(engine::GameObject& panel, engine::Vector2 panelSize) {
    return TextButton(panel, "ButtonX", {panelSize.x / 2.0f - 50.0f, panelSize.y / 2.0f - 50.0f},
                      {72.0f, 72.0f}, CancelColor, "X");
}

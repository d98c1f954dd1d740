/*
 * Creates popup parts in code: the helpers other than Stretch make a UI object under the given
 * parent, set its rectangle and add its components. Larger parts build on smaller ones: TextButton
 * on Box and Label, CaptionButton and CloseButton on TextButton, ScrollGrid on GridContent.
 * Objects created later under the same parent lie in front, so the order of calls decides what
 * covers what. The returned references point to parts of the object tree, which the caller does
 * not delete.
 */
#include "ui/popups/PopupLayout.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/layout/LocalizedText.h"

void PopupLayout::Stretch(engine::GameObject& object) {
    // The object must have a RectTransform.
    engine::RectTransform* rect = object.GetRectTransform();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // With the anchors on the parent's corners, the size delta is the difference from the parent's
    // size, so zero means exactly as large, also after the parent is resized.
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

engine::ui::Image& PopupLayout::Backdrop(engine::GameObject& root, engine::Color color) {
    // Create this before the popup group, so that the panel and its buttons lie in front of it and
    // get their taps.
    engine::GameObject& dim = engine::GameObject::CreateUI("ImageBlock", &root);
    Stretch(dim);
    auto& image = dim.AddComponent<engine::ui::Image>();
    image.SetColor(color);
    return image;
}

engine::GameObject& PopupLayout::PopupGroup(engine::GameObject& root, engine::Vector2 size) {
    // PopupUIBase::Init looks this child up by name directly under the popup's object, so both the
    // name and the parent matter.
    engine::GameObject& group = engine::GameObject::CreateUI("PopupGroup", &root);
    group.GetRectTransform()->SetSizeDelta(size);
    engine::GameObject& edge = engine::GameObject::CreateUI("ImageFrame", &group);
    Stretch(edge);
    // The frame is 8 larger than the panel in total, so 4 show on each side: a panel of 800 x 600
    // gets a frame of 808 x 608. The background created after it covers the middle.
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
    // Otherwise the label would take the taps meant for the button or panel behind it.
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
    // The label is as large as the button, which centres the caption. CaptionButton finds this
    // child by its name, so the two must change together.
    engine::ui::Text& text = Label(object, "Text", {0.0f, 0.0f}, size, 40, engine::Color::White());
    text.SetText(std::move(caption));
    return button;
}

engine::ui::Button& PopupLayout::CaptionButton(engine::GameObject& parent, std::string name,
                                               engine::Vector2 position, engine::Vector2 size,
                                               engine::Color color, std::string table, std::string key) {
    // The caption starts empty because LocalizedText writes it, at once in Attach and again after
    // a language change.
    engine::ui::Button& button = TextButton(parent, std::move(name), position, size, color, "");
    if (engine::GameObject* caption = button.GetGameObject().FindChild("Text"))
        LocalizedText::Attach(*caption->GetComponent<engine::ui::Text>(), std::move(table), std::move(key));
    return button;
}

engine::ui::Button& PopupLayout::CloseButton(engine::GameObject& panel, engine::Vector2 panelSize) {
    // In a panel of 1000 x 800 the button's centre is at (450, 350). With half its width of 72
    // added it ends at 486, which leaves 14 to the panel's edge at 500.
    return TextButton(panel, "ButtonX", {panelSize.x / 2.0f - 50.0f, panelSize.y / 2.0f - 50.0f},
                      {72.0f, 72.0f}, CancelColor, "X");
}

engine::RectTransform& PopupLayout::GridContent(engine::GameObject& viewport, std::string name,
                                                engine::Vector2 cell, int columns, engine::Vector2 spacing,
                                                engine::ui::LayoutPadding padding) {
    engine::GameObject& content = engine::GameObject::CreateUI(std::move(name), &viewport);
    engine::RectTransform* rect = content.GetRectTransform();
    // Anchors and pivot lie on the viewport's top edge, so the content takes the viewport's width
    // and grows downwards as cells are added.
    rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    auto& grid = content.AddComponent<engine::ui::GridLayoutGroup>();
    grid.SetCellSize(cell);
    grid.SetSpacing(spacing);
    // Seven cells in 3 columns make 3 rows. With cells 100 high and 10 apart that is 3 * 100 + 2 *
    // 10 = 320 plus the vertical padding, which the fitter below takes as the content's height.
    grid.SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(columns);
    grid.SetChildAlignment(engine::TextAnchor::UpperCenter);
    grid.SetPadding(padding);
    content.AddComponent<engine::ui::ContentSizeFitter>().SetVerticalFit(
        engine::ui::ContentSizeFitter::FitMode::PreferredSize);
    return *rect;
}

engine::ui::ScrollRect& PopupLayout::ScrollGrid(engine::GameObject& parent, std::string name,
                                                engine::Vector2 position, engine::Vector2 size, int columns,
                                                engine::Vector2 cell, engine::Vector2 spacing) {
    engine::GameObject& view = engine::GameObject::CreateUI(std::move(name), &parent);
    view.GetRectTransform()->SetAnchoredPosition(position);
    view.GetRectTransform()->SetSizeDelta(size);
    view.AddComponent<engine::ui::Image>().SetColor({0.03f, 0.05f, 0.09f, 0.6f});
    view.AddComponent<engine::ui::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ui::ScrollRect>();
    // The view itself serves as the viewport: its mask clips the content, which may become taller
    // than the view. No padding is passed, so the cells start right at the top edge.
    scroll.SetContent(&GridContent(view, "Content", cell, columns, spacing));
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    return scroll;
}

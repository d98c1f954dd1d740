/*
 * Creates the editor's controls in code, handing a shared font size, string table and colours to
 * ScreenLayout and PopupLayout, and returns the new component or object for the caller to wire up.
 * Dropdown and ScrollGrid are assembled here from engine components; the others mostly forward to
 * those two helpers. Positions are offsets from the parent's centre with y pointing up, which is
 * why edges appear as half of a size.
 */
#include "tools/mapeditor/panels/PanelLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tools/mapeditor/store/MapEditorTexts.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/screen/ScreenLayout.h"

namespace {

using L = ScreenLayout;

}  // namespace

engine::ui::Text& PanelLayout::Label(engine::GameObject& parent, const std::string& name,
                                     engine::Vector2 position, engine::Vector2 size, const std::string& key,
                                     bool centred) {
    return L::Caption(parent, name, position, size, FontSize, MapEditorTexts::Table, key, L::Body,
                      centred ? engine::TextAnchor::MiddleCenter : engine::TextAnchor::MiddleLeft);
}

engine::ui::InputField& PanelLayout::InputField(engine::GameObject& parent, const std::string& name,
                                                engine::Vector2 position, engine::Vector2 size) {
    return L::InputBox(parent, name, position, size, FontSize, 64);
}

engine::ui::Dropdown& PanelLayout::Dropdown(engine::GameObject& parent, const std::string& name,
                                            engine::Vector2 position, engine::Vector2 size,
                                            const std::vector<std::string>& options) {
    engine::ui::Image& box = L::Box(parent, name, position, size, Field);
    // The dropdown sits on the box's own object, so the box has to take raycasts for clicks to
    // reach it.
    box.SetRaycastTarget(true);
    auto& dropdown = box.GetGameObject().AddComponent<engine::ui::Dropdown>();
    dropdown.SetTargetGraphic(&box);
    // In a box 200 wide the caption is 174 wide and centred at -6, so it spans -93 to 81, while
    // the arrow is centred at 86 near the right edge.
    dropdown.SetCaptionText(&L::Label(box.GetGameObject(), "Label", {-6.0f, 0.0f}, {size.x - 26.0f, size.y},
                                      FontSize, L::Title, engine::TextAnchor::MiddleLeft));
    L::Label(box.GetGameObject(), "Arrow", {size.x * 0.5f - 14.0f, 0.0f}, {20.0f, size.y}, FontSize, L::Dim)
        .SetText("v");
    dropdown.SetItemHeight(34.0f);
    dropdown.AddOptions(options);
    return dropdown;
}

engine::ui::Button& PanelLayout::Button(engine::GameObject& parent, const std::string& name,
                                        engine::Vector2 position, engine::Vector2 size, engine::Color color,
                                        const std::string& key) {
    return L::Button(parent, name, position, size, color, MapEditorTexts::Table, key, FontSize);
}

engine::ui::Toggle& PanelLayout::Toggle(engine::GameObject& parent, const std::string& name,
                                        engine::Vector2 position, float width, const std::string& key) {
    return L::CheckBox(parent, name, position, width, MapEditorTexts::Table, key, FontSize, Accent);
}

// The returned object is the parent of both the backing and the title. Controls added to it come
// after the backing in child order, so they draw over it. The backing takes raycasts, so a click
// on an empty part of the panel stops there.
engine::GameObject& PanelLayout::TitledPanel(engine::GameObject& parent, const std::string& name,
                                             engine::Vector2 position, engine::Vector2 size,
                                             const std::string& titleKey) {
    engine::GameObject& object = L::Node(parent, name, position, size);
    L::Framed(object, "ImagePanel", {0.0f, 0.0f}, size, Panel).SetRaycastTarget(true);
    L::Caption(object, "TextTitle", {0.0f, size.y * 0.5f - 30.0f}, {size.x - 30.0f, 44.0f}, 30,
               MapEditorTexts::Table, titleKey, L::Title);
    return object;
}

engine::GameObject& PanelLayout::Row(engine::GameObject& panel, const std::string& name, float y, float width,
                                     const std::string& labelKey) {
    engine::GameObject& row = L::Node(panel, name, {0.0f, y}, {width, 44.0f});
    // The caption runs from 5 to 185 units inside the row's left edge: in a row 500 wide it is
    // centred at -155 and spans -245 to -65.
    Label(row, "TextLabel", {-width * 0.5f + 95.0f, 0.0f}, {180.0f, 44.0f}, labelKey);
    return row;
}

engine::ui::ScrollRect& PanelLayout::ScrollGrid(engine::GameObject& parent, const std::string& name,
                                                engine::Vector2 position, engine::Vector2 size, int columns,
                                                engine::Vector2 cell) {
    engine::GameObject& view = L::Node(parent, name, position, size);
    auto& back = view.AddComponent<engine::ui::Image>();
    back.SetColor({0.03f, 0.05f, 0.09f, 0.7f});
    // Clips the cells that are scrolled outside the view.
    view.AddComponent<engine::ui::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ui::ScrollRect>();
    engine::GameObject& content = engine::GameObject::CreateUI("Content", &view);
    engine::RectTransform* rect = content.GetRectTransform();
    // Anchored along the view's top edge with a top pivot and no extra width: the content is as
    // wide as the view and grows downwards, so the first row stays at the top when cells are
    // added.
    rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    auto& grid = content.AddComponent<engine::ui::GridLayoutGroup>();
    grid.SetCellSize(cell);
    grid.SetSpacing({8.0f, 8.0f});
    grid.SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(columns);
    grid.SetChildAlignment(engine::TextAnchor::UpperCenter);
    // The height comes from the grid's rows; without the fitter it would stay 0 and there would be
    // nothing to scroll. Ten cells 150 high in four columns make three rows, 3 * 150 + 2 * 8 = 466
    // before any padding.
    content.AddComponent<engine::ui::ContentSizeFitter>().SetVerticalFit(
        engine::ui::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(rect);
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    return scroll;
}

// The backdrop is made before the group so that it lies behind it. `close` is written without a
// check, so the caller must pass a valid address.
engine::GameObject& PanelLayout::PopupFrame(engine::GameObject& root, engine::Vector2 size,
                                            const std::string& titleKey, engine::ui::Button** close) {
    PopupLayout::Stretch(root);
    PopupLayout::Backdrop(root);
    engine::GameObject& group = PopupLayout::PopupGroup(root, size);
    // Keeps 80 units free on each side of the title: a popup 1140 wide gets a title 980 wide.
    L::Caption(group, "TextTitle", {0.0f, size.y * 0.5f - 40.0f}, {size.x - 160.0f, 56.0f}, 34,
               MapEditorTexts::Table, titleKey, L::Title);
    *close = &PopupLayout::CloseButton(group, size);
    return group;
}

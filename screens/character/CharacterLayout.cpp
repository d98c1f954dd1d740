#include "screens/character/CharacterLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "screens/widgets/ScreenLayout.h"
#include "ui/popups/PopupLayout.h"

engine::ui::ScrollRect& CharacterLayout::ScrollGrid(engine::GameObject& parent, const std::string& name,
                                                    engine::Vector2 position, engine::Vector2 size,
                                                    int columns, engine::Vector2 cell) {
    engine::GameObject& view = ScreenLayout::Node(parent, name, position, size);
    auto& back = view.AddComponent<engine::ui::Image>();
    back.SetColor({0.03f, 0.05f, 0.09f, 0.6f});
    view.AddComponent<engine::ui::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ui::ScrollRect>();
    engine::GameObject& content = engine::GameObject::CreateUI("Content", &view);
    engine::RectTransform* rect = content.GetRectTransform();
    rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    auto& grid = content.AddComponent<engine::ui::GridLayoutGroup>();
    grid.SetCellSize(cell);
    grid.SetSpacing({14.0f, 14.0f});
    grid.SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(columns);
    grid.SetChildAlignment(engine::TextAnchor::UpperCenter);
    content.AddComponent<engine::ui::ContentSizeFitter>().SetVerticalFit(
        engine::ui::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(rect);
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    return scroll;
}

engine::GameObject& CharacterLayout::PopupFrame(engine::GameObject& root, engine::Vector2 size,
                                                const std::string& titleKey) {
    PopupLayout::Stretch(root);
    PopupLayout::Backdrop(root);
    engine::GameObject& group = PopupLayout::PopupGroup(root, size);
    if (!titleKey.empty())
        ScreenLayout::Caption(group, "TextTitle", {0.0f, size.y * 0.5f - 50.0f}, {size.x - 200.0f, 70.0f}, 46,
                              "UI", titleKey, ScreenLayout::Title);
    return group;
}

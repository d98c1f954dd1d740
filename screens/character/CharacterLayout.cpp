#include "screens/character/CharacterLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/widgets/ScreenLayout.h"
#include "ui/popups/PopupLayout.h"

engine::ui::ScrollRect& CharacterLayout::ScrollGrid(engine::GameObject& parent, const std::string& name,
                                                    engine::Vector2 position, engine::Vector2 size,
                                                    int columns, engine::Vector2 cell) {
    return PopupLayout::ScrollGrid(parent, name, position, size, columns, cell, {14.0f, 14.0f});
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

/*
 * Assembles the recurring parts of the character screens from the general popup and screen layout
 * helpers. The functions keep no state: each adds objects under the parent it is given and returns
 * references or pointers into that tree, which the caller stores in its component. PopupFrame
 * makes the outer shell, and the list and the reward row go into a group such as the one it
 * returns.
 */
#include "screens/character/CharacterLayout.h"

#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/cells/ElementMissionAward2.h"
#include "widgets/screen/ScreenLayout.h"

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
    // A size of 1000 x 800 puts the title at y 350, 50 below the top edge, and makes it 800 wide.
    // With an empty key the panel gets no TextTitle at all.
    if (!titleKey.empty())
        ScreenLayout::Caption(group, "TextTitle", {0.0f, size.y * 0.5f - 50.0f}, {size.x - 200.0f, 70.0f}, 46,
                              "UI", titleKey, ScreenLayout::Title);
    return group;
}

CharacterLayout::RowList CharacterLayout::CharacterList(engine::GameObject& group,
                                                        const std::string& titleKey) {
    using L = ScreenLayout;
    L::Caption(group, "TextTitle", {0.0f, 420.0f}, {900.0f, 64.0f}, 44, "UI", titleKey, L::Title);
    engine::GameObject& count = L::Node(group, "CountPanel", {0.0f, 360.0f}, {900.0f, 46.0f});
    // Both pointers are borrowed: the objects belong to the group's tree and the pointers must not
    // be used after it is gone.
    RowList parts;
    parts.countLine = &L::Label(count, "TextWorkState", {0.0f, 0.0f}, {900.0f, 46.0f}, 30, L::Dim);
    // A single column of 1000 wide rows leaves 60 spare in the 1060 wide list. The list reaches
    // from y 330 down to -450, which keeps it under the count line at 360.
    parts.list = &ScrollGrid(group, "ScrollList", {0.0f, -60.0f}, {1060.0f, 780.0f}, 1, {1000.0f, 150.0f});
    return parts;
}

std::vector<engine::ObjRef<ElementMissionAward2>> CharacterLayout::RewardRow(engine::GameObject& group,
                                                                             int count,
                                                                             engine::Vector2 first) {
    std::vector<engine::ObjRef<ElementMissionAward2>> cells;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* cell =
            engine::Templates::Instantiate(BundleName(eBundle::ElementUI), "ElementMissionAward2", &group);
        // A cell that could not be instantiated is skipped, so the result can be shorter than
        // count and positions can shift: if the second of three fails, cells[1] is "RewardItem2",
        // still at its own place 240 from the first.
        if (cell == nullptr)
            continue;
        cell->SetName("RewardItem" + std::to_string(i));
        cell->GetRectTransform()->SetAnchoredPosition({first.x + 120.0f * static_cast<float>(i), first.y});
        cell->GetTransform().SetLocalScale({0.75f, 0.75f, 1.0f});
        // Cells start hidden, so the caller has to activate those it fills.
        cell->SetActive(false);
        cells.emplace_back(cell->GetComponent<ElementMissionAward2>());
    }
    return cells;
}

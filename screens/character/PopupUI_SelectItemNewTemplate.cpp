/*
 * Registers a builder that fills a given root object with the whole node tree of the item
 * selection popup. The lambda makes the framed group first, adds the popup component to the root,
 * then builds the character panel, the candidate grid and the bottom buttons, storing each control
 * the popup needs in a public field as it goes. No handler is bound and no item data is read here.
 * The layout is fixed numbers, so areas that belong together have to be moved together.
 */
#include <string>

#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/character/CharacterLayout.h"
#include "screens/character/PopupUI_SelectItemNew.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/screen/ScreenLayout.h"
#include "widgets/templates/CellTemplates.h"

void PopupUI_SelectItemNew::RegisterTemplate() {
    // The lambda captures nothing, so it doesn't depend on this call's locals; all it builds hangs
    // from the root passed in.
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_SelectItemNew", [](engine::GameObject& root) {
            using L = ScreenLayout;
            const engine::Vector2 size{1700.0f, 960.0f};
            engine::GameObject& group = CharacterLayout::PopupFrame(root, size, "");
            auto& popup = root.AddComponent<PopupUI_SelectItemNew>();
            popup.TextTitle = &L::Label(group, "TextTitle", {0.0f, 430.0f}, {1000.0f, 70.0f}, 46, L::Title);

            // The character with the choice.
            engine::GameObject& panel = L::Node(group, "CharacterPanel", {-560.0f, 20.0f}, {520.0f, 800.0f});
            L::Framed(panel, "ImageBack", {0.0f, 0.0f}, {520.0f, 800.0f}, L::Panel);
            // Shares its position with the head image but is 170 wide against 160, which leaves a
            // rim of 5 on each side.
            L::Box(panel, "ImageHeadBack", {0.0f, 290.0f}, {170.0f, 170.0f}, L::Ink);
            popup.ImageCharacterHead = &L::Box(panel, "ImageCharacterHead", {0.0f, 290.0f}, {160.0f, 160.0f},
                                               {0.3f, 0.34f, 0.42f, 1.0f});
            // The four attribute rows step down by 65, from 150 to -45, which ends them above the
            // item frame and its texts.
            popup.ElementAttribute_Strength =
                &ElementAttribute::Build(panel, "ElementAttribute_Strength", {0.0f, 150.0f});
            popup.ElementAttribute_Agile =
                &ElementAttribute::Build(panel, "ElementAttribute_Agile", {0.0f, 85.0f});
            popup.ElementAttribute_Collect =
                &ElementAttribute::Build(panel, "ElementAttribute_Collect", {0.0f, 20.0f});
            popup.ElementAttribute_Spirituality =
                &ElementAttribute::Build(panel, "ElementAttribute_Spirituality", {0.0f, -45.0f});
            popup.ElementItemFrame6Select =
                &CellTemplates::ItemFrame6(panel, "ElementItemFrame6Select", {-160.0f, -200.0f}, 140.0f);
            popup.TextItemName = &L::Label(panel, "TextItemName", {90.0f, -160.0f}, {320.0f, 50.0f}, 30,
                                           L::Title, engine::TextAnchor::MiddleLeft);
            // Anchored to the upper left so that a longer effect text grows downward, away from
            // the item name above it.
            popup.TextItemEffect = &L::Label(panel, "TextItemEffect", {90.0f, -250.0f}, {320.0f, 120.0f}, 24,
                                             L::Body, engine::TextAnchor::UpperLeft);

            // The candidates.
            popup.ScrollList = &CharacterLayout::ScrollGrid(group, "ScrollList", {280.0f, 40.0f},
                                                            {1060.0f, 700.0f}, 6, {150.0f, 190.0f});
            popup.ButtonSort = &L::Button(group, "ButtonSort", {-100.0f, -390.0f}, {240.0f, 80.0f}, L::Step,
                                          "UI", "Sort", 30);
            popup.ButtonSetDefProps = &L::Button(group, "ButtonSetDefProps", {180.0f, -390.0f},
                                                 {280.0f, 80.0f}, L::Step, "UI", "SetDefProps", 30);
            popup.ButtonCancel = &L::Button(group, "ButtonCancel", {470.0f, -390.0f}, {230.0f, 80.0f},
                                            L::Cancel, "UI", "Cancel", 32);
            popup.ButtonDoSelect = &L::Button(group, "ButtonDoSelect", {710.0f, -390.0f}, {230.0f, 80.0f},
                                              L::Confirm, "UI", "Confirm", 32);
            // Kept as a local because both the caption and the popup need its game object, not the
            // image. It repeats the position and size of ScrollList, so the dimming covers the
            // list and leaves the button row alone; a change to the list's rectangle has to be
            // made here too.
            engine::ui::Image& block =
                L::Box(group, "ObjBlock", {280.0f, 40.0f}, {1060.0f, 700.0f}, {0.0f, 0.0f, 0.0f, 0.45f});
            L::Caption(block.GetGameObject(), "TextBlock", {0.0f, 0.0f}, {900.0f, 60.0f}, 34, "UI",
                       "Error_WorkingLaterEquipage", L::Body);
            popup.ObjBlock = &block.GetGameObject();
        });
}

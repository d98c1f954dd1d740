/*
 * Registers the builder for the picker's widget tree under the PopupUI bundle. The builder adds
 * the component to the root, creates the widgets and stores their addresses in the component's
 * fields, which the popup's own methods later read. The row list comes from a shared layout helper
 * that returns the count line and the scroll view together.
 */
#include <string>

#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/character/CharacterLayout.h"
#include "screens/character/PopupUI_CharacterChoose.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/screen/ScreenLayout.h"

void PopupUI_CharacterChoose::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_CharacterChoose", [](engine::GameObject& root) {
            using L = ScreenLayout;
            PopupLayout::Stretch(root);
            auto& popup = root.AddComponent<PopupUI_CharacterChoose>();
            // A tap beside the panel closes the picker.
            popup.ButtonBlock =
                &L::Button(root, "ButtonBlock", {0.0f, 0.0f}, {1920.0f, 1080.0f}, PopupLayout::Dim, "", "");
            // The panel is smaller than the 1920 by 1080 block button by 760 in width and 120 in
            // height; that margin is what a tap beside the panel hits.
            const engine::Vector2 size{1160.0f, 960.0f};
            engine::GameObject& group = PopupLayout::PopupGroup(root, size);
            const CharacterLayout::RowList list =
                CharacterLayout::CharacterList(group, "CharacterChoose_Title");
            popup.TextWorkState = list.countLine;
            popup.ScrollList = list.list;
            // Created under the root rather than in a row, the same parent SetupWorkState gives it
            // back to. The alpha of 0.3 lets the row's content show through.
            engine::ui::Image& mark =
                L::Box(root, "ImageChoose", {0.0f, 0.0f}, {1010.0f, 158.0f}, {1.0f, 0.86f, 0.3f, 0.3f});
            popup.ImageChoose = &mark.GetGameObject();
            popup.ButtonX = &PopupLayout::CloseButton(group, size);
        });
}

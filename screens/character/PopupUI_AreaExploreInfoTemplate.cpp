/*
 * Builds the exploration sheet in code and registers the builder under the popup bundle. The
 * builder puts the popup component on the root, its visible parts inside the frame, and stores
 * references to those parts that PopupUI_AreaExploreInfo fills or binds later. Plain backgrounds
 * and fixed captions are created without being stored.
 */
#include <string>

#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/character/CharacterLayout.h"
#include "screens/character/PopupUI_AreaExploreInfo.h"
#include "ui/buttons/ButtonYux.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/screen/ScreenLayout.h"

void PopupUI_AreaExploreInfo::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_AreaExploreInfo", [](engine::GameObject& root) {
            using L = ScreenLayout;
            const engine::Vector2 size{1300.0f, 820.0f};
            // The frame gets an empty title because TextAreaName below serves as the heading, with
            // the area's name set by Show.
            engine::GameObject& group = CharacterLayout::PopupFrame(root, size, "");
            auto& popup = root.AddComponent<PopupUI_AreaExploreInfo>();
            popup.TextAreaName =
                &L::Label(group, "TextAreaName", {0.0f, 350.0f}, {1000.0f, 70.0f}, 46, L::Title);
            // The back is 20 units larger than the picture in both directions, 520 by 340 against
            // 500 by 320, which leaves a border of 10 on each side.
            L::Box(group, "ImageAreaBack", {-330.0f, 90.0f}, {520.0f, 340.0f}, L::Ink);
            // Alpha 0 keeps the box invisible while it has no sprite; Show sets the colour to
            // white once the sprite is there.
            popup.ImageArea =
                &L::Box(group, "ImageArea", {-330.0f, 90.0f}, {500.0f, 320.0f}, {1.0f, 1.0f, 1.0f, 0.0f});
            L::Caption(group, "TextHuntTitle", {300.0f, 230.0f}, {480.0f, 44.0f}, 30, "UI",
                       "AreaExplore_HuntArea", L::Dim);
            L::Framed(group, "ImageHuntBack", {300.0f, 80.0f}, {250.0f, 250.0f}, L::PanelLight);
            popup.ElementAreaInfo = &L::Box(group, "ElementAreaInfo", {300.0f, 80.0f}, {220.0f, 220.0f},
                                            {1.0f, 1.0f, 1.0f, 0.0f});
            // Unlike the other captions this one is stored, since FillMaterials hides it for an
            // area that needs no materials.
            popup.TextNeedTitle = &L::Caption(group, "TextNeedTitle", {-330.0f, -130.0f}, {500.0f, 44.0f}, 30,
                                              "UI", "AreaExplore_Need", L::Dim);
            engine::GameObject& materials =
                L::Node(group, "MaterialsGroup", {-330.0f, -215.0f}, {520.0f, 110.0f});
            // The row starts empty. FillMaterials clones its cells under this node, and the layout
            // group centres them with a spacing of 10, so no cell needs a position of its own.
            auto& row = materials.AddComponent<engine::ui::HorizontalLayoutGroup>();
            row.SetSpacing(10.0f);
            row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
            popup.MaterialsGroup = materials.GetRectTransform();
            L::Caption(group, "TextTimeTitle", {300.0f, -130.0f}, {480.0f, 44.0f}, 30, "UI",
                       "AreaExplore_Time", L::Dim);
            engine::ui::Text& time =
                L::Label(group, "ElementTime", {300.0f, -185.0f}, {400.0f, 60.0f}, 44, L::Title);
            // The time component sits on the same object as its label and must be given that label
            // before Show sets a time.
            popup.ElementTime = &time.GetGameObject().AddComponent<::ElementTime>();
            popup.ElementTime->TextTime = &time;
            popup.ButtonStartWork = &ButtonStartWork::Build(group, "ButtonStartWork", {300.0f, -320.0f});
            popup.ButtonInfo = &L::StepButton(group, "ButtonInfo", {-560.0f, 350.0f}, {80.0f, 80.0f}, "?");
            popup.ButtonX = &PopupLayout::CloseButton(group, size);
        });
}

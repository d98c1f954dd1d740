/*
 * Registers builders for two mission start popups in the PopupUI bundle. Each builder assembles
 * the node tree in code, adds the popup component to the root and stores the widgets in that
 * component's public fields, through which the popup's own methods reach them. Picture and Fact
 * serve both builders, so the area picture and the first two facts sit at the same place in each.
 * The builders only lay things out and set starting states; mission data is filled in when a popup
 * is shown.
 */
#include <string>

#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/character/CharacterLayout.h"
#include "screens/character/PopupUI_MissionArea.h"
#include "screens/character/PopupUI_MissionArea_Challenge.h"
#include "ui/buttons/ButtonYux.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/cells/ElementMissionAward2.h"
#include "widgets/screen/ScreenLayout.h"

namespace {

using L = ScreenLayout;

// The hunting area's picture on the left with its frame; the facts on the right, a caption over each.
engine::ui::Image& Picture(engine::GameObject& group) {
    // Both boxes share a centre and the back is 20 units larger each way, which leaves a rim of 10
    // units around the picture.
    L::Framed(group, "ImageTitleBack", {-330.0f, 80.0f}, {540.0f, 360.0f}, L::Ink);
    return L::Box(group, "ImageTitlePicture", {-330.0f, 80.0f}, {520.0f, 340.0f},
                  {0.16f, 0.36f, 0.30f, 1.0f});
}

// Builds a caption and, 40 units below it, the value text, and returns only the value since the
// caption's wording is fixed by its key. For "TextPointCount" at y 80 the caption is the node
// "TextPointCountTitle" at y 120.
engine::ui::Text& Fact(engine::GameObject& group, const char* name, const char* key, float y) {
    L::Caption(group, (std::string(name) + "Title").c_str(), {170.0f, y + 40.0f}, {300.0f, 40.0f}, 28, "UI",
               key, L::Dim, engine::TextAnchor::MiddleLeft);
    return L::Label(group, name, {170.0f, y}, {300.0f, 50.0f}, 38, L::Title, engine::TextAnchor::MiddleLeft);
}

}  // namespace

// One call registers both popups, the hunt's and the challenge's.
void PopupUI_MissionArea::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_MissionArea", [](engine::GameObject& root) {
            const engine::Vector2 size{1300.0f, 820.0f};
            engine::GameObject& group = CharacterLayout::PopupFrame(root, size, "");
            auto& popup = root.AddComponent<PopupUI_MissionArea>();
            popup.TextTitle = &L::Label(group, "TextTitle", {0.0f, 350.0f}, {1000.0f, 70.0f}, 46, L::Title);
            popup.ImageTitlePicture = &Picture(group);
            popup.TextAdvantageAttribute =
                &Fact(group, "TextAdvantageAttribute", "MissionArea_Advantage", 200.0f);
            popup.TextPointCount = &Fact(group, "TextPointCount", "MissionArea_PointCount", 80.0f);
            engine::ui::Text& time = Fact(group, "elementTime", "MissionArea_Time", -40.0f);
            // The duration's component sits on the same object as the text it writes to, so the
            // node "elementTime" carries both.
            popup.elementTime = &time.GetGameObject().AddComponent<::ElementTime>();
            popup.elementTime->TextTime = &time;
            popup.ButtonTargetContent = &L::Button(group, "ButtonTargetContent", {-330.0f, -200.0f},
                                                   {380.0f, 90.0f}, L::Step, "UI", "MissionArea_Target", 34);
            popup.ButtonStartWork = &ButtonStartWork::Build(group, "ButtonStartWork", {300.0f, -320.0f});
            popup.ButtonInfo = &L::StepButton(group, "ButtonInfo", {-560.0f, 350.0f}, {80.0f, 80.0f}, "?");
            popup.buttonClose = &PopupLayout::CloseButton(group, size);
        });
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_MissionArea_Challenge",
        [](engine::GameObject& root) {
            // The frame is 40 units taller than the hunt's, so its top edge is 20 higher; the
            // title and info button move from 350 to 370 and keep their distance of 60 to that
            // edge.
            const engine::Vector2 size{1300.0f, 860.0f};
            engine::GameObject& group = CharacterLayout::PopupFrame(root, size, "");
            auto& popup = root.AddComponent<PopupUI_MissionArea_Challenge>();
            popup.ImageTitleBg =
                &L::Box(group, "ImageTitleBg", {0.0f, 370.0f}, {1000.0f, 80.0f}, engine::Color::White());
            popup.ImageTitleBg->SetColor(engine::Color::White());
            popup.TextTitle = &L::Label(group, "TextTitle", {0.0f, 370.0f}, {960.0f, 70.0f}, 44, L::Ink);
            // Between the title and the first fact's caption, over neither.
            popup.TextEventDate =
                &L::Label(group, "TextEventDate", {330.0f, 294.0f}, {560.0f, 70.0f}, 26, L::Body);
            popup.ImageTitlePicture = &Picture(group);
            popup.TextAdvantageAttribute =
                &Fact(group, "TextAdvantageAttribute", "MissionArea_Advantage", 200.0f);
            popup.TextPointCount = &Fact(group, "TextPointCount", "MissionArea_PointCount", 80.0f);
            // The back and the picture hang under one node, so switching MainTarget hides or shows
            // them together.
            engine::GameObject& target = L::Node(group, "MainTarget", {460.0f, 120.0f}, {180.0f, 180.0f});
            L::Framed(target, "ImageMainTargetBack", {0.0f, 0.0f}, {180.0f, 180.0f}, L::PanelLight);
            // Starts fully transparent; the popup turns it white once a sprite has arrived, so no
            // blank square is seen before that.
            popup.ImageMainTarget =
                &L::Box(target, "ImageMainTarget", {0.0f, 0.0f}, {160.0f, 160.0f}, {1.0f, 1.0f, 1.0f, 0.0f});
            popup.MainTarget = &target;
            // The main target named as the third fact, beside its picture (a name may be long).
            popup.TextTargetName = &Fact(group, "TextTargetName", "MissionArea_MainTarget", -40.0f);
            // Adapts the standard fact to long names. Widening it from 300 to 340 while moving its
            // centre from 170 to 190 keeps the left edge at 20, in line with the facts above, and
            // the right edge at 360, just short of the target picture's node, which begins at 370.
            popup.TextTargetName->SetFontSize(30);
            popup.TextTargetName->GetGameObject().GetRectTransform()->SetSizeDelta({340.0f, 50.0f});
            popup.TextTargetName->GetGameObject().GetRectTransform()->SetAnchoredPosition({190.0f, -40.0f});
            // The avatar and character groups occupy the same spot, so no more than one of them
            // may be active at a time.
            engine::GameObject& avatar = L::Node(group, "AvatarGroup", {-560.0f, 240.0f}, {120.0f, 120.0f});
            popup.ImageAvatar = &L::Box(avatar, "ImageAvatar", {0.0f, 0.0f}, {110.0f, 110.0f}, L::PanelLight);
            popup.AvatarGroup = &avatar;
            engine::GameObject& character =
                L::Node(group, "CharacterGroup", {-560.0f, 240.0f}, {120.0f, 120.0f});
            popup.ImageCharacter =
                &L::Box(character, "ImageCharacter", {0.0f, 0.0f}, {110.0f, 110.0f}, L::PanelLight);
            popup.CharacterGroup = &character;
            // Both groups start hidden; an activity task tied to a head or a character switches on
            // the one it needs.
            avatar.SetActive(false);
            character.SetActive(false);
            L::Caption(group, "TextRewardTitle", {-330.0f, -170.0f}, {540.0f, 40.0f}, 28, "UI",
                       "MissionArea_Reward", L::Dim);
            // The number of cells made here limits how many rewards the popup can show.
            popup.RewardItems = CharacterLayout::RewardRow(group, 5, {-570.0f, -270.0f});
            popup.ButtonStartWork = &ButtonStartWork::Build(group, "ButtonStartWork", {300.0f, -320.0f});
            popup.ButtonInfo = &L::StepButton(group, "ButtonInfo", {-560.0f, 370.0f}, {80.0f, 80.0f}, "?");
            popup.buttonClose = &PopupLayout::CloseButton(group, size);
        });
}

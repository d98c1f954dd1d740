/*
 * Builds the assign-character popup in code: a roster page, a character page and a selection
 * marker inside one frame. RegisterTemplate hands a builder function to the template registry
 * under a bundle and a name; when the builder runs on a fresh root, it adds the popup component
 * and stores each piece it makes in one of the component's public fields. Those fields are the
 * link to the popup's own logic, so a piece that is built but not stored cannot be reached through
 * them. No click handler is attached here. Positions and sizes depend on each other across the
 * pages, so moving one piece usually means checking its neighbours.
 */
#include <string>

#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/character/CharacterLayout.h"
#include "screens/character/PopupUI_AssignCharacter.h"
#include "ui/buttons/ButtonYux.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/screen/ScreenLayout.h"
#include "widgets/templates/CellTemplates.h"

namespace {

using L = ScreenLayout;

// Both pages get the same centred 1700 by 940 rectangle, so they lie on top of each other and one
// has to be inactive while the other shows.
engine::GameObject& Page(engine::GameObject& parent, const char* name) {
    engine::GameObject& page = L::Node(parent, name, {0.0f, 0.0f}, {1700.0f, 940.0f});
    return page;
}

// Shorthand for the value labels, which are left-aligned and body-coloured unless told otherwise.
// The position is the centre, so the visible left edge is x minus half the width: TextLv at -190
// with width 180 starts at -280, in line with the stamina title below it.
engine::ui::Text& Text(engine::GameObject& parent, const char* name, engine::Vector2 at, engine::Vector2 size,
                       int font, engine::Color color = L::Body,
                       engine::TextAnchor anchor = engine::TextAnchor::MiddleLeft) {
    return L::Label(parent, name, at, size, font, color, anchor);
}

}  // namespace

// The builder captures nothing and works only from the root it is given, so it does not matter
// when or how often it runs. The bundle and name registered here are the pair the popup has to be
// requested by.
void PopupUI_AssignCharacter::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_AssignCharacter", [](engine::GameObject& root) {
            // Tall enough for the character page's buttons below its values panel.
            const engine::Vector2 size{1760.0f, 1040.0f};
            engine::GameObject& group = CharacterLayout::PopupFrame(root, size, "AssignCharacter_Title");
            // Added before the pages because the steps below write straight into its fields.
            auto& popup = root.AddComponent<PopupUI_AssignCharacter>();

            // The roster page: the free characters and the start.
            engine::GameObject& choose = Page(group, "PopupGroup_Choose");
            popup.PopupGroup_Choose = &choose;
            // The view spans y -300 to 340. The hint above starts at 345 and the buttons below end
            // at -330, so a taller view would run into one of them.
            popup.ScrollAssignCharacter = &CharacterLayout::ScrollGrid(
                choose, "ScrollAssignCharacter", {0.0f, 20.0f}, {1560.0f, 640.0f}, 6, {200.0f, 230.0f});
            // Caption takes a text table and a key, so this line has its words from the start.
            // Label and Text take neither and stay without words until the popup sets them.
            L::Caption(choose, "TextRosterHint", {0.0f, 370.0f}, {1400.0f, 50.0f}, 30, "UI",
                       "AssignCharacter_Hint", L::Dim);
            popup.ButtonX_Choose = &L::Button(choose, "ButtonX_Choose", {-300.0f, -380.0f}, {360.0f, 100.0f},
                                              L::Cancel, "UI", "Cancel");
            popup.ButtonDoSelect = &L::Button(choose, "ButtonDoSelect", {300.0f, -380.0f}, {360.0f, 100.0f},
                                              L::Confirm, "UI", "AssignCharacter_Start");
            // The marker is 10 units wider and higher than the 200 by 230 given to the grid, which
            // leaves a rim of 5 on each side when it is centred on a row. It hangs under the root,
            // not under the roster page, so switching that page off does not switch the marker
            // off.
            engine::ui::Image& marker =
                L::Box(root, "SelectObj", {0.0f, 0.0f}, {210.0f, 240.0f}, {1.0f, 0.86f, 0.3f, 0.35f});
            popup.SelectObj = &marker.GetGameObject();

            // The character page: the figure and its line on the left, the values on the right.
            engine::GameObject& info = Page(group, "PopupGroup_Info");
            popup.PopupGroup_Info = &info;
            engine::GameObject& figure =
                L::Node(info, "ObjectCharacter", {-560.0f, -40.0f}, {520.0f, 760.0f});
            popup.ObjectCharacter = &figure;
            // Alpha 0 keeps the box from showing as a plain white rectangle while it has no
            // picture. ElementFindNewHuntArea starts the same way.
            popup.ImageCharacter =
                &L::Box(figure, "ImageCharacter", {0.0f, -60.0f}, {460.0f, 640.0f}, {1.0f, 1.0f, 1.0f, 0.0f});
            // A child of the figure, so hiding ObjectCharacter hides the bubble and its line too.
            engine::ui::Image& bubble = L::Framed(figure, "DialogueBubble", {0.0f, 330.0f}, {520.0f, 150.0f},
                                                  {0.96f, 0.94f, 0.86f, 1.0f});
            popup.DialogueBubble = &bubble.GetGameObject();
            popup.TextDialogue = &L::Label(bubble.GetGameObject(), "TextDialogue", {0.0f, 0.0f},
                                           {480.0f, 130.0f}, 28, L::Ink, engine::TextAnchor::MiddleCenter);
            // The arrows stand 270 units to either side of the figure's centre: -560 - 270 = -830
            // and -560 + 270 = -290. They are children of the page, not of the figure, so they
            // must be moved along with it by hand.
            popup.ButtonPrev = &L::StepButton(info, "ButtonPrev", {-830.0f, 0.0f}, {70.0f, 140.0f}, "<");
            popup.ButtonNext = &L::StepButton(info, "ButtonNext", {-290.0f, 0.0f}, {70.0f, 140.0f}, ">");

            // With its centre at y -15 and a height of 820 the panel ends at -425. The page's
            // bottom buttons start at -465 + 35 = -430, so only 5 units lie between them.
            engine::GameObject& values =
                L::Node(info, "PopupGroupArea_Info", {330.0f, -15.0f}, {1000.0f, 820.0f});
            L::Framed(values, "ImageValuesBack", {0.0f, 0.0f}, {1000.0f, 820.0f}, L::Panel);
            // The backing is 150 wide and the head 140, which leaves a dark border of 5 around the
            // portrait.
            L::Box(values, "ImageHeadBack", {-400.0f, 330.0f}, {150.0f, 150.0f}, L::Ink);
            popup.ImageCharacterHead = &L::Box(values, "ImageCharacterHead", {-400.0f, 330.0f},
                                               {140.0f, 140.0f}, {0.3f, 0.34f, 0.42f, 1.0f});
            popup.TextLv = &Text(values, "TextLv", {-190.0f, 370.0f}, {180.0f, 50.0f}, 36, L::Title);
            popup.TextName = &Text(values, "TextName", {80.0f, 370.0f}, {380.0f, 50.0f}, 40);
            L::Caption(values, "TextStaminaTitle", {-190.0f, 310.0f}, {180.0f, 44.0f}, 28, "UI",
                       "Attribute_Stamina", L::Dim, engine::TextAnchor::MiddleLeft);
            popup.TextStaminaNow = &Text(values, "TextStaminaNow", {0.0f, 310.0f}, {180.0f, 44.0f}, 30);
            popup.TextStaminaSub = &Text(values, "TextStaminaSub", {170.0f, 310.0f}, {150.0f, 44.0f}, 30,
                                         {1.0f, 0.55f, 0.35f, 1.0f});
            popup.ElementExpBar =
                &ElementExpBar2::Build(values, "ElementExpBar", {-60.0f, 255.0f}, 311.0f, 26.0f);
            popup.TextAddExp = &Text(values, "TextAddExp", {280.0f, 255.0f}, {220.0f, 40.0f}, 28,
                                     {0.55f, 0.95f, 0.6f, 1.0f});
            // Lies exactly over the Strengh line at first. The four lines are 65 apart (150, 85,
            // 20, -45) and the bar is 60 high, so it covers one line at a time. The field holds
            // the transform, which lets the popup move the bar to another line.
            engine::ui::Image& advantage = L::Box(values, "AdvantageGroup", {-230.0f, 150.0f},
                                                  {460.0f, 60.0f}, {1.0f, 0.86f, 0.3f, 0.3f});
            popup.AdvantageGroup = advantage.GetGameObject().GetRectTransform();
            popup.ElementAttribute_Strengh =
                &ElementAttribute::Build(values, "ElementAttribute_Strengh", {-230.0f, 150.0f});
            popup.ElementAttribute_Agile =
                &ElementAttribute::Build(values, "ElementAttribute_Agile", {-230.0f, 85.0f});
            popup.ElementAttribute_Collect =
                &ElementAttribute::Build(values, "ElementAttribute_Collect", {-230.0f, 20.0f});
            popup.ElementAttribute_Spirituality =
                &ElementAttribute::Build(values, "ElementAttribute_Spirituality", {-230.0f, -45.0f});
            L::Caption(values, "TextTimeTitle", {-330.0f, -120.0f}, {260.0f, 44.0f}, 28, "UI",
                       "AssignCharacter_Time", L::Dim, engine::TextAnchor::MiddleLeft);
            engine::ui::Text& time =
                Text(values, "ElementTime", {-110.0f, -120.0f}, {220.0f, 44.0f}, 32, L::Title);
            // The leading :: is needed because the popup has a field of the same name that hides
            // the type inside its methods. The component sits on the label's own object and still
            // has to be told which text it writes to.
            popup.ElementTime = &time.GetGameObject().AddComponent<::ElementTime>();
            popup.ElementTime->TextTime = &time;

            popup.ElementItemFrame6_Equipage =
                &CellTemplates::ItemFrame6(values, "ElementItemFrame6_Equipage", {170.0f, 110.0f}, 130.0f);
            // Shares x 170 with the equipment frame because it belongs to that piece, not to the
            // prop beside it.
            popup.TextEquiapgeTime = &L::Label(values, "TextEquiapgeTime", {170.0f, -15.0f}, {200.0f, 36.0f},
                                               24, {1.0f, 0.7f, 0.4f, 1.0f});
            popup.ElementItemFrame6_Props =
                &CellTemplates::ItemFrame6(values, "ElementItemFrame6_Props", {370.0f, 110.0f}, 130.0f);

            // The skills.
            for (size_t i = 0; i < popup.ToggleSkills.size(); ++i)
                popup.ToggleSkills[i] =
                    &L::Button(values, "ToggleSkill" + std::to_string(i + 1),
                               {-380.0f + 130.0f * static_cast<float>(i), -200.0f}, {120.0f, 56.0f},
                               L::TabOff, "UI", "Skill_Tab" + std::to_string(i + 1), 26);
            // One picture, name and description serve the three skill buttons. Those count from 0
            // in the array but from 1 in names and text keys: ToggleSkills[0] is ToggleSkill1 with
            // Skill_Tab1, at x -380, followed by -250 and -120.
            popup.ImageSkill =
                &L::Box(values, "ImageSkill", {-400.0f, -300.0f}, {110.0f, 110.0f}, L::PanelLight);
            popup.TextSkill_Name =
                &Text(values, "TextSkill_Name", {-90.0f, -265.0f}, {480.0f, 44.0f}, 30, L::Title);
            popup.TextSkill_Info = &L::Label(values, "TextSkill_Info", {-90.0f, -330.0f}, {480.0f, 80.0f}, 24,
                                             L::Body, engine::TextAnchor::UpperLeft);

            // What this kind of work needs or brings.
            engine::GameObject& kinds = L::Node(values, "KindGroups", {330.0f, -280.0f}, {300.0f, 220.0f});
            // Backdrop shared by the four groups that follow. It is their sibling, not their
            // parent, so it has to be shown or hidden separately.
            engine::ui::Image& condition =
                L::Box(kinds, "ConditionBack", {0.0f, 0.0f}, {300.0f, 220.0f}, L::PanelLight);
            popup.ConditionBack = &condition.GetGameObject();
            // The four kind-of-work groups fill the same 300 by 220 spot and are left active here,
            // so the popup must pick the one that fits the work or their texts overlap.
            engine::GameObject& explore = L::Node(kinds, "AreaExploreGroup", {0.0f, 0.0f}, {300.0f, 220.0f});
            L::Caption(explore, "TextAreaNothing", {0.0f, 80.0f}, {280.0f, 40.0f}, 24, "UI",
                       "AssignCharacter_FindHunt", L::Dim);
            popup.ElementFindNewHuntArea = &L::Box(explore, "ElementFindNewHuntArea", {0.0f, -20.0f},
                                                   {140.0f, 140.0f}, {1.0f, 1.0f, 1.0f, 0.0f});
            popup.AreaExploreGroup = &explore;
            engine::GameObject& upgrade =
                L::Node(kinds, "BuildingUpgradeGroup", {0.0f, 0.0f}, {300.0f, 220.0f});
            // Starts with a translated text but is kept in a field as well, so the popup can
            // replace it.
            popup.TextBuildingSubTitle =
                &L::Caption(upgrade, "TextBuildingSubTitle", {0.0f, 0.0f}, {280.0f, 120.0f}, 26, "UI",
                            "BuildingUpgrade_NewFeature", L::Body);
            popup.BuildingUpgradeGroup = &upgrade;
            engine::GameObject& mission = L::Node(kinds, "MissionGroup", {0.0f, 0.0f}, {300.0f, 220.0f});
            popup.TextMissionCondition =
                &L::Label(mission, "TextMissionCondition", {0.0f, 0.0f}, {280.0f, 160.0f}, 26, L::Body);
            popup.MissionGroup = &mission;
            engine::GameObject& festival = L::Node(kinds, "FestivalGroup", {0.0f, 0.0f}, {300.0f, 220.0f});
            popup.TextTextFestivalCondition =
                &L::Label(festival, "TextTextFestivalCondition", {0.0f, 0.0f}, {280.0f, 180.0f}, 24, L::Body);
            popup.FestivalGroup = &festival;

            // Below the values panel, not across its border.
            popup.ButtonX_Info = &L::Button(info, "ButtonX_Info", {-90.0f, -465.0f}, {300.0f, 70.0f},
                                            L::Cancel, "UI", "AssignCharacter_Back", 32);
            // The three buttons sit 340 apart (-90, 250, 590) and are 300 wide, which leaves gaps
            // of 40.
            popup.ButtonReChoose = &L::Button(info, "ButtonReChoose", {250.0f, -465.0f}, {300.0f, 70.0f},
                                              L::Step, "UI", "AssignCharacter_ReChoose", 32);
            popup.ButtonDoSelectInfo =
                &L::Button(info, "ButtonDoSelectInfo", {590.0f, -465.0f}, {300.0f, 70.0f}, L::Confirm, "UI",
                           "AssignCharacter_Start", 32);
            // Switched off once the whole page is built, which leaves the roster as the page that
            // shows first.
            info.SetActive(false);
        });
}

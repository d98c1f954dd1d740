/*
 * Registers the builder for the character popup: a figure on the left, base information in the
 * middle, and a right-hand column that holds either the character list or the skill and level-up
 * tabs. The profile is a wider panel laid over the middle and right areas. The builder writes each
 * widget the popup needs into the component's fields and leaves the popup in its list state, with
 * the values and profile groups inactive. Positions are centres relative to the parent, so a
 * widget's edges lie half its size to each side.
 */
#include <string>

#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/character/CharacterLayout.h"
#include "screens/character/PopupUI_Character.h"
#include "ui/buttons/ButtonYux.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/screen/ScreenLayout.h"
#include "widgets/templates/CellTemplates.h"

namespace {

using L = ScreenLayout;

// Builds one profile line as a fixed title, found by its key, and a value label. The title covers
// x from -370 to -130 and the value from -120 to 380, leaving a gap of 10. Just the value is
// returned, since the title needs no later change.
engine::ui::Text& Line(engine::GameObject& parent, const char* name, float y, const char* titleKey) {
    L::Caption(parent, std::string(name) + "Title", {-250.0f, y}, {240.0f, 44.0f}, 28, "UI", titleKey, L::Dim,
               engine::TextAnchor::MiddleLeft);
    return L::Label(parent, name, {130.0f, y}, {500.0f, 44.0f}, 30, L::Body, engine::TextAnchor::MiddleLeft);
}

}  // namespace

void PopupUI_Character::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_Character", [](engine::GameObject& root) {
            const engine::Vector2 size{1800.0f, 1000.0f};
            engine::GameObject& group = CharacterLayout::PopupFrame(root, size, "Character_Title");
            auto& popup = root.AddComponent<PopupUI_Character>();

            // The full figure on the left, always.
            popup.ImageCharacter = &L::Box(group, "ImageCharacter", {-650.0f, -40.0f}, {420.0f, 600.0f},
                                           {1.0f, 1.0f, 1.0f, 0.0f});
            popup.ButtonPrev = &L::StepButton(group, "ButtonPrev", {-850.0f, 0.0f}, {60.0f, 130.0f}, "<");
            popup.ButtonNext = &L::StepButton(group, "ButtonNext", {-475.0f, 0.0f}, {60.0f, 130.0f}, ">");
            // Sits just under the figure: the figure ends at y -40 - 300 = -340, and the button's
            // top edge is at -380 + 35 = -345.
            popup.ButtonZoomIn =
                &L::StepButton(group, "ButtonZoomIn", {-480.0f, -380.0f}, {70.0f, 70.0f}, "+");

            // The base information: head, level, name, stamina, experience, attributes, equipment.
            // It ends short of the list on its right and of the figure's button on its left.
            engine::GameObject& base = L::Node(group, "BaseInfoGroup", {-90.0f, 60.0f}, {690.0f, 700.0f});
            popup.BaseInfoGroup = &base;
            L::Framed(base, "ImageBack", {0.0f, 0.0f}, {690.0f, 700.0f}, L::Panel);
            L::Box(base, "ImageHeadBack", {-250.0f, 250.0f}, {150.0f, 150.0f}, L::Ink);
            // The head is 10 smaller than its backing at the same centre, which leaves a rim of 5
            // on each side.
            popup.ImageCharacterHead = &L::Box(base, "ImageCharacterHead", {-250.0f, 250.0f},
                                               {140.0f, 140.0f}, {0.3f, 0.34f, 0.42f, 1.0f});
            popup.TextLv = &L::Label(base, "TextLv", {-60.0f, 290.0f}, {180.0f, 50.0f}, 36, L::Title,
                                     engine::TextAnchor::MiddleLeft);
            popup.TextName = &L::Label(base, "TextName", {175.0f, 290.0f}, {280.0f, 50.0f}, 40, L::Body,
                                       engine::TextAnchor::MiddleLeft);
            L::Caption(base, "TextStaminaTitle", {-60.0f, 230.0f}, {180.0f, 44.0f}, 28, "UI",
                       "Attribute_Stamina", L::Dim, engine::TextAnchor::MiddleLeft);
            popup.TextStaminaNow = &L::Label(base, "TextStaminaNow", {130.0f, 230.0f}, {200.0f, 44.0f}, 30,
                                             L::Body, engine::TextAnchor::MiddleLeft);
            // Before :: the compiler looks up types and namespaces and ignores the field of the
            // same name, so this calls the type's Build. The two page builders below rely on the
            // same rule.
            popup.ElementExpBar2 =
                &ElementExpBar2::Build(base, "ElementExpBar2", {70.0f, 170.0f}, 291.0f, 26.0f);
            // The four attribute rows are 65 apart, from 80 down to -115, and share one x so they
            // form a column left of the equipment frame.
            popup.ElementAttribute_Strength =
                &ElementAttribute::Build(base, "ElementAttribute_Strength", {-100.0f, 80.0f});
            popup.ElementAttribute_Agile =
                &ElementAttribute::Build(base, "ElementAttribute_Agile", {-100.0f, 15.0f});
            popup.ElementAttribute_Collect =
                &ElementAttribute::Build(base, "ElementAttribute_Collect", {-100.0f, -50.0f});
            popup.ElementAttribute_Spirituality =
                &ElementAttribute::Build(base, "ElementAttribute_Spirituality", {-100.0f, -115.0f});
            popup.ElementItemFrame6_Equipage =
                &CellTemplates::ItemFrame6(base, "ElementItemFrame6_Equipage", {230.0f, 0.0f}, 140.0f);
            popup.TextEquiapgeTime = &L::Label(base, "TextEquiapgeTime", {230.0f, -130.0f}, {220.0f, 36.0f},
                                               24, {1.0f, 0.7f, 0.4f, 1.0f});
            popup.ButtonCharacterInfo = &L::Button(base, "ButtonCharacterInfo", {0.0f, -280.0f},
                                                   {360.0f, 80.0f}, L::Step, "UI", "Character_Profile", 32);

            // The list page.
            engine::GameObject& list = L::Node(group, "ListGroup", {560.0f, -20.0f}, {600.0f, 860.0f});
            popup.ListGroup = &list;
            // Three cells of 180 need 540 of the 600 width, which leaves 60 for spacing.
            popup.ListView = &CharacterLayout::ScrollGrid(list, "ListView", {0.0f, 0.0f}, {600.0f, 860.0f}, 3,
                                                          {180.0f, 210.0f});

            // The values page: the skill and level-up tabs.
            engine::GameObject& values = L::Node(group, "ValuesGroup", {560.0f, -20.0f}, {800.0f, 860.0f});
            popup.ValuesGroup = &values;
            L::Framed(values, "ImageBack", {0.0f, 0.0f}, {600.0f, 860.0f}, L::Panel);
            // Each tab is 280 wide and centred 144 from the middle, which leaves 8 between them.
            // The level-up tab starts in the "on" colour, so a change of the starting tab has to
            // swap these two colours as well.
            popup.ToggleSkill = &L::Button(values, "ToggleSkill", {-144.0f, 380.0f}, {280.0f, 70.0f},
                                           L::TabOff, "UI", "Character_SkillTab", 30);
            popup.ToggleUpgrade = &L::Button(values, "ToggleUpgrade", {144.0f, 380.0f}, {280.0f, 70.0f},
                                             L::TabOn, "UI", "Character_UpgradeTab", 30);
            engine::GameObject& pages = L::Node(values, "Pages", {0.0f, -20.0f}, {600.0f, 700.0f});
            // The pages are built at their own scale and shrunk here. At 0.74, content up to about
            // 810 by 945 fits into the 600 by 700 area.
            pages.GetTransform().SetLocalScale({0.74f, 0.74f, 1.0f});
            // Both pages are built at the same spot and cover each other unless one of them is
            // switched off.
            popup.PageCharacterSkill = &PageCharacterSkill::Build(pages, "PageCharacterSkill", {0.0f, 0.0f});
            popup.PageCharacterUpgrade =
                &PageCharacterUpgrade::Build(pages, "PageCharacterUpgrade", {0.0f, 0.0f});
            popup.ButtonBackToChoose =
                &L::Button(values, "ButtonBackToChoose", {0.0f, -380.0f}, {360.0f, 80.0f}, L::Cancel, "UI",
                           "Character_BackToList", 32);
            // Switched off after its children are built, because the popup starts on the list
            // page.
            values.SetActive(false);

            // The profile page.
            engine::GameObject& profile = L::Node(group, "ProfileGroup", {250.0f, -40.0f}, {1200.0f, 800.0f});
            popup.ProfileGroup = &profile;
            L::Framed(profile, "ImageBack", {0.0f, 0.0f}, {1200.0f, 800.0f}, L::Panel);
            // The six lines are 60 apart, from y 330 down to 30; at a height of 44 each, 16 stays
            // free between them. A further line would run into the story, whose box begins at -170
            // + 150 = -20.
            popup.TextCharacter_FullName =
                &Line(profile, "TextCharacter_FullName", 330.0f, "Character_FullName");
            popup.TextCharacter_Gender = &Line(profile, "TextCharacter_Gender", 270.0f, "Character_Gender");
            popup.TextCharacter_Age = &Line(profile, "TextCharacter_Age", 210.0f, "Character_Age");
            popup.TextCharacter_Birthday =
                &Line(profile, "TextCharacter_Birthday", 150.0f, "Character_Birthday");
            popup.TextCharacter_Clan = &Line(profile, "TextCharacter_Clan", 90.0f, "Character_Clan");
            popup.TextCharacter_Identity =
                &Line(profile, "TextCharacter_Identity", 30.0f, "Character_Identity");
            // Aligned to the upper left, so a short story begins right below the lines instead of
            // floating in the middle of its box.
            popup.TextCharacterStory =
                &L::Label(profile, "TextCharacterStory", {0.0f, -170.0f}, {1000.0f, 300.0f}, 28, L::Body,
                          engine::TextAnchor::UpperLeft);
            popup.ButtonBackToValue =
                &L::Button(profile, "ButtonBackToValue", {0.0f, -340.0f}, {360.0f, 80.0f}, L::Cancel, "UI",
                           "Character_BackToValues", 32);
            profile.SetActive(false);

            popup.ButtonX = &PopupLayout::CloseButton(group, size);
        });
}

/*
 * Registers a builder that makes the popup's objects in code and stores references to them in the
 * fields of PopupUI_RewardMissionFinish. The popup's methods reach the widgets through those
 * fields, so a widget left unassigned here is out of their reach. Two parts hang under a common
 * group: the character card, and the reward panel with one content group for each kind of result.
 * Small helpers make the pieces that recur, and the experience bar gets a component of its own.
 * The builder only lays things out; texts that depend on the finished work are filled in later.
 */
#include <string>

#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "ui/layout/LocalizedText.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/popups/PopupArt.h"
#include "widgets/popups/PopupUI_RewardMissionFinish.h"
#include "widgets/popups/RewardPopupLayout.h"

namespace {

using L = PopupLayout;

// Gives the part a CanvasGroup because the builder fetches it again with GetComponent for the
// popup's CanvasGroup fields; without it those would stay empty. No position is set, so both parts
// start at the same default place in the group.
engine::GameObject& Part(engine::GameObject& parent, const std::string& name, engine::Vector2 size) {
    engine::GameObject& part = engine::GameObject::CreateUI(name, &parent);
    part.GetRectTransform()->SetSizeDelta(size);
    part.AddComponent<engine::ui::CanvasGroup>();
    return part;
}

// The content groups all take this one place, so they lie over each other and are meant to be
// shown one at a time. Around y = -40 with a height of 260 a group spans -170 to 90, inside the
// reward background, which spans -195 to 135.
engine::GameObject& Content(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& group = engine::GameObject::CreateUI(name, &parent);
    group.GetRectTransform()->SetAnchoredPosition({0.0f, -40.0f});
    group.GetRectTransform()->SetSizeDelta({1200.0f, 260.0f});
    return group;
}

// Builds the track, two fill layers and the figures, and returns the component that holds them.
// The reference points to a component owned by the track object, so it lives as long as that
// object does.
WorkResultExpBar& ExpBar(engine::GameObject& parent, engine::Vector2 position) {
    // The figures stand beyond the bar's end, on the track: no fill runs under them.
    const float width = 410.0f;
    const float figures = 150.0f;
    // The extra 12 leaves a margin of 6 at each end: the track is 410 + 150 + 12 = 572 wide and
    // runs from -286 to 286, while fill and figures together take -280 to 280.
    engine::ui::Image& track = L::Box(parent, "ElementExpBar", position, {width + figures + 12.0f, 44.0f},
                                      {0.06f, 0.08f, 0.12f, 1.0f});
    auto& bar = track.GetGameObject().AddComponent<WorkResultExpBar>();
    // The length of a full bar. It has to stay the same width that places the figures below, or a
    // full fill would run under them or stop short.
    bar.DefaultSizeX = width;
    auto layer = [&](const char* name, engine::Color color) {
        engine::ui::Image& image =
            L::Box(track.GetGameObject(), name, {-(width + figures) / 2.0f, 0.0f}, {0.0f, 32.0f}, color);
        // With the pivot on the left edge, a change of width grows the layer to the right only.
        // The layer starts at x = -280 with width 0, and at the full 410 it ends at x = 130.
        image.GetGameObject().GetRectTransform()->SetPivot({0.0f, 0.5f});
        return image.GetGameObject().GetRectTransform();
    };
    bar.RectTransformBack = layer("ImageBarBack", {0.45f, 0.85f, 0.55f, 0.6f});
    bar.RectTransformFront = layer("ImageBarFront", {0.25f, 0.75f, 0.95f, 1.0f});
    // Centred on 205 and 150 wide, the figures begin at x = 130, just where a full fill ends.
    bar.TextExp = &L::Label(track.GetGameObject(), "TextExp", {width / 2.0f, 0.0f}, {figures, 40.0f}, 28,
                            engine::Color::White());
    return bar;
}

}  // namespace

void PopupUI_RewardMissionFinish::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_RewardMissionFinish",
        [](engine::GameObject& root) {
            L::Stretch(root);
            L::Backdrop(root, {0.0f, 0.0f, 0.0f, 0.72f});
            engine::GameObject& group = engine::GameObject::CreateUI("PopupGroup", &root);
            // The fixed 1920 by 1080 area that the positions of both parts are measured in; the
            // root itself is stretched instead.
            group.GetRectTransform()->SetSizeDelta({1920.0f, 1080.0f});
            auto& popup = root.AddComponent<PopupUI_RewardMissionFinish>();

            // The character part: head, level, name, stamina, experience.
            engine::GameObject& character = Part(group, "RectTransformCharacterGroup", {1300.0f, 360.0f});
            engine::ui::Image& card =
                L::Box(character, "ImageCard", {0.0f, 0.0f}, {1300.0f, 340.0f}, L::Panel);
            card.SetRaycastTarget(false);
            PopupArt::Apply(card, "ResultCard");
            // The frame shares its centre with the head picture and is 16 larger, which leaves a
            // gold border of 8 on each side. It is created first so that the head lies over it.
            L::Box(character, "ImageHeadFrame", {-430.0f, 0.0f}, {260.0f, 260.0f}, RewardPopupLayout::Gold);
            popup.ImageCharacterHead = &L::Box(character, "ImageCharacterHead", {-430.0f, 0.0f},
                                               {244.0f, 244.0f}, {0.25f, 0.28f, 0.36f, 1.0f});
            popup.TextLevel = &L::Label(character, "TextLevel", {-110.0f, 100.0f}, {200.0f, 60.0f}, 44,
                                        engine::Color::White(), engine::TextAnchor::MiddleLeft);
            popup.TextName = &L::Label(character, "TextName", {160.0f, 100.0f}, {360.0f, 60.0f}, 44,
                                       RewardPopupLayout::Gold, engine::TextAnchor::MiddleLeft);
            // This caption never changes with the character, so it is bound to a translation key
            // and needs no field in the popup; the value beside it has one.
            LocalizedText::Attach(L::Label(character, "TextStaminaTitle", {-110.0f, 30.0f}, {200.0f, 50.0f},
                                           32, L::BodyColor, engine::TextAnchor::MiddleLeft),
                                  "UI", "Attribute_Stamina");
            popup.TextStamina = &L::Label(character, "TextStamina", {60.0f, 30.0f}, {200.0f, 50.0f}, 32,
                                          L::BodyColor, engine::TextAnchor::MiddleLeft);
            popup.ElementExpBar = &ExpBar(character, {90.0f, -50.0f});
            popup.TextAddExp = &L::Label(character, "TextAddExp", {90.0f, -110.0f}, {560.0f, 50.0f}, 34,
                                         {0.55f, 0.95f, 0.60f, 1.0f});
            popup.TextLevelUp = &L::Label(character, "TextLevelUp", {470.0f, 40.0f}, {300.0f, 90.0f}, 56,
                                          PopupUI_RewardMissionFinish::LevelUpColor);
            LocalizedText::Attach(*popup.TextLevelUp, "UI", "LevelUpText");
            popup.RectTransformCharacterGroup = character.GetRectTransform();
            popup.CanvasGroupCharacterGroup = character.GetComponent<engine::ui::CanvasGroup>();

            // The reward part: a title ribbon over the content of the kind of result.
            engine::GameObject& reward = Part(group, "RectTransformRewardGroup", {1300.0f, 400.0f});
            L::Box(reward, "ImageRewardBg", {0.0f, -30.0f}, {1300.0f, 330.0f}, L::Panel)
                .SetRaycastTarget(false);
            popup.TextRewardTitle =
                &RewardPopupLayout::Ribbon(reward, {0.0f, 140.0f}, 760.0f, "TextRewardTitle");
            popup.RectTransformRewardGroup = reward.GetRectTransform();
            popup.CanvasGroupRewardGroup = reward.GetComponent<engine::ui::CanvasGroup>();

            // From here on come the four content groups. None is switched off by the builder, so
            // the choice of the visible one is left to the popup's Show methods.
            engine::GameObject& area = Content(reward, "ObjAreaGroup");
            RewardPopupLayout::Rays(area, {0.0f, 0.0f}, 300.0f);
            popup.ImageHuntArea = &L::Box(area, "ElementFindNewHuntArea", {0.0f, 0.0f}, {200.0f, 200.0f},
                                          {0.35f, 0.55f, 0.35f, 1.0f});
            popup.ObjAreaGroup = &area;

            engine::GameObject& building = Content(reward, "ObjBuildingGroup");
            popup.BuildingGroupBg = &L::Box(building, "BuildingGroupBg", {0.0f, -30.0f}, {1100.0f, 190.0f},
                                            {0.18f, 0.22f, 0.32f, 1.0f});
            popup.TextBuildingSubTitle = &L::Label(building, "TextBuildingSubTitle", {0.0f, 95.0f},
                                                   {1100.0f, 50.0f}, 34, RewardPopupLayout::Gold);
            engine::GameObject& content = engine::GameObject::CreateUI("ElementUpgradeContent", &building);
            content.GetRectTransform()->SetAnchoredPosition({0.0f, -30.0f});
            content.GetRectTransform()->SetSizeDelta({1100.0f, 190.0f});
            auto& upgrade = content.AddComponent<WorkResultUpgradeContent>();
            // Text, festival picture and product pictures share the same area of the building
            // content. The pictures start with alpha 0, so an unused one does not cover the text.
            upgrade.TextContent = &L::Label(content, "TextContent", {0.0f, 0.0f}, {1040.0f, 170.0f}, 34);
            upgrade.ImageFestival =
                &L::Box(content, "ImageFestival", {0.0f, 0.0f}, {300.0f, 160.0f}, {1.0f, 1.0f, 1.0f, 0.0f});
            // The loop follows the array's size, so the array alone sets the number of slots.
            // Names count from 1 while the index counts from 0: index 0 is ImageProduct1 at x =
            // -400, index 2 is ImageProduct3 at x = 0. A step of 200 with a width of 150 leaves
            // gaps of 50.
            for (size_t i = 0; i < upgrade.ImageProducts.size(); ++i)
                upgrade.ImageProducts[i] = &L::Box(content, "ImageProduct" + std::to_string(i + 1),
                                                   {-400.0f + 200.0f * static_cast<float>(i), 0.0f},
                                                   {150.0f, 150.0f}, {1.0f, 1.0f, 1.0f, 0.0f});
            popup.ElementUpgradeContent = &upgrade;
            popup.ObjBuildingGroup = &building;

            engine::GameObject& mission = Content(reward, "ObjMissionGroup");
            engine::GameObject& rows =
                engine::GameObject::CreateUI("RectTransformMissionRewardGroup", &mission);
            rows.GetRectTransform()->SetSizeDelta({1200.0f, 220.0f});
            auto& grid = rows.AddComponent<engine::ui::GridLayoutGroup>();
            grid.SetCellSize({150.0f, 190.0f});
            grid.SetSpacing({40.0f, 20.0f});
            // One fixed row, so more items make it wider and never start a second line. Six cells
            // take 6 * 150 + 5 * 40 = 1100 and fit the 1200 of the row; seven take 1290 and do
            // not, which is the case FitRewardRow handles by scaling.
            grid.SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedRowCount);
            grid.SetConstraintCount(1);
            grid.SetChildAlignment(engine::TextAnchor::MiddleCenter);
            // The row is left without cells, and ElementMissionAward3s stays empty until a result
            // with reward items is shown.
            popup.RectTransformMissionRewardGroup = rows.GetRectTransform();
            popup.ObjMissionGroup = &mission;

            engine::GameObject& festival = Content(reward, "ObjFestivalGroup");
            popup.TextFestivalEffect =
                &L::Label(festival, "TextFestivalEffect", {0.0f, 30.0f}, {1000.0f, 120.0f}, 36);
            popup.TextFestivalEffectTime = &L::Label(festival, "TextFestivalEffectTime", {0.0f, -80.0f},
                                                     {1000.0f, 60.0f}, 34, RewardPopupLayout::Gold);
            popup.ObjFestivalGroup = &festival;

            // Created last and directly under the root, after the group, so that it lies over both
            // parts and takes the taps. EscapeDo passes this same object to ClickBlock.
            popup.ObjBlock = &RewardPopupLayout::Block(root);
        });
}

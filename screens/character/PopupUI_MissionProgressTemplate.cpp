/*
 * Registers a builder that assembles the popup's widgets in code and hands each one to the
 * PopupUI_MissionProgress component on the root. Awake binds only buttons whose fields are set by
 * then, so a control added here also needs its field assigned in the builder. Positions and sizes
 * are fixed numbers laid out for the 1300 by 900 frame.
 */
#include <string>

#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/character/CharacterLayout.h"
#include "screens/character/PopupUI_MissionProgress.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/screen/ScreenLayout.h"

void PopupUI_MissionProgress::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_MissionProgress", [](engine::GameObject& root) {
            using L = ScreenLayout;
            const engine::Vector2 size{1300.0f, 900.0f};
            engine::GameObject& group = CharacterLayout::PopupFrame(root, size, "");
            auto& popup = root.AddComponent<PopupUI_MissionProgress>();
            // The label is created without a caption, since Load writes the work's target name
            // into it for each character.
            popup.TextTitle = &L::Label(group, "TextTitle", {0.0f, 390.0f}, {1000.0f, 64.0f}, 44, L::Title);
            popup.WorkMap = &GroupWorkMap::Build(group, "GroupWorkMap", {0.0f, 80.0f});
            popup.TextWorkInfo =
                &L::Label(group, "TextWorkInfo", {0.0f, -220.0f}, {1100.0f, 60.0f}, 32, L::Body);
            engine::ui::Button& play = L::Button(group, "ButtonPlay", {-220.0f, -350.0f}, {380.0f, 100.0f},
                                                 L::Music, "UI", "MissionProgress_Play");
            // The group sits on the play button's own object, so the alpha from ButtonEnabled dims
            // the whole button and not just its caption.
            popup.PlayGroup = &play.GetGameObject().AddComponent<engine::ui::CanvasGroup>();
            popup.ButtonPlay = &play;
            // Finish has the same position and size as Play. ButtonEnabled decides which is
            // visible, so ProgressControls must not show both at once.
            popup.ButtonFinish = &L::Button(group, "ButtonFinish", {-220.0f, -350.0f}, {380.0f, 100.0f},
                                            L::Confirm, "UI", "MissionProgress_Finish");
            // The outcome stamp, on a dark plate of its own over the light fog of the map.
            engine::GameObject& stamp = L::Node(group, "GroupCompletedInfo", {0.0f, 80.0f}, {720.0f, 140.0f});
            // The plate fills the whole stamp, while the caption is 20 smaller each way, 700 by
            // 120 against 720 by 140, which leaves a margin around the text.
            L::Framed(stamp, "ImagePlate", {0.0f, 0.0f}, {720.0f, 140.0f}, {0.08f, 0.10f, 0.16f, 0.9f});
            engine::ui::Text& done = L::Caption(stamp, "TextCompleted", {0.0f, 0.0f}, {700.0f, 120.0f}, 80,
                                                "UI", "MissionProgress_Completed", L::Title);
            popup.GroupCompletedInfo = &stamp;
            // Fading the stamp's root takes the plate and the caption together. ShowCompleted
            // drives this alpha along with the scale of the same object.
            popup.CompletedFade = &stamp.AddComponent<engine::ui::CanvasGroup>();
            popup.TextCompleted = &done;
            popup.buttonTargetContent = &L::Button(group, "buttonTargetContent", {-500.0f, 390.0f},
                                                   {220.0f, 70.0f}, L::Step, "UI", "MissionArea_Target", 28);
            popup.buttonAcquiredItems =
                &L::Button(group, "buttonAcquiredItems", {500.0f, 390.0f}, {220.0f, 70.0f}, L::Shop, "UI",
                           "MissionProgress_Acquired", 28);
            popup.buttonGiveUp = &L::Button(group, "buttonGiveUp", {560.0f, -220.0f}, {140.0f, 60.0f},
                                            L::Cancel, "UI", "MissionProgress_GiveUp", 26);
            popup.buttonGiveUp->GetGameObject().SetActive(false);
            popup.buttonEquipmentEffect =
                &L::Button(group, "buttonEquipmentEffect", {-545.0f, -350.0f}, {180.0f, 100.0f}, L::Step,
                           "UI", "MissionProgress_Effects", 30);
            // The panel builds its own challenge and fast-pass buttons, and Awake reaches them
            // through this field.
            popup.GroupChallengeEvent =
                &GroupChallengeEvent::Build(group, "GroupChallengeEvent", {0.0f, -20.0f});
            // Close mirrors Play and Finish across the middle: the centres are 440 apart and each
            // button is 380 wide, which leaves a gap of 60.
            popup.ButtonX = &L::Button(group, "ButtonX", {220.0f, -350.0f}, {380.0f, 100.0f}, L::Cancel, "UI",
                                       "AssignCharacter_Back");
        });
}

// The layout of the dialogue popup.
#include <string>

#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "story/StoryLayout.h"
#include "story/dialogue/PopupUI_Dialogue.h"
#include "ui/layout/LocalizedText.h"
#include "ui/popups/PopupLayout.h"

namespace {

// The three speech boxes use this position and size. The narration panel shares the position but
// is 260 high instead of 300, so moving this constant moves all four together.
constexpr engine::Vector2 BoxPosition{0.0f, -352.0f};
constexpr engine::Vector2 BoxSize{1560.0f, 300.0f};
constexpr float PortraitY = -40.0f;

}  // namespace

// Registers a builder under the popup bundle and the popup's name. The builder makes the object
// tree and stores each piece in the component's fields, so the component needs no lookup by name
// for them. Sound, script rows and click handlers are not touched here. The pieces are made in the
// order backgrounds, picture, portraits, effects, boxes, banner, choices, skip button.
void PopupUI_Dialogue::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_Dialogue", [](engine::GameObject& root) {
            PopupLayout::Stretch(root);
            // Takes every tap behind the story.
            PopupLayout::Backdrop(root, {0.0f, 0.0f, 0.0f, 0.0f});
            // The component sits on the root, while the backgrounds, portraits, boxes and buttons
            // hang under this layer. RectTransformRoot therefore covers the story's content as one
            // piece, apart from the root itself.
            engine::GameObject& layer = engine::GameObject::CreateUI("PopupGroup", &root);
            PopupLayout::Stretch(layer);
            auto& popup = root.AddComponent<PopupUI_Dialogue>();
            popup.RectTransformRoot = layer.GetRectTransform();

            engine::GameObject& background = engine::GameObject::CreateUI("RectTransformBg", &layer);
            PopupLayout::Stretch(background);
            popup.RectTransformBg = background.GetRectTransform();
            // The name is made a std::string before it is compared below, because comparing two
            // char pointers would compare addresses instead of text.
            for (const char* name : {"ImageBg1", "ImageBg2"}) {
                engine::GameObject& bg = engine::GameObject::CreateUI(name, &background);
                PopupLayout::Stretch(bg);
                auto& image = bg.AddComponent<engine::ui::Image>();
                image.SetRaycastTarget(false);
                (std::string(name) == "ImageBg1" ? popup.ImageBg1 : popup.ImageBg2) = &image;
            }

            // White with alpha 0, so the picture box is active but invisible until its colour is
            // raised. With the aspect preserved, a picture of another shape fits inside 720 by 540
            // without being distorted.
            engine::ui::Image& show = PopupLayout::Box(layer, "ImageShow", {0.0f, 150.0f}, {720.0f, 540.0f},
                                                       {1.0f, 1.0f, 1.0f, 0.0f});
            show.SetPreserveAspect(true);
            show.SetRaycastTarget(false);
            popup.ImageShow = &show;

            // The last vector follows the side of the slot: -90 on x for L, +90 on x for R and -90
            // on y for M. A slot that is moved to another side needs both vectors changed.
            popup.ElementDialogueCharacter_L = &StoryLayout::PortraitSlot(
                layer, "ElementDialogueCharacter_L", {-540.0f, PortraitY}, {-90.0f, 0.0f});
            popup.ElementDialogueCharacter_R = &StoryLayout::PortraitSlot(layer, "ElementDialogueCharacter_R",
                                                                          {540.0f, PortraitY}, {90.0f, 0.0f});
            popup.ElementDialogueCharacter_M = &StoryLayout::PortraitSlot(layer, "ElementDialogueCharacter_M",
                                                                          {0.0f, PortraitY}, {0.0f, -90.0f});

            engine::GameObject& effects = engine::GameObject::CreateUI("GlobalEffectRoot", &layer);
            PopupLayout::Stretch(effects);
            popup.GlobalEffectRoot = &effects.AddComponent<engine::ui::CanvasGroup>();
            // The zero size does not matter, since the stretch that follows fits the image to the
            // effect root.
            engine::ui::Image& black = PopupLayout::Box(effects, "EffectBlack", {0.0f, 0.0f}, {0.0f, 0.0f},
                                                        {0.0f, 0.0f, 0.0f, 0.82f});
            PopupLayout::Stretch(black.GetGameObject());
            black.SetRaycastTarget(false);
            engine::ui::Image& fog =
                StoryLayout::Panel(effects, "EffectFog", {0.0f, 0.0f}, {1920.0f, 1080.0f}, "StoryFog",
                                   {0.85f, 0.88f, 0.92f, 0.45f});
            // The position in this list identifies the effect: 0 is the black cover and 1 the fog.
            // Append new effects at the end to keep these indices.
            popup.GlobalEffectList = {&black.GetGameObject(), &fog.GetGameObject()};
            // Only the shared root is switched off here. The active flags of the two effects are
            // not set by this builder, so they are independent of the root's.
            effects.SetActive(false);

            // The three boxes lie exactly on top of each other and differ only in their slot
            // letter, so two active at once would overlap.
            popup.ElementDialogueL =
                &StoryLayout::SpeechBox(layer, "ElementDialogueL", BoxPosition, BoxSize, "L");
            popup.ElementDialogueR =
                &StoryLayout::SpeechBox(layer, "ElementDialogueR", BoxPosition, BoxSize, "R");
            popup.ElementDialogueM =
                &StoryLayout::SpeechBox(layer, "ElementDialogueM", BoxPosition, BoxSize, "M");

            engine::ui::Image& narration =
                StoryLayout::Panel(layer, "NarrationGroup", BoxPosition, {1560.0f, 260.0f}, "StoryNarration",
                                   {0.06f, 0.07f, 0.10f, 0.86f});
            popup.NarrationGroup = &narration.GetGameObject();
            // One box speaks at a time: a line shows its own.
            for (ElementDialogue* box :
                 {popup.ElementDialogueL.Get(), popup.ElementDialogueR.Get(), popup.ElementDialogueM.Get()})
                box->GetGameObject().SetActive(false);
            narration.GetGameObject().SetActive(false);
            engine::ui::Text& narrationText =
                PopupLayout::Label(narration.GetGameObject(), "TextNarration", {0.0f, 0.0f},
                                   {1400.0f, 200.0f}, 42, {0.94f, 0.92f, 0.86f, 1.0f});
            narrationText.SetRichText(true);
            popup.TextNarration = &narrationText;

            // The banner starts with height 0. The mask added below clips the 140 high title to
            // the banner's rectangle, so the title stays unseen until the height grows, even
            // though both objects are active.
            engine::ui::Image& banner =
                StoryLayout::Panel(layer, "RectTransformStart", {0.0f, 300.0f}, {1920.0f, 0.0f},
                                   "StoryTitleBanner", {0.05f, 0.05f, 0.08f, 0.9f});
            banner.GetGameObject().AddComponent<engine::ui::RectMask2D>();
            popup.RectTransformStart = banner.GetGameObject().GetRectTransform();
            engine::ui::Text& title = PopupLayout::Label(banner.GetGameObject(), "TextStart", {0.0f, 0.0f},
                                                         {1800.0f, 140.0f}, 72, StoryLayout::Gold);
            title.SetBold(true);
            popup.TextStart = &title;

            // One height per choice, 120 apart, which leaves a gap of 20 between plates that are
            // 100 high. The loop runs over the size of DialogueChooseDatas, so this array must
            // have at least as many entries.
            const float choiceY[] = {250.0f, 130.0f, 10.0f, -110.0f};
            for (size_t k = 0; k < popup.DialogueChooseDatas.size(); ++k) {
                engine::ui::Image& plate =
                    StoryLayout::Panel(layer, "ButtonChoose" + std::to_string(k + 1), {0.0f, choiceY[k]},
                                       {960.0f, 100.0f}, "StoryChoice", {0.20f, 0.26f, 0.38f, 0.95f});
                // The plate is the button's graphic and has to receive the pointer for the button
                // to be pressed.
                plate.SetRaycastTarget(true);
                auto& button = plate.GetGameObject().AddComponent<engine::ui::Button>();
                button.SetTargetGraphic(&plate);
                engine::ui::Text& label =
                    PopupLayout::Label(plate.GetGameObject(), "TextChoose", {0.0f, 0.0f}, {880.0f, 90.0f}, 40,
                                       engine::Color::White());
                popup.DialogueChooseDatas[k].ButtonChoose = &button;
                popup.DialogueChooseDatas[k].TextChoose = &label;
                // Choices start hidden, so a script row without a selection shows none of them.
                plate.GetGameObject().SetActive(false);
            }

            popup.ButtonSkip =
                &PopupLayout::CaptionButton(layer, "ButtonSkip", {810.0f, 470.0f}, {240.0f, 84.0f},
                                            {0.10f, 0.12f, 0.18f, 0.8f}, "UI", "Skip");
        });
}

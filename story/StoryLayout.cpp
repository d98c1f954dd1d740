/*
 * Builds the object trees behind the story popups and wires the created parts into the fields of
 * their components. Speech boxes use the panel helper for the bubble and the name plate, and each
 * builder returns a reference to the finished component. The order of creation matters, since
 * later siblings are drawn over earlier ones.
 */
#include "story/StoryLayout.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/dialogue/ElementDialogue.h"
#include "story/dialogue/ElementDialogueCharacter.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/popups/PopupArt.h"

engine::ui::Image& StoryLayout::Panel(engine::GameObject& parent, std::string name, engine::Vector2 position,
                                      engine::Vector2 size, const char* art, engine::Color fallback) {
    engine::ui::Image& image = PopupLayout::Box(parent, std::move(name), position, size, fallback);
    // White replaces the fallback colour only when the art exists; otherwise that colour would
    // tint the picture.
    if (PopupArt::Sprite(art)) {
        PopupArt::Apply(image, art);
        image.SetColor(engine::Color::White());
    }
    // Panels are decoration and must not catch taps meant for what lies beneath them.
    image.SetRaycastTarget(false);
    return image;
}

ElementDialogue& StoryLayout::SpeechBox(engine::GameObject& parent, std::string name,
                                        engine::Vector2 position, engine::Vector2 size,
                                        const std::string& side) {
    engine::GameObject& object = engine::GameObject::CreateUI(std::move(name), &parent);
    object.GetRectTransform()->SetAnchoredPosition(position);
    object.GetRectTransform()->SetSizeDelta(size);
    auto& group = object.AddComponent<engine::ui::CanvasGroup>();
    auto& box = object.AddComponent<ElementDialogue>();
    box.CanvasGroupThis = &group;
    box.ImageDialogueBubble = &Panel(object, "ImageDialogueBubble", {0.0f, 0.0f}, size, "StoryBubble", Paper);
    // The plate's centre sits 260 in from the chosen edge. For a box 1000 wide, "L" gives -500 +
    // 260 = -240 and "R" gives 240; any other side gives 0, the middle.
    const float plateX = side == "L" ? -size.x / 2.0f + 260.0f : side == "R" ? size.x / 2.0f - 260.0f : 0.0f;
    // Made after the bubble so that it is drawn over the bubble's top edge: in a box 300 high its
    // centre is at 150 + 10 = 160.
    engine::ui::Image& plate = Panel(object, "ImageNamePlate", {plateX, size.y / 2.0f + 10.0f},
                                     {400.0f, 84.0f}, "StoryNamePlate", Ink);
    engine::ui::Text& nameText =
        PopupLayout::Label(plate.GetGameObject(), "TextName", {0.0f, 0.0f}, {360.0f, 70.0f}, 40, Gold);
    nameText.SetBold(true);
    box.TextName = &nameText;
    // The line lies on the bubble, which covers what is drawn before it (a portrait's lower half).
    engine::ui::Text& line =
        PopupLayout::Label(box.ImageDialogueBubble->GetGameObject(), "TextDialogue", {0.0f, -18.0f},
                           {size.x - 160.0f, size.y - 90.0f}, 42, Ink, engine::TextAnchor::UpperLeft);
    line.SetRichText(true);
    box.TextDialogue = &line;
    return box;
}

ElementDialogueCharacter& StoryLayout::PortraitSlot(engine::GameObject& parent, std::string name,
                                                    engine::Vector2 position, engine::Vector2 outward) {
    engine::GameObject& object = engine::GameObject::CreateUI(std::move(name), &parent);
    object.GetRectTransform()->SetAnchoredPosition(position);
    auto& slot = object.AddComponent<ElementDialogueCharacter>();
    slot.RectTransformThis = object.GetRectTransform();
    // The size comes from the component just added, so it has to exist before the rectangle is
    // sized.
    slot.RectTransformThis->SetSizeDelta(slot.CharacterSize1);
    engine::GameObject& picture = engine::GameObject::CreateUI("ImageCharacter", &object);
    PopupLayout::Stretch(picture);
    auto& image = picture.AddComponent<engine::ui::Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    slot.ImageCharacter = &image;
    // Entering and leaving mirror each other. A slot at x -600 with an outward x of -300 starts at
    // -900, rests at -600 and leaves to -900 again.
    slot.Show_FromPos = {position.x + outward.x, position.y + outward.y};
    slot.ShowToPos = position;
    slot.Hide_FromPos = position;
    slot.Hide_ToPos = {position.x + outward.x, position.y + outward.y};
    // The slot starts inactive, so an empty portrait is not seen before a character is shown.
    object.SetActive(false);
    return slot;
}

/*
 * Builds the two option-event popups and opens the one that fits an event's type.
 * RegisterTemplates hands one builder per popup to the template registry, and each builder fills
 * the fields of its popup component with the objects it makes. Open then starts a coroutine that
 * waits for the popup and passes it the event with the result callback. Both builders share the
 * helpers for option rows, the award panel and the close button, so a change to a helper alters
 * both popups. Panels that depend on the event's progress start inactive.
 */
#include "story/events/ChooseEventPopups.h"

#include <utility>

#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/StoryLayout.h"
#include "story/events/ElementChooseEventRequire.h"
#include "story/events/PopupUI_ChooseEvent_Character.h"
#include "story/events/PopupUI_ChooseEvent_Situation.h"
#include "story/operations/StoryPopups.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/templates/CellTemplates.h"

namespace {

// Waits for the popup, then shows it with the event. The id and the callback are taken by value
// because they must live in the coroutine across the wait, after Open has returned. Popup can be
// any type that has a Show with these parameters and that StoryPopups::Call can deliver.
template <typename Popup>
engine::Task<void> OpenPopup(std::string id, int mapID, int charID, bool isBigMapEvent,
                             PopupUI_ChooseEventBase::ResultCallBack callback) {
    engine::Task<Popup*> called = StoryPopups::Call<Popup>();
    Popup* popup = co_await std::move(called);
    // Without a popup the callback still runs, with false and an empty record, so the caller is
    // not left waiting for a result. An empty callback is skipped, since calling an empty
    // std::function throws.
    if (popup == nullptr) {
        if (callback)
            callback(false, id, ChooseEventRequireData{});
        co_return;
    }
    popup->Show(id, mapID, charID, isBigMapEvent, std::move(callback));
}

// One option row: its text on the left, its requirement on the right.
ElementChooseEventRequire& OptionRow(engine::GameObject& parent, std::string name, engine::Vector2 position,
                                     engine::Vector2 size) {
    engine::ui::Image& plate = StoryLayout::Panel(parent, std::move(name), position, size, "StoryOptionRow",
                                                  {0.93f, 0.88f, 0.76f, 1.0f});
    plate.SetRaycastTarget(true);
    engine::GameObject& object = plate.GetGameObject();
    auto& button = object.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&plate);
    auto& row = object.AddComponent<ElementChooseEventRequire>();
    row.ButtonChooseRequire = &button;
    row.TextRequireDialogue =
        &PopupLayout::Label(object, "TextRequireDialogue", {-110.0f, 0.0f}, {size.x - 300.0f, size.y - 20.0f},
                            38, StoryLayout::Ink, engine::TextAnchor::MiddleLeft);
    // Centre of the requirement column, measured from the row's right edge so that it follows the
    // row's width: 330 for a 900 wide row, 290 for an 820 wide one. In the 900 wide row the option
    // text ends at x = 190 and the 210 wide requirement label starts at 225, so they do not
    // overlap. Icon and count are placed left and right of this centre.
    const float right = size.x / 2.0f - 120.0f;
    row.TextRequire = &PopupLayout::Label(object, "TextRequire", {right, 26.0f}, {210.0f, 50.0f}, 30,
                                          {0.45f, 0.30f, 0.16f, 1.0f});
    engine::ui::Image& icon = PopupLayout::Box(object, "ImageNeedIcon", {right - 40.0f, -14.0f},
                                               {84.0f, 84.0f}, engine::Color::White());
    icon.SetPreserveAspect(true);
    // The icon leaves the pointer to the plate, which is the graphic of the row's button.
    icon.SetRaycastTarget(false);
    row.ImageNeedIcon = &icon;
    row.TextNeedCount = &PopupLayout::Label(object, "TextNeedCount", {right + 60.0f, -30.0f}, {110.0f, 50.0f},
                                            34, StoryLayout::Ink, engine::TextAnchor::MiddleLeft);
    // The requirement's strategy shows its label or its icon and count; the popup shows the row once
    // it is filled.
    row.TextRequire->GetGameObject().SetActive(false);
    icon.GetGameObject().SetActive(false);
    row.TextNeedCount->GetGameObject().SetActive(false);
    object.SetActive(false);
    return row;
}

// The award panel: the award's icon and count, or its text.
void AwardGroup(engine::GameObject& parent, PopupUI_ChooseEventBase& popup, engine::Vector2 position) {
    // Takes the popup as its base class, because the award fields belong to the base and both
    // builders fill them here. The callers pass the same position as their choice panel, so the
    // award appears centred over the place where the options were.
    engine::ui::Image& panel = StoryLayout::Panel(parent, "CanvasGroupAwardGroup", position, {620.0f, 300.0f},
                                                  "StoryAwardPanel", {0.14f, 0.18f, 0.28f, 0.96f});
    engine::GameObject& object = panel.GetGameObject();
    popup.CanvasGroupAwardGroup = &object.AddComponent<engine::ui::CanvasGroup>();
    popup.TextAward =
        &PopupLayout::Label(object, "TextAward", {0.0f, -10.0f}, {560.0f, 120.0f}, 48, StoryLayout::Gold);
    popup.ElementItemFrame1 =
        &CellTemplates::ItemFrame1(object, "ElementItemFrame1", {-90.0f, -10.0f}, 150.0f);
    popup.TextItemCount = &PopupLayout::Label(object, "TextItemCount", {110.0f, -10.0f}, {220.0f, 90.0f}, 56,
                                              StoryLayout::Gold, engine::TextAnchor::MiddleLeft);
    // An award shows its text or its item and count.
    popup.TextAward->GetGameObject().SetActive(false);
    popup.ElementItemFrame1->GetGameObject().SetActive(false);
    popup.TextItemCount->GetGameObject().SetActive(false);
    // The panel is inactive as well as its three parts. Showing an award therefore takes two
    // steps: activating the panel and activating either the text or the item with its count.
    object.SetActive(false);
}

engine::ui::Button& CloseButton(engine::GameObject& parent, engine::Vector2 position) {
    return PopupLayout::TextButton(parent, "ButtonX", position, {84.0f, 84.0f}, PopupLayout::CancelColor,
                                   "X");
}

// Builds the popup in which a character speaks: the portrait on the left, the speech box along the
// bottom, and the choice panel to the right with its rows stacked. The award panel is made last.
void BuildCharacter(engine::GameObject& root) {
    PopupLayout::Stretch(root);
    PopupLayout::Backdrop(root, {0.02f, 0.03f, 0.06f, 0.62f});
    engine::GameObject& group = engine::GameObject::CreateUI("PopupGroup", &root);
    PopupLayout::Stretch(group);
    auto& popup = root.AddComponent<PopupUI_ChooseEvent_Character>();
    popup.ElementDialogueCharacter =
        &StoryLayout::PortraitSlot(group, "ElementDialogueCharacter", {-560.0f, -40.0f}, {-90.0f, 0.0f});
    popup.ElementDialogue =
        &StoryLayout::SpeechBox(group, "ElementDialogue", {0.0f, -352.0f}, {1560.0f, 300.0f}, "L");
    // The speech box starts hidden, while the choice panel is not switched off by this builder.
    popup.ElementDialogue->GetGameObject().SetActive(false);

    engine::ui::Image& choose =
        StoryLayout::Panel(group, "CanvasGroupChooseGroup", {330.0f, 150.0f}, {1000.0f, 600.0f},
                           "StoryEventPanel", {0.97f, 0.93f, 0.84f, 0.97f});
    engine::GameObject& chooseObject = choose.GetGameObject();
    popup.CanvasGroupChooseGroup = &chooseObject.AddComponent<engine::ui::CanvasGroup>();
    engine::GameObject& back = engine::GameObject::CreateUI("ChooseBack", &chooseObject);
    PopupLayout::Stretch(back);
    popup.ChooseBack = &back;
    popup.TextChooseDialogue = &PopupLayout::Label(chooseObject, "TextChooseDialogue", {-20.0f, 200.0f},
                                                   {800.0f, 150.0f}, 40, StoryLayout::Ink);
    // Two rows, for the two option numbers that ChooseEventOptions::OptionIDSet returns at most.
    // They are 150 apart and 130 high, which leaves a gap of 20. Each starts inactive, so an event
    // with a single option can leave the second one hidden.
    popup.ElementChooseEventRequires = {
        &OptionRow(chooseObject, "ElementChooseEventRequire1", {0.0f, 30.0f}, {900.0f, 130.0f}),
        &OptionRow(chooseObject, "ElementChooseEventRequire2", {0.0f, -120.0f}, {900.0f, 130.0f})};
    // The closing text lies at -45, halfway between the rows at 30 and -120, so it covers the same
    // area. It starts hidden, and the rows have to be hidden when it is shown.
    popup.TextChooseDialogueEnd = &PopupLayout::Label(chooseObject, "TextChooseDialogueEnd", {0.0f, -45.0f},
                                                      {880.0f, 120.0f}, 44, {0.55f, 0.22f, 0.12f, 1.0f});
    popup.TextChooseDialogueEnd->SetRichText(true);
    popup.TextChooseDialogueEnd->GetGameObject().SetActive(false);
    // The close button is a child of the choice panel here, so it disappears whenever that panel
    // is deactivated.
    popup.ButtonX = &CloseButton(chooseObject, {450.0f, 250.0f});
    AwardGroup(group, popup, {330.0f, 150.0f});
}

// Builds the popup that shows a picture instead of a speaker: the framed image above, and a wide
// choice panel below with its two rows side by side. It creates no portrait or speech box.
void BuildSituation(engine::GameObject& root) {
    PopupLayout::Stretch(root);
    PopupLayout::Backdrop(root, {0.02f, 0.03f, 0.06f, 0.7f});
    engine::GameObject& group = engine::GameObject::CreateUI("PopupGroup", &root);
    PopupLayout::Stretch(group);
    auto& popup = root.AddComponent<PopupUI_ChooseEvent_Situation>();

    // The frame is larger than the picture inside it, leaving a border of 30 at the sides and 27
    // at the top and bottom. Its lower edge is at 215 - 280 = -65 and the choice panel's upper
    // edge at -300 + 210 = -90, so 25 remain between them. Resizing either one has to respect this
    // gap.
    engine::ui::Image& frame = StoryLayout::Panel(group, "GroupSituation", {0.0f, 215.0f}, {960.0f, 560.0f},
                                                  "StoryPictureFrame", {0.30f, 0.22f, 0.14f, 1.0f});
    popup.GroupSituation = &frame.GetGameObject();
    engine::ui::Image& picture = PopupLayout::Box(frame.GetGameObject(), "ImageSituation", {0.0f, 0.0f},
                                                  {900.0f, 506.0f}, engine::Color::White());
    picture.SetRaycastTarget(false);
    popup.ImageSituation = &picture;

    engine::ui::Image& choose =
        StoryLayout::Panel(group, "CanvasGroupChooseGroup", {0.0f, -300.0f}, {1800.0f, 420.0f},
                           "StoryEventPanelWide", {0.97f, 0.93f, 0.84f, 0.97f});
    engine::GameObject& chooseObject = choose.GetGameObject();
    popup.CanvasGroupChooseGroup = &chooseObject.AddComponent<engine::ui::CanvasGroup>();
    engine::GameObject& back = engine::GameObject::CreateUI("ChooseBack", &chooseObject);
    PopupLayout::Stretch(back);
    popup.ChooseBack = &back;
    popup.TextChooseDialogue = &PopupLayout::Label(chooseObject, "TextChooseDialogue", {0.0f, 140.0f},
                                                   {1640.0f, 100.0f}, 42, StoryLayout::Ink);
    // Each row is 820 wide and centred 430 from the middle, so the rows span -840 to -20 and 20 to
    // 840 and fit the 1800 wide panel with 40 between them.
    popup.ElementChooseEventRequires = {
        &OptionRow(chooseObject, "ElementChooseEventRequire1", {-430.0f, -20.0f}, {820.0f, 130.0f}),
        &OptionRow(chooseObject, "ElementChooseEventRequire2", {430.0f, -20.0f}, {820.0f, 130.0f})};
    // Placed at the height of the rows and across both of them, so it takes their place once they
    // are hidden.
    popup.TextChooseDialogueEnd = &PopupLayout::Label(chooseObject, "TextChooseDialogueEnd", {0.0f, -20.0f},
                                                      {1640.0f, 120.0f}, 44, {0.55f, 0.22f, 0.12f, 1.0f});
    popup.TextChooseDialogueEnd->SetRichText(true);
    popup.TextChooseDialogueEnd->GetGameObject().SetActive(false);
    // Unlike in the character popup, the button hangs under the group, so it stays when the choice
    // panel is deactivated.
    popup.ButtonX = &CloseButton(group, {860.0f, 470.0f});
    AwardGroup(group, popup, {0.0f, -300.0f});
}

}  // namespace

// Returns whether the event's type has a popup, not whether the popup opened. True means that
// opening has started and the result comes through the callback, also when no popup could be had.
// False means that the type matched neither popup; the callback is then not called, and the caller
// has to deal with the event itself.
bool ChooseEventPopups::Open(const OptionEventData& row, int mapID, int charID, bool isBigMapEvent,
                             PopupUI_ChooseEventBase::ResultCallBack callback) {
    if (row.Type == OptionEventTable::Type_Character) {
        // The task is started without being awaited, so Open returns without waiting for the
        // player's choice.
        OpenPopup<PopupUI_ChooseEvent_Character>(row.Id, mapID, charID, isBigMapEvent, std::move(callback))
            .Forget();
        return true;
    }
    if (row.Type == OptionEventTable::Type_Situation) {
        OpenPopup<PopupUI_ChooseEvent_Situation>(row.Id, mapID, charID, isBigMapEvent, std::move(callback))
            .Forget();
        return true;
    }
    return false;
}

// Defined here, next to the builders, because they are in the unnamed namespace and cannot be
// named from another source file.
void PopupUI_ChooseEvent_Character::RegisterTemplate() {
    engine::Templates::RegisterUI(std::string(BundleName(eBundle::PopupUI)), "PopupUI_ChooseEvent_Character",
                                  &BuildCharacter);
}

void PopupUI_ChooseEvent_Situation::RegisterTemplate() {
    engine::Templates::RegisterUI(std::string(BundleName(eBundle::PopupUI)), "PopupUI_ChooseEvent_Situation",
                                  &BuildSituation);
}

// Registers both popups that Open can choose. A further event type needs its own branch in Open
// and its registration here.
void ChooseEventPopups::RegisterTemplates() {
    PopupUI_ChooseEvent_Character::RegisterTemplate();
    PopupUI_ChooseEvent_Situation::RegisterTemplate();
}

/*
 * Builds the item and equipment information popups in code and registers each under its own name
 * in the PopupUI bundle. Each builder adds the popup component to the root it is given, lets Head
 * create the shared part, then adds its own controls to the frame Head returns. Pointers to the
 * controls go into the popup's public fields, which is how the popup's methods reach them. Those
 * methods skip a button or text whose field is null, so a control that is created but not assigned
 * stays on screen without working.
 */
#include <string>

#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "screens/character/CharacterLayout.h"
#include "screens/character/PopupUI_EquipageInfo.h"
#include "screens/character/PopupUI_ItemInfo.h"
#include "ui/buttons/ButtonYux.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/screen/ScreenLayout.h"
#include "widgets/templates/CellTemplates.h"

namespace {

using L = ScreenLayout;

// The head both information popups share: icon, type, name, description and effect.
template <typename Popup>
engine::GameObject& Head(engine::GameObject& root, Popup& popup, engine::Vector2 size) {
    // Works for any popup type that has fields with these names; the two popups share no base that
    // declares them, which is why this is a template.
    engine::GameObject& group = CharacterLayout::PopupFrame(root, size, "");
    popup.ElementItemFrame1 =
        &CellTemplates::ItemFrame1(group, "ElementItemFrame1", {-360.0f, 150.0f}, 180.0f);
    popup.ElementItemType = &CellTemplates::ItemType(group, "ElementItemType", {-360.0f, -40.0f});
    popup.TextName = &L::Label(group, "TextName", {100.0f, 230.0f}, {640.0f, 60.0f}, 40, L::Title,
                               engine::TextAnchor::MiddleLeft);
    popup.TextInfo = &L::Label(group, "TextInfo", {100.0f, 140.0f}, {640.0f, 110.0f}, 28, L::Body,
                               engine::TextAnchor::UpperLeft);
    popup.TextEffect = &L::Label(group, "TextEffect", {100.0f, 30.0f}, {640.0f, 100.0f}, 28,
                                 {0.55f, 0.95f, 0.6f, 1.0f}, engine::TextAnchor::UpperLeft);
    // The close button takes the same size as the frame, so the two have to change together.
    popup.ButtonX = &PopupLayout::CloseButton(group, size);
    // The callers hang their own controls on this group, not on the root, so they share the
    // frame's coordinates.
    return group;
}

}  // namespace

void PopupUI_ItemInfo::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_ItemInfo", [](engine::GameObject& root) {
            auto& popup = root.AddComponent<PopupUI_ItemInfo>();
            const engine::Vector2 size{1100.0f, 700.0f};
            engine::GameObject& group = Head(root, popup, size);
            // Taken as centres, the positions leave 30 units on both sides of the slider: minus
            // ends at -340 and the slider starts at -310, then the slider ends at 130 and plus
            // starts at 160. Changing one width means moving its neighbours.
            popup.ButtonReduce =
                &L::StepButton(group, "ButtonReduce", {-380.0f, -110.0f}, {80.0f, 80.0f}, "-");
            engine::GameObject& slider =
                L::Node(group, "SliderSellCount", {-90.0f, -110.0f}, {440.0f, 40.0f});
            // The track takes the drags; the fill stretches over the slider's share of it.
            engine::ui::Image& track = L::Box(slider, "Track", {0.0f, 0.0f}, {440.0f, 16.0f}, L::Ink);
            track.SetRaycastTarget(true);
            // The height of -24 is relative to the slider once the fill is stretched: 40 - 24 =
            // 16, the height of the track.
            engine::ui::Image& fill =
                L::Box(slider, "Fill", {0.0f, 0.0f}, {0.0f, -24.0f}, {0.45f, 0.8f, 1.0f, 1.0f});
            auto& bar = slider.AddComponent<engine::ui::Slider>();
            bar.SetTargetGraphic(&track);
            bar.SetFillRect(fill.GetGameObject().GetRectTransform());
            // Whole steps only, so the cast to int in OnSliderSellCountChange drops no fraction.
            bar.SetWholeNumbers(true);
            popup.SliderSellCount = &bar;
            popup.ButtonAdd = &L::StepButton(group, "ButtonAdd", {200.0f, -110.0f}, {80.0f, 80.0f}, "+");
            engine::ui::Image& field =
                L::Box(group, "InputFieldSellCount", {360.0f, -110.0f}, {170.0f, 64.0f}, L::InputFieldColor);
            field.SetRaycastTarget(true);
            auto& input = field.GetGameObject().AddComponent<engine::ui::InputField>();
            input.SetTargetGraphic(&field);
            // Six characters end typed input at 999999; a larger held count can still be chosen
            // with the slider.
            input.SetCharacterLimit(6);
            input.SetTextComponent(
                &L::Label(field.GetGameObject(), "Text", {0.0f, 0.0f}, {150.0f, 60.0f}, 32, L::Title));
            popup.InputFieldSellCount = input;
            popup.TextItemCount = &L::Label(group, "TextItemCount", {360.0f, -168.0f}, {200.0f, 44.0f}, 28);
            L::Caption(group, "TextPriceTitle", {-300.0f, -210.0f}, {240.0f, 50.0f}, 30, "UI", "SellPrice",
                       L::Dim);
            popup.TextPrice = &L::Label(group, "TextPrice", {-90.0f, -210.0f}, {200.0f, 50.0f}, 34, L::Title);
            popup.ButtonSell =
                &L::Button(group, "ButtonSell", {300.0f, -240.0f}, {300.0f, 90.0f}, L::Shop, "UI", "Sell");
        });
}

void PopupUI_EquipageInfo::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_EquipageInfo", [](engine::GameObject& root) {
            auto& popup = root.AddComponent<PopupUI_EquipageInfo>();
            const engine::Vector2 size{1100.0f, 700.0f};
            engine::GameObject& group = Head(root, popup, size);
            // Lies between the item frame at 150 and the type at -40, both placed in Head, so
            // moving either of those affects this label.
            popup.TextLv = &L::Label(group, "TextLv", {-360.0f, 20.0f}, {180.0f, 50.0f}, 34, L::Title);
            // Caption and head hang under one node, so Show turns both on or off with a single
            // SetActive.
            engine::GameObject& wearer = L::Node(group, "WearerGroup", {-300.0f, -180.0f}, {400.0f, 140.0f});
            L::Caption(wearer, "TextWearer", {60.0f, 0.0f}, {260.0f, 50.0f}, 28, "UI", "EquipageWearer",
                       L::Dim);
            popup.ImageCharacter = &L::Box(wearer, "ImageCharacter", {-120.0f, 0.0f}, {120.0f, 120.0f},
                                           {0.3f, 0.34f, 0.42f, 1.0f});
            popup.WearerGroup = &wearer;
            L::Caption(group, "TextPriceTitle", {100.0f, -120.0f}, {240.0f, 50.0f}, 30, "UI", "SellPrice",
                       L::Dim);
            popup.TextPrice = &L::Label(group, "TextPrice", {300.0f, -120.0f}, {200.0f, 50.0f}, 34, L::Title);
            // Same place, size and look as the sell button of the item popup.
            popup.ButtonSell =
                &L::Button(group, "ButtonSell", {300.0f, -240.0f}, {300.0f, 90.0f}, L::Shop, "UI", "Sell");
        });
}

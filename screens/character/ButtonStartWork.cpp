/*
 * Builds a confirm button with two texts in code and returns the component that keeps references
 * to all three. The cost text is created without a cost, so SetData has to follow Build before the
 * button is shown.
 */
#include "screens/character/ButtonStartWork.h"

#include <string>

#include "core/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/screen/ScreenLayout.h"

ButtonStartWork& ButtonStartWork::Build(engine::GameObject& parent, const char* name,
                                        engine::Vector2 position) {
    using L = ScreenLayout;
    engine::ui::Button& button = L::Button(parent, name, position, {360.0f, 120.0f}, L::Confirm, "", "");
    engine::GameObject& object = button.GetGameObject();
    auto& start = object.AddComponent<ButtonStartWork>();
    start.buttonThis = &button;
    // The offsets from the button's centre, 18 up here and 30 down for the cost, stack the two
    // lines.
    start.TextContent = &L::Caption(object, "TextContent", {0.0f, 18.0f}, {340.0f, 60.0f}, 40, "UI",
                                    "ButtonStartWork_Start", engine::Color::White());
    start.TextCostStamina =
        &L::Label(object, "TextCostStamina", {0.0f, -30.0f}, {340.0f, 44.0f}, 28, {1.0f, 0.9f, 0.6f, 1.0f});
    return start;
}

// May be called again whenever the cost changes; without a cost text it does nothing.
void ButtonStartWork::SetData(int costStamina) {
    if (TextCostStamina)
        TextCostStamina->SetText(LocalizationManager::GetCountTranslation(
            LocalizationTable::UI, "ButtonStartWork_CostStamina", costStamina));
}

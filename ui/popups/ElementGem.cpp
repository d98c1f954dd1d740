/*
 * Shows or hides the whole object by price, so one label can be reused for different prices.
 */
#include "ui/popups/ElementGem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

void ElementGem::SetData(int32_t gem) {
    if (gem <= 0) {
        GetGameObject().SetActive(false);
        return;
    }
    GetGameObject().SetActive(true);
    engine::ui::Text* text = TextGem.Get();
    if (text == nullptr)
        return;
    text->SetText(std::to_string(gem));
    // Measured after SetText, so the width fits the new digits.
    text->GetRectTransform().SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal,
                                                       text->PreferredWidth() + 10.0f);
}

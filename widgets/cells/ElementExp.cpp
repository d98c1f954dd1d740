/*
 * Shows an experience gain as signed text, 25 becoming "+25".
 */
#include "widgets/cells/ElementExp.h"

#include <string>

#include "engine/core/GameObject.h"

void ElementExp::SetData(int exp) {
    GetGameObject().SetActive(exp > 0);
    if (engine::ui::Text* label = TextExp.Get())
        label->SetText("+" + std::to_string(exp));
}

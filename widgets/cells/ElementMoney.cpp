/*
 * Writes a money amount and switches the whole cell off at zero or below.
 */
#include "widgets/cells/ElementMoney.h"

#include <string>

#include "engine/core/GameObject.h"

void ElementMoney::SetData(int money) {
    GetGameObject().SetActive(money > 0);
    if (engine::ui::Text* label = TextMoney.Get())
        label->SetText(std::to_string(money));
}

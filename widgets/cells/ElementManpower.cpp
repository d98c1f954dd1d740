/*
 * SetNow and SetCost share one label, so the later call wins; SetNow lets the caller decide on the
 * add button, while SetCost hides it.
 */
#include "widgets/cells/ElementManpower.h"

#include <string>

void ElementManpower::SetNow(int now, int max, bool showAdd) {
    if (engine::ui::Text* label = TextValue.Get())
        label->SetText(std::to_string(now) + "/" + std::to_string(max));
    if (engine::GameObject* add = ObjAddManpower.Get())
        add->SetActive(showAdd);
}

void ElementManpower::SetCost(int cost) {
    if (engine::ui::Text* label = TextValue.Get())
        label->SetText("- " + std::to_string(cost));
    if (engine::GameObject* add = ObjAddManpower.Get())
        add->SetActive(false);
}

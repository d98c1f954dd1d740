/*
 * Shows a missing item with its count or blanks the cell; SetData switches the frame back on, so
 * it can follow SetData_Empty.
 */
#include "widgets/cells/ElementNotEnough.h"

#include <string>

#include "engine/core/GameObject.h"

void ElementNotEnough::SetData(const ItemValueStateData& needItem) {
    if (::ElementItemFrame* frame = ElementItemFrame.Get()) {
        frame->GetGameObject().SetActive(true);
        // Only the ID goes to the frame; the missing count is written to the label below.
        frame->SetData_Item(needItem.ID);
    }
    if (engine::ui::Text* label = TextNotEnoughCount.Get())
        label->SetText("X" + std::to_string(needItem.Cnt));
}

void ElementNotEnough::SetData_Empty() {
    if (::ElementItemFrame* frame = ElementItemFrame.Get())
        frame->GetGameObject().SetActive(false);
    if (engine::ui::Text* label = TextNotEnoughCount.Get())
        label->SetText("");
}

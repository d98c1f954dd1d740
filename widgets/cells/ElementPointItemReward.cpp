/*
 * Fills a possible reward with its frame, chance and translated name, and keeps the name hidden
 * until the cell is pressed. The pointer handlers only toggle the name group, since SetData has
 * already prepared its text.
 */
#include "widgets/cells/ElementPointItemReward.h"

#include <string>

#include "core/localization/LocalizationManager.h"
#include "data/tables/manager/TableManager.h"

void ElementPointItemReward::ShowName(bool shown) {
    if (engine::GameObject* group = ObjNameGroup.Get())
        group->SetActive(shown);
}

void ElementPointItemReward::SetData(int itemID, int percent) {
    itemID_ = itemID;
    if (::ElementItemFrame* frame = ElementItemFrame.Get())
        frame->SetData_Item(itemID);
    if (engine::ui::Text* label = TextRewardPercent.Get())
        label->SetText(std::to_string(percent) + "%");
    // A reused cell may still have its name open from an earlier press.
    ShowName(false);
    if (engine::ui::Text* name = TextName.Get()) {
        const ItemData* row = TableManager::ItemTable.GetData(itemID);
        // An ID without a table row gets an empty name.
        name->SetText(row != nullptr ? LocalizationManager::GetTranslation("Item", row->Localname) : "");
    }
}

void ElementPointItemReward::OnPointerDown(engine::ui::PointerEventData& /*event*/) {
    ShowName(true);
}

void ElementPointItemReward::OnPointerUp(engine::ui::PointerEventData& /*event*/) {
    ShowName(false);
}

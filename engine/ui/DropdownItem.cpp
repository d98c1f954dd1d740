/*
 * Passes a button 0 click on to the owning dropdown, if the reference to it still resolves.
 */
#include "engine/ui/DropdownItem.h"

namespace engine::ui {

void DropdownItem::OnPointerClick(PointerEventData& event) {
    if (event.button != 0)
        return;
    if (Dropdown* owner = owner_.Get()) {
        if (index_ < 0)
            owner->Hide();
        else
            owner->PickFromList(index_);
    }
}

}  // namespace engine::ui

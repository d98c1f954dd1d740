#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

// One option of an open dropdown list, or (index -1) the blocker that closes it.
class DropdownItem : public Behaviour, public IPointerClickHandler {
public:
    DropdownItem(Dropdown& owner, int index) : owner_(owner), index_(index) {}
    int Index() const { return index_; }
    void OnPointerClick(PointerEventData& event) override;

private:
    ObjRef<Dropdown> owner_;
    int index_;
};

}  // namespace engine::ui

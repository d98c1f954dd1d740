#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

// On a button's object: a tap on the button while it is not interactable runs `OnLockedTap`, so a
// locked button tells why it does nothing instead of answering nothing.
class LockedTapHint : public engine::Behaviour, public engine::ui::IPointerClickHandler {
public:
    std::function<void()> OnLockedTap;

    void OnPointerClick(engine::ui::PointerEventData& event) override;
};

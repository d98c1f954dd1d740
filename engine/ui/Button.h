#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// Raises onClick when clicked (released over the object that took the press) while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<>& OnClick() { return onClick_; }
    // Clicks as if the pointer did (when interactable).
    void Press();

    void OnPointerClick(PointerEventData& event) override;

private:
    Event<> onClick_;
};

}  // namespace engine::ui

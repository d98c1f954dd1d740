#pragma once

#include "engine/core/Behaviour.h"

namespace engine::ui {

// Clips the descendants to this object's rectangle (the bounds of its graphic; the device clips by
// rectangles, so a rotated mask clips to its screen bounds). showMaskGraphic = false hides the graphic
// on the same object while still clipping.
class Mask : public Behaviour {
public:
    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine::ui

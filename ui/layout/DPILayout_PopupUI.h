#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "ui/layout/DPILayout.h"

// On a popup's root: gives the popup's content its per-bucket scale factor (DPIScaleRate) when the
// popup is created, before its Init.
class DPILayout_PopupUI : public engine::Behaviour {
public:
    std::vector<DPILayout::DPIFloatSet> dPIScale;

protected:
    void Awake() override;
};

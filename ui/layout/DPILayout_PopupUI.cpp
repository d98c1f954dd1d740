/*
 * Passes the exact entry of the current bucket to the popup, without interpolation. Without a
 * popup or an entry nothing is changed.
 */
#include "ui/layout/DPILayout_PopupUI.h"

#include "engine/core/GameObject.h"
#include "ui/dpi/DpiSystem.h"
#include "ui/popup/PopupUIBase.h"

void DPILayout_PopupUI::Awake() {
    PopupUIBase* popup = GetGameObject().GetComponent<PopupUIBase>();
    if (popup == nullptr)
        return;
    if (auto rate = DPILayout::ExactScale(dPIScale, DpiSystem::NowDPI()))
        popup->SetDPIScaleRate(*rate);
}

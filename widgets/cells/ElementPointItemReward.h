/*
 * Declares a reward cell that listens for pointer down and up: SetData fills it, then a press
 * shows the name group and a release hides it, both through ShowName.
 */
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "widgets/frames/ElementItemFrame.h"

// A possible reward with its chance; the item's name shows while the cell is pressed.
class ElementPointItemReward : public engine::Behaviour,
                               public engine::ui::IPointerDownHandler,
                               public engine::ui::IPointerUpHandler {
public:
    engine::ObjRef<::ElementItemFrame> ElementItemFrame;
    engine::ObjRef<engine::ui::Text> TextRewardPercent;
    // Also switched off by SetData, so each fill starts with the name hidden.
    engine::ObjRef<engine::GameObject> ObjNameGroup;
    engine::ObjRef<engine::ui::Text> TextName;

    int32_t ItemID() const { return itemID_; }

    // The percent is printed as given, so 25 becomes "25%".
    void SetData(int itemID, int percent);

    void OnPointerDown(engine::ui::PointerEventData& event) override;
    void OnPointerUp(engine::ui::PointerEventData& event) override;

private:
    void ShowName(bool shown);

    // Stays 0 until the first SetData.
    int32_t itemID_ = 0;
};

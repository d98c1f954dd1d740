#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/frames/ItemIconSlot.h"

// A flying item icon with its count and a trail, for collect animations; the host moves it.
class ElementFlyItem : public engine::Behaviour {
public:
    engine::ObjRef<engine::RectTransform> rectTransformThis;
    engine::ObjRef<engine::ui::Image> ImageIcon;
    engine::ObjRef<engine::ui::Text> TextFlyCount;
    engine::ObjRef<engine::TrailRenderer> TrailRendererThis;

    engine::RectTransform* RectTransformThis() const { return rectTransformThis.Get(); }
    int32_t ItemID() const { return itemID_; }

    // Once the icon is in place: the count, and the trail cleared so a reused cell draws no streak.
    void SetData(int itemID, int itemCount);

private:
    int32_t itemID_ = 0;
    ItemIconSlot icon_;
};

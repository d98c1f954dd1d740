#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "widgets/frames/ElementItemFrame1.h"

// A reward row that starts invisible: the item's frame with its count in the corner and the item's
// name under it (a non-inventory reward shows only its name); Show fades it in.
class ElementMissionAward3 : public engine::Behaviour {
public:
    static constexpr float ShowSeconds = 0.25f;

    engine::ObjRef<engine::ui::CanvasGroup> CanvasGroupThis;
    engine::ObjRef<::ElementItemFrame1> ElementItemFrame1;
    engine::ObjRef<engine::ui::Text> TextCount;
    engine::ObjRef<engine::ui::Text> TextName;
    // The tab behind the count, shown when there is a count.
    engine::ObjRef<engine::GameObject> CountBack;

    int32_t ItemID() const { return itemID_; }
    int32_t ItemCount() const { return itemCount_; }

    void SetData(int itemID, int itemCount);
    void Show();

private:
    int32_t itemID_ = 0;
    int32_t itemCount_ = 0;
};

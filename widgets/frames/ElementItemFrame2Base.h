#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "widgets/frames/HaveNeedLabel.h"
#include "widgets/frames/ItemIconSlot.h"
#include "widgets/frames/ItemInfoLongPress.h"

// What the two material frames share: icon, have/need label, the long press, and the count
// subscriptions, held as scoped connections so they end with the frame.
class ElementItemFrame2Base : public engine::Behaviour,
                              public engine::ui::IPointerDownHandler,
                              public engine::ui::IPointerUpHandler {
public:
    static constexpr const char* Format_Enough = HaveNeedLabel::Format_Enough;
    static constexpr const char* Format_NotEnough = HaveNeedLabel::Format_NotEnough;
    static constexpr const char* Format_Enough2 = HaveNeedLabel::Format_Enough2;
    static constexpr const char* Format_NotEnough2 = HaveNeedLabel::Format_NotEnough2;

    engine::ObjRef<engine::ui::Image> ImageItem;
    engine::ObjRef<engine::ui::Text> TextNeedCount;

    int32_t ItemID() const { return itemID_; }
    int32_t NeedCount() const { return needCount_; }

    void OnPointerDown(engine::ui::PointerEventData& event) override;
    void OnPointerUp(engine::ui::PointerEventData& event) override;

    ItemInfoLongPress& Timer_ShowItemInfoState() { return longPress_; }
    // Whether the frame listens to its count events (from its first activation to its end).
    bool Subscribed() const { return itemConnection_.Connected(); }

protected:
    ElementItemFrame2Base() = default;

    // Sets the ids, then the icon; `then` runs once the icon is in place.
    void Fill(int itemID, int needCount, std::function<void()> then);
    // A count notice of an item: rewrites the label when it is this frame's item.
    void ItemNotice(int itemID, int itemCount);
    void MoneyNotice(int money);

    engine::ScopedConnection itemConnection_;
    engine::ScopedConnection moneyConnection_;

private:
    void Write(const std::string& text);

    int32_t itemID_ = 0;
    int32_t needCount_ = 0;
    ItemIconSlot icon_;
    ItemInfoLongPress longPress_{[this] { return itemID_; }};
};

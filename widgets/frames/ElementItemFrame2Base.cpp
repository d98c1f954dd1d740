/*
 * Holds the item id and needed count, and rewrites the label when a notice concerns that item.
 * Fill stores both before the load starts, so a notice arriving while the icon is still loading
 * already uses the new item.
 */
#include "widgets/frames/ElementItemFrame2Base.h"

#include <utility>

#include "widgets/services/WidgetServices.h"

namespace {
constexpr int MoneyID = 100000;
}

void ElementItemFrame2Base::Fill(int itemID, int needCount, std::function<void()> then) {
    itemID_ = itemID;
    needCount_ = needCount;
    icon_.Load(Lifetime(), ImageItem, WidgetServices::Icons()->ItemIcon(itemID), std::move(then));
}

void ElementItemFrame2Base::Write(const std::string& text) {
    if (engine::ui::Text* label = TextNeedCount.Get())
        label->SetText(text);
}

void ElementItemFrame2Base::ItemNotice(int itemID, int itemCount) {
    if (itemID != itemID_)
        return;
    Write(HaveNeedLabel::Text(itemID_, itemCount, needCount_));
}

void ElementItemFrame2Base::MoneyNotice(int money) {
    // Money notices carry no item id, so the frame's own id decides whether they apply.
    if (itemID_ != MoneyID)
        return;
    Write(HaveNeedLabel::NeedOnly(money, needCount_));
}

void ElementItemFrame2Base::OnPointerDown(engine::ui::PointerEventData& /*event*/) {
    longPress_.Press();
}

void ElementItemFrame2Base::OnPointerUp(engine::ui::PointerEventData& /*event*/) {
    longPress_.Release();
}

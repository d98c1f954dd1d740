#include "widgets/frames/ElementItemFrame1_2.h"

#include <string>

#include "widgets/frames/RewardLabel.h"
#include "widgets/services/WidgetServices.h"

void ElementItemFrame1_2::SetItem(int itemID, int itemCount) {
    itemID_ = itemID;
    icon_.Load(Lifetime(), ImageItem, WidgetServices::Icons()->ItemIcon(itemID, itemCount),
               [this, itemID, itemCount] {
                   engine::ui::Text* label = TextCount.Get();
                   if (label == nullptr)
                       return;
                   switch (RewardLabel::KindOf(itemID)) {
                       case RewardLabel::Kind::Name:
                           label->SetText(RewardLabel::Name(itemID));
                           break;
                       case RewardLabel::Kind::Keep:
                           break;
                       case RewardLabel::Kind::Count:
                           label->SetText("x " + std::to_string(itemCount));
                           break;
                   }
               });
}

void ElementItemFrame1_2::OnPointerDown(engine::ui::PointerEventData& /*event*/) {
    longPress_.Press();
}

void ElementItemFrame1_2::OnPointerUp(engine::ui::PointerEventData& /*event*/) {
    longPress_.Release();
}

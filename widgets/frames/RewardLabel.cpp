#include "widgets/frames/RewardLabel.h"

#include "core/localization/LocalizationGameManager.h"

RewardLabel::Kind RewardLabel::KindOf(int itemID) {
    if (itemID >= 3 && itemID <= 9)
        return Kind::Name;
    if (itemID == 10)
        return Kind::Keep;
    return Kind::Count;
}

std::string RewardLabel::Name(int itemID) {
    return LocalizationGameManager::GetItemName(itemID);
}

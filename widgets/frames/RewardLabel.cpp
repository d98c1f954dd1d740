/*
 * Sorts a reward id into one of three kinds and writes the label to match.
 */
#include "widgets/frames/RewardLabel.h"

#include "core/localization/LocalizationGameManager.h"
#include "engine/ui/Text.h"

RewardLabel::Kind RewardLabel::KindOf(int itemID) {
    // Both ends are included: 3 and 9 give Name, while 2 and 11 fall through to Count.
    if (itemID >= 3 && itemID <= 9)
        return Kind::Name;
    if (itemID == 10)
        return Kind::Keep;
    return Kind::Count;
}

std::string RewardLabel::Name(int itemID) {
    return LocalizationGameManager::GetItemName(itemID);
}

RewardLabel::Kind RewardLabel::Show(engine::ui::Text& label, int itemID, const std::string& count) {
    const Kind kind = KindOf(itemID);
    // Keep matches neither branch, so the earlier text stays.
    if (kind == Kind::Name)
        label.SetText(Name(itemID));
    else if (kind == Kind::Count)
        label.SetText(count);
    return kind;
}

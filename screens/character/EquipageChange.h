#pragma once

#include <functional>

#include "data/map/eCharacterAttributeType.h"
#include "data/save/model/eWorkType.h"
#include "ui/popup/PopupUIBase.h"

// The change of the piece a character wears on an island, as the character sheet and the assignment
// popup offer it: while the worn piece's lock runs, the error sound and the lock's notice; otherwise
// the piece picker (its preview for the work's kind and favoured attribute), and once another piece
// than the worn one is chosen while `owner` is shown, the call with its error handling and repeat,
// then `changed`.
class EquipageChange {
public:
    struct Request {
        int charID = 0;
        int mapID = 0;
        eWorkType workType = eWorkType::None;
        eCharacterAttributeType advantage = eCharacterAttributeType::None;
    };

    static void Offer(PopupUIBase& owner, Request request, std::function<void()> changed);
};

#pragma once

#include "widgets/screen/services/IAssignCharacterScreens.h"

// The building screens' way into the character assignment popup: an upgrade or repair of a building,
// and a festival of the meeting place.
class PopupAssignCharacterScreens final : public IAssignCharacterScreens {
public:
    void Show_BuildingUpgrade(WorkOffer offer, AssignAction assign, Action cancel) override;
    void Show_Festival(WorkOffer offer, int festivalID, AssignAction assign, Action cancel) override;
};

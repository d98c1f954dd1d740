#pragma once

#include "core/gameapi/IPendingGameApiSlot.h"

// The one-slot crafting workplaces. Slot 6 of the game-API set; a placeholder until
// the island base (island/base/) builds its operations.
class IBuildingWorkPlaceManager : public IPendingGameApiSlot {};

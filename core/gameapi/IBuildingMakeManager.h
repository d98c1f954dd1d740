#pragma once

#include "core/gameapi/IPendingGameApiSlot.h"

// The production queue of production buildings and its event batch. Slot 4 of the game-API set; a placeholder
// until the island base (island/base/) builds its operations.
class IBuildingMakeManager : public IPendingGameApiSlot {};

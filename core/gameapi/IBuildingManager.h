#pragma once

#include "core/gameapi/IPendingGameApiSlot.h"

// Building repair and upgrade. Slot 3 of the game-API set; a placeholder until
// the island base (island/base/) builds its operations.
class IBuildingManager : public IPendingGameApiSlot {};

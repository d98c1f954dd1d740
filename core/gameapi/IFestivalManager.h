#pragma once

#include "core/gameapi/IPendingGameApiSlot.h"

// Meeting-place festivals. Slot 9 of the game-API set; a placeholder until
// missions/ builds its operations.
class IFestivalManager : public IPendingGameApiSlot {};

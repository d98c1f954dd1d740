#pragma once

#include "core/gameapi/IPendingGameApiSlot.h"

// Area unlocking and exploration. Slot 2 of the game-API set; a placeholder until
// the island base (island/base/) builds its operations.
class IAreaManager : public IPendingGameApiSlot {};

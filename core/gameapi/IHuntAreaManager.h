#pragma once

#include "core/gameapi/IPendingGameApiSlot.h"

// Hunting areas. Slot 10 of the game-API set; a placeholder until
// missions/ builds its operations.
class IHuntAreaManager : public IPendingGameApiSlot {};

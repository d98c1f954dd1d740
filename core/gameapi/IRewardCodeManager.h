#pragma once

#include "core/gameapi/IPendingGameApiSlot.h"

// Reward codes. Slot 18 of the game-API set; a placeholder until
// missions/ builds its operations.
class IRewardCodeManager : public IPendingGameApiSlot {};

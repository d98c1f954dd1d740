#pragma once

#include "core/gameapi/IPendingGameApiSlot.h"

// Activity tasks. Slot 14 of the game-API set; a placeholder until
// missions/ builds its operations.
class IActivityTaskManager : public IPendingGameApiSlot {};

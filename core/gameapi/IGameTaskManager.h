#pragma once

#include "core/gameapi/IPendingGameApiSlot.h"

// Game tasks. Slot 13 of the game-API set; a placeholder until
// missions/ builds its operations.
class IGameTaskManager : public IPendingGameApiSlot {};

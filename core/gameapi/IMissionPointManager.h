#pragma once

#include "core/gameapi/IPendingGameApiSlot.h"

// Mission points. Slot 11 of the game-API set; a placeholder until
// missions/ builds its operations.
class IMissionPointManager : public IPendingGameApiSlot {};

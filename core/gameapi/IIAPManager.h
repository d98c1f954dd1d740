#pragma once

#include "core/gameapi/IPendingGameApiSlot.h"

// The shop's purchases. Slot 15 of the game-API set; a placeholder until
// shop/ builds its operations.
class IIAPManager : public IPendingGameApiSlot {};

#pragma once

#include "core/gameapi/IPendingGameApiSlot.h"

// The campfire order board. Slot 7 of the game-API set; a placeholder until
// the island base (island/base/) builds its operations.
class ICampfireQuestCreator : public IPendingGameApiSlot {};

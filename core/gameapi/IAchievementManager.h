#pragma once

#include "core/gameapi/IPendingGameApiSlot.h"

// Platform achievements and leaderboard scores. Slot 19 of the game-API set; a placeholder until
// missions/ builds its operations.
class IAchievementManager : public IPendingGameApiSlot {};

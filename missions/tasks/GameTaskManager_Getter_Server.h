#pragma once

#include "data/save/getters/GameTaskManager_Getter_Client.h"

// The game-task family's accessor in server mode: the same live save, into which the replies' records
// are merged.
class GameTaskManager_Getter_Server : public GameTaskManager_Getter_Client {};

#pragma once

#include "data/save/getters/PlayerInfoManager_Getter_Client.h"

// The profile family's reads and setter in server mode: the same live save.
class PlayerInfoManager_Getter_Server : public PlayerInfoManager_Getter_Client {};

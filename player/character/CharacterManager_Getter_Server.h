#pragma once

#include "data/save/getters/CharacterManager_Getter_Client.h"

// The character family's reads and setter in server mode: the same live save.
class CharacterManager_Getter_Server : public CharacterManager_Getter_Client {};

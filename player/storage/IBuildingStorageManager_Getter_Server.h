#pragma once

#include "data/save/getters/IBuildingStorageManager_Getter_Client.h"

// The storage family's reads and its removal in server mode: the same live save.
class IBuildingStorageManager_Getter_Server : public IBuildingStorageManager_Getter_Client {};

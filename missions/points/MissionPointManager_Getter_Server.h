#pragma once

#include "data/save/getters/MissionPointManager_Getter_Client.h"

// The mission-point family's accessor in server mode: the same live save, into which the replies'
// records are merged.
class MissionPointManager_Getter_Server : public MissionPointManager_Getter_Client {};

#pragma once

#include "data/save/getters/ActivityTaskManager_Getter_Client.h"

// The activity-task family's accessor in server mode: the same live save, into which the replies'
// records are merged.
class ActivityTaskManager_Getter_Server : public ActivityTaskManager_Getter_Client {};

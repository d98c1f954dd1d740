#pragma once

#include "data/save/getters/WorkManager_Getter_Client.h"

// The work family's reads in server mode: the same live save.
class WorkManager_Getter_Server : public WorkManager_Getter_Client {};

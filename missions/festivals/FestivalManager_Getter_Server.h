#pragma once

#include "data/save/getters/FestivalManager_Getter_Client.h"

// The festival family's accessor in server mode: the same live save, into which the replies' records
// are merged.
class FestivalManager_Getter_Server : public FestivalManager_Getter_Client {};

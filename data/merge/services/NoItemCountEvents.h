#pragma once

#include "data/merge/services/IItemCountEvents.h"

// The default until the item subsystem registers: nobody listens yet, so nothing is raised.
class NoItemCountEvents : public IItemCountEvents {
public:
    void OnItemCountChange_Invoke(int, int) override {}
};

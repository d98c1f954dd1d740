#pragma once

#include <memory>

#include "data/merge/services/IItemCountEvents.h"

// Where the merge of the server's records finds what later subsystems provide. A slot holds a
// local default until its owner registers; null puts the default back, and so does an engine reset.
class ApiMergeServices {
public:
    static IItemCountEvents& ItemCountEvents();
    static void SetItemCountEvents(std::shared_ptr<IItemCountEvents> events);

    static void ResetToDefaults();
};

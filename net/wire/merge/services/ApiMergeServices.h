#pragma once

#include <memory>

#include "net/wire/merge/services/IItemCountEvents.h"

// Where the merge of the server's records finds what other subsystems provide (the player rules' item
// count events). The executable's composition fills the slot; reading it empty stops the program with
// its name. Null empties it; so does an engine reset.
class ApiMergeServices {
public:
    static IItemCountEvents& ItemCountEvents();
    static void SetItemCountEvents(std::shared_ptr<IItemCountEvents> events);

    static void EmptySlots();
};

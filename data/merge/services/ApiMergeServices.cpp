/*
 * Keeps one replaceable slot and fills it with the do-nothing default on the first read that finds
 * it null. An engine reset empties it through the hook TheSlots registers.
 */
#include "data/merge/services/ApiMergeServices.h"

#include "core/base/SingletonReset.h"
#include "data/merge/services/NoItemCountEvents.h"

namespace {

struct Slots {
    std::shared_ptr<IItemCountEvents> itemCountEvents;
};

Slots& TheSlots() {
    static Slots slots;
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        SingletonReset::Register([] { ApiMergeServices::ResetToDefaults(); });
    }
    return slots;
}

}  // namespace

IItemCountEvents& ApiMergeServices::ItemCountEvents() {
    std::shared_ptr<IItemCountEvents>& slot = TheSlots().itemCountEvents;
    if (!slot)
        slot = std::make_shared<NoItemCountEvents>();
    // The reference holds only while the slot keeps this object; fetch it anew after a
    // registration or reset.
    return *slot;
}

void ApiMergeServices::SetItemCountEvents(std::shared_ptr<IItemCountEvents> events) {
    TheSlots().itemCountEvents = std::move(events);
}

void ApiMergeServices::ResetToDefaults() {
    TheSlots() = Slots{};
}

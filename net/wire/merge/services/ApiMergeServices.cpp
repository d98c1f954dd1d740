/*
 * Keeps the receiver of item-count events in a named slot: SetItemCountEvents fills it and
 * ItemCountEvents reads it, so fill it before item merges run.
 */
#include "net/wire/merge/services/ApiMergeServices.h"

#include <utility>

#include "core/services/ServiceSlot.h"

namespace {

ServiceSlot<IItemCountEvents> itemCountEventsSlot("ApiMergeServices.ItemCountEvents");

}  // namespace

IItemCountEvents& ApiMergeServices::ItemCountEvents() {
    return *itemCountEventsSlot.Get();
}

void ApiMergeServices::SetItemCountEvents(std::shared_ptr<IItemCountEvents> events) {
    itemCountEventsSlot.Fill(std::move(events));
}

void ApiMergeServices::EmptySlots() {
    ServiceSlotBase::EmptyRegistry("ApiMergeServices");
}

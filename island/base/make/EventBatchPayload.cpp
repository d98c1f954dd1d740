/*
 * Converts game events and item stacks into their wire records, writes these as text and zips the
 * text into the bytes of a request. The Text methods give the readable form, and Production,
 * Campfire and Items zip exactly that form. Events keep their order, which matters because they
 * are replayed one after the other.
 */
#include "island/base/make/EventBatchPayload.h"

#include <cstring>

#include "core/util/StringZip.h"
#include "net/wire/EventListJson.h"
#include "net/wire/RequestRecords.h"

namespace {

// A time the wire type cannot hold is sent as its minimum, so one bad stamp does not stop the
// batch.
wire::UtcTime Time(engine::DateTime time) {
    return wire::UtcTime::FromTicks(time.Ticks()).value_or(wire::UtcTime::Min());
}

// No items give an empty list and not a null one; ItemsText depends on this when it dereferences
// the result without a check.
wire::NullableList<std::optional<wire::ItemValueStateData>> Stacks(
    const std::vector<ItemValueStateData>& items) {
    std::vector<std::optional<wire::ItemValueStateData>> list;
    for (const ItemValueStateData& item : items)
        list.emplace_back(wire::ItemValueStateData{item.ID, item.Cnt});
    return list;
}

wire::Bytes Zipped(const std::string& text) {
    const std::vector<uint8_t> zipped = StringZip::Zip(text);
    // The target is sized from the zipped data, not from the text, and the bytes are then copied
    // over unchanged.
    wire::Bytes bytes(zipped.size());
    std::memcpy(bytes.data(), zipped.data(), zipped.size());
    return bytes;
}

}  // namespace

std::string EventBatchPayload::ProductionText(const std::vector<BuildingMakeEvent>& events) {
    std::vector<wire::BuildingMakeEvent> list;
    list.reserve(events.size());
    for (const BuildingMakeEvent& event : events) {
        wire::BuildingMakeEvent record;
        // The number travels as it is, also for names the server's list does not hold.
        record.EventName = static_cast<wire::eBuildingMakeEventName>(static_cast<int32_t>(event.EventName));
        record.MapID = event.MapID;
        record.BuildingID = event.BuildingID;
        record.ProductID = event.ProductID;
        record.DoEventTime = Time(event.DoEventTime);
        record.FullItems = Stacks(event.FullItems);
        list.push_back(std::move(record));
    }
    return wire::EventListJson::ToText(list);
}

std::string EventBatchPayload::CampfireText(const std::vector<CampfireEvent>& events) {
    std::vector<wire::CampfireEvent> list;
    list.reserve(events.size());
    for (const CampfireEvent& event : events) {
        wire::CampfireEvent record;
        // Cast through the plain number as in ProductionText, so the value is kept and not checked
        // against the wire enum.
        record.EventName = static_cast<wire::eCampfireEventName>(static_cast<int32_t>(event.EventName));
        record.MapID = event.MapID;
        record.BuildingID = event.BuildingID;
        record.NewOrderID = event.NewOrderID;
        record.Index = event.Index;
        record.DoEventTime = Time(event.DoEventTime);
        record.FullItems = Stacks(event.FullItems);
        list.push_back(std::move(record));
    }
    return wire::EventListJson::ToText(list);
}

// Writes a bare list of stacks, without an event around it.
std::string EventBatchPayload::ItemsText(const std::vector<ItemValueStateData>& items) {
    const auto stacks = Stacks(items);
    return wire::EventListJson::ToText(std::span<const std::optional<wire::ItemValueStateData>>(*stacks));
}

wire::Bytes EventBatchPayload::Production(const std::vector<BuildingMakeEvent>& events) {
    return Zipped(ProductionText(events));
}

wire::Bytes EventBatchPayload::Campfire(const std::vector<CampfireEvent>& events) {
    return Zipped(CampfireText(events));
}

wire::Bytes EventBatchPayload::Items(const std::vector<ItemValueStateData>& items) {
    return Zipped(ItemsText(items));
}

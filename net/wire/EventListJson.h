#pragma once

#include <optional>
#include <span>
#include <string>

#include "net/wire/ItemValueStateData.h"
#include "net/wire/RequestRecords.h"
#include "net/wire/UtcTime.h"

namespace wire {

// The compact JSON text of the record lists that travel inside byte arrays (the caller gzips it):
// one object per record with the members in declaration order, enumerations as numbers, times as
// ISO 8601 UTC text and item stacks as {"ID", "Cnt"} objects.
class EventListJson {
public:
    static std::string ToText(std::span<const BuildingMakeEvent> events);
    static std::string ToText(std::span<const CampfireEvent> events);
    static std::string ToText(std::span<const std::optional<ItemValueStateData>> items);
    // "2024-01-01T00:00:00Z", with a fraction of up to seven digits and no trailing zeros.
    static std::string FormatTime(UtcTime time);
};

}  // namespace wire

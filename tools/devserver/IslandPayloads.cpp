/*
 * Turns the zipped byte arrays of island calls into typed event and item lists. ReadList takes the
 * bytes through size check, gunzip, depth-limited JSON parse and entry count; the three public
 * readers then walk the resulting array with the small field helpers. Reading is all or nothing:
 * the first entry that fails sets `error` and drops the entries already read. No state is kept
 * between calls.
 */
#include "tools/devserver/IslandPayloads.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/text/Gzip.h"

namespace {

using Json = nlohmann::json;

// Each limit is checked before the step that would spend work on the data: zipped size before
// unzipping, nesting during the parse, entry count before the entries are walked.
std::optional<Json> ReadList(std::span<const std::byte> bytes, std::string& error) {
    if (bytes.size() > IslandPayloads::MaxZippedBytes) {
        error = "the payload is larger than " + std::to_string(IslandPayloads::MaxZippedBytes) + " bytes";
        return std::nullopt;
    }
    const std::span<const uint8_t> raw(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    // The cap on the zipped bytes says little about the text, since gzip can shrink repetitive
    // text a lot, so the unzipped size has its own limit.
    engine::GzipTextResult text = engine::Gzip::DecompressText(raw, IslandPayloads::MaxTextBytes);
    if (!text.Ok()) {
        error = "the payload is no gzip text: " + text.error;
        return std::nullopt;
    }
    // The root list starts at depth 0, an event at 1, its FullItems array at 2, a stack in it at 3
    // and that stack's ID and Cnt at 4, so MaxDepth just fits the deepest valid event. The flag
    // stays set once raised, and from then on the callback has the parser discard values.
    bool tooDeep = false;
    Json list = Json::parse(
        *text.text,
        [&tooDeep](int depth, Json::parse_event_t, Json&) {
            if (depth > IslandPayloads::MaxDepth)
                tooDeep = true;
            return !tooDeep;
        },
        false);
    // The parse is told not to throw, so a syntax error arrives as a discarded value. `tooDeep` is
    // tested first because hitting the limit also damages the result, and the message should name
    // the real cause.
    if (tooDeep || list.is_discarded() || !list.is_array()) {
        error = tooDeep ? "the payload nests too deep" : "the payload is no JSON list";
        return std::nullopt;
    }
    if (list.size() > IslandPayloads::MaxEntries) {
        error = "the payload holds more than " + std::to_string(IslandPayloads::MaxEntries) + " entries";
        return std::nullopt;
    }
    return list;
}

// A missing key, a string or a float such as 1.0 gives false, and `value` is written only on
// success. The number is held in 64 bits for the comparison, so 2147483648 is refused instead of
// being narrowed to a negative int.
bool Int(const Json& object, const char* key, int& value) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer())
        return false;
    const int64_t number = found->get<int64_t>();
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
        return false;
    value = static_cast<int>(number);
    return true;
}

bool Stack(const Json& object, ItemValueStateData& item) {
    return object.is_object() && Int(object, "ID", item.ID) && Int(object, "Cnt", item.Cnt);
}

// The key must be present, though its array may be empty. The entry limit applies here to each
// event's own stacks, separately from the limit on the outer list.
bool Stacks(const Json& object, std::vector<ItemValueStateData>& items) {
    const auto found = object.find("FullItems");
    if (found == object.end() || !found->is_array() || found->size() > IslandPayloads::MaxEntries)
        return false;
    for (const Json& entry : *found) {
        ItemValueStateData item;
        if (!Stack(entry, item))
            return false;
        items.push_back(item);
    }
    return true;
}

bool Time(const Json& object, engine::DateTime& time) {
    const auto found = object.find("DoEventTime");
    if (found == object.end() || !found->is_string())
        return false;
    const std::optional<engine::DateTime> parsed = engine::DateTime::Parse(found->get<std::string>());
    if (!parsed)
        return false;
    // Only a Local time is shifted; other kinds keep their digits and are labelled Utc. On a
    // machine two hours ahead of UTC, a Local 10:00 becomes 08:00, while an unmarked 10:00 stays
    // 10:00.
    time = parsed->Kind() == engine::DateTimeKind::Local ? parsed->ToUniversalTime()
                                                         : parsed->WithKind(engine::DateTimeKind::Utc);
    return true;
}

}  // namespace

std::optional<std::vector<BuildingMakeEvent>> IslandPayloads::BuildingMakeEvents(
    std::span<const std::byte> bytes, std::string& error) {
    std::optional<Json> list = ReadList(bytes, error);
    if (!list)
        return std::nullopt;
    std::vector<BuildingMakeEvent> events;
    for (const Json& entry : *list) {
        BuildingMakeEvent event;
        int name = -1;
        // The name is checked against the enum's range before the cast below. FullItemWhiteGem
        // serves as the upper bound, so an enumerator added after it is refused until this line
        // changes.
        if (!entry.is_object() || !Int(entry, "EventName", name) || name < 0 ||
            name > static_cast<int>(eBuildingMakeEventName::FullItemWhiteGem) ||
            !Int(entry, "MapID", event.MapID) || !Int(entry, "BuildingID", event.BuildingID) ||
            !Int(entry, "ProductID", event.ProductID) || !Time(entry, event.DoEventTime) ||
            !Stacks(entry, event.FullItems)) {
            // Good entries have all been pushed by now, so the size is the zero-based index of the
            // failing one: after two good events the message says event 2.
            error = "production event " + std::to_string(events.size()) + " does not read";
            return std::nullopt;
        }
        event.EventName = static_cast<eBuildingMakeEventName>(name);
        events.push_back(std::move(event));
    }
    return events;
}

std::optional<std::vector<CampfireEvent>> IslandPayloads::CampfireEvents(std::span<const std::byte> bytes,
                                                                         std::string& error) {
    std::optional<Json> list = ReadList(bytes, error);
    if (!list)
        return std::nullopt;
    std::vector<CampfireEvent> events;
    for (const Json& entry : *list) {
        CampfireEvent event;
        int name = -1;
        // Same checks as for production events, but bounded by the campfire enum, whose values are
        // separate, and with NewOrderID and Index in place of ProductID.
        if (!entry.is_object() || !Int(entry, "EventName", name) || name < 0 ||
            name > static_cast<int>(eCampfireEventName::FullItemWhiteGem) ||
            !Int(entry, "MapID", event.MapID) || !Int(entry, "BuildingID", event.BuildingID) ||
            !Int(entry, "NewOrderID", event.NewOrderID) || !Int(entry, "Index", event.Index) ||
            !Time(entry, event.DoEventTime) || !Stacks(entry, event.FullItems)) {
            error = "campfire event " + std::to_string(events.size()) + " does not read";
            return std::nullopt;
        }
        event.EventName = static_cast<eCampfireEventName>(name);
        events.push_back(std::move(event));
    }
    return events;
}

std::optional<std::vector<ItemValueStateData>> IslandPayloads::Items(std::span<const std::byte> bytes,
                                                                     std::string& error) {
    std::optional<Json> list = ReadList(bytes, error);
    if (!list)
        return std::nullopt;
    std::vector<ItemValueStateData> items;
    for (const Json& entry : *list) {
        ItemValueStateData item;
        // A bare list of stacks uses the same reader as the FullItems of an event, so both accept
        // exactly the same entry shape.
        if (!Stack(entry, item)) {
            error = "item " + std::to_string(items.size()) + " does not read";
            return std::nullopt;
        }
        items.push_back(item);
    }
    return items;
}

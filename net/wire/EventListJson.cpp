/*
 * Turns lists of building and campfire events, or of items, into compact JSON text. ToText passes
 * events through ListText to the matching EventJson overload, which writes items through ItemsJson
 * and times through FormatTime. The ordered JSON type keeps keys in the order of assignment, so
 * moving a line in these functions changes the text produced. Missing lists and items become null
 * and are not dropped.
 */
#include "net/wire/EventListJson.h"

#include <cstdio>

#include <nlohmann/json.hpp>

namespace wire {
namespace {

using Json = nlohmann::ordered_json;

struct CivilDate {
    int64_t year;
    unsigned month;
    unsigned day;
};

// Civil date of a count of days since 1970-01-01 (proleptic Gregorian).
CivilDate CivilFromDays(int64_t days) {
    // Shifts the count to start at 1 March of year 0. With years starting in March, the leap day
    // falls at the end of the year.
    days += 719468;
    // An era is 400 years, or 146097 days. Division truncates toward zero, so negatives are
    // shifted first: -1 gives era -1, not 0.
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    // Takes out the leap days so that dividing by 365 gives the year. For 1970-01-01, days is
    // 719468, the era 4, dayOfEra 135080 and yearOfEra 369.
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Counts months from March as 0. Carrying on with 1970-01-01, dayOfYear 306 gives index 10 and
    // day 1.
    const unsigned monthIndex = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const unsigned month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    // January and February belong to the March-based year before, hence the added 1: 369 + 1600 +
    // 1 = 1970.
    return {static_cast<int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

Json ItemJson(const std::optional<ItemValueStateData>& item) {
    if (!item) {
        return nullptr;
    }
    Json object = Json::object();
    object["ID"] = item->ID;
    object["Cnt"] = item->Cnt;
    return object;
}

// A null list gives null and an empty one gives [], so the reader can tell them apart.
Json ItemsJson(const NullableList<std::optional<ItemValueStateData>>& items) {
    if (!items) {
        return nullptr;
    }
    Json array = Json::array();
    for (const auto& item : *items) {
        array.push_back(ItemJson(item));
    }
    return array;
}

Json EventJson(const BuildingMakeEvent& event) {
    Json object = Json::object();
    // Written as the enumerator's number, so renumbering the enum would change the text.
    object["EventName"] = static_cast<int32_t>(event.EventName);
    object["MapID"] = event.MapID;
    object["BuildingID"] = event.BuildingID;
    object["ProductID"] = event.ProductID;
    object["DoEventTime"] = EventListJson::FormatTime(event.DoEventTime);
    object["FullItems"] = ItemsJson(event.FullItems);
    return object;
}

Json EventJson(const CampfireEvent& event) {
    Json object = Json::object();
    object["EventName"] = static_cast<int32_t>(event.EventName);
    object["MapID"] = event.MapID;
    object["BuildingID"] = event.BuildingID;
    object["NewOrderID"] = event.NewOrderID;
    object["Index"] = event.Index;
    object["DoEventTime"] = EventListJson::FormatTime(event.DoEventTime);
    object["FullItems"] = ItemsJson(event.FullItems);
    return object;
}

// Both EventJson overloads must stay above this template: they sit in the unnamed namespace, where
// argument-dependent lookup on the event type would not find them later.
template <class Event>
std::string ListText(std::span<const Event> events) {
    Json array = Json::array();
    for (const Event& event : events) {
        array.push_back(EventJson(event));
    }
    return array.dump();
}

}  // namespace

std::string EventListJson::ToText(std::span<const BuildingMakeEvent> events) {
    return ListText(events);
}

std::string EventListJson::ToText(std::span<const CampfireEvent> events) {
    return ListText(events);
}

// A null item stays in the array as null, so positions match the input. An empty span gives [].
std::string EventListJson::ToText(std::span<const std::optional<ItemValueStateData>> items) {
    Json array = Json::array();
    for (const auto& item : items) {
        array.push_back(ItemJson(item));
    }
    return array.dump();
}

std::string EventListJson::FormatTime(UtcTime time) {
    const int64_t totalSeconds = time.Ticks() / UtcTime::kTicksPerSecond - UtcTime::kUnixEpochSeconds;
    int64_t days = totalSeconds / 86400;
    int64_t secondsOfDay = totalSeconds % 86400;
    // Rounds down for times before 1970: -1 second becomes day -1 with 86399 seconds, which is
    // 1969-12-31T23:59:59.
    if (secondsOfDay < 0) {
        secondsOfDay += 86400;
        --days;
    }
    const CivilDate date = CivilFromDays(days);
    char text[40];
    int length = std::snprintf(
        text, sizeof text, "%04lld-%02u-%02uT%02lld:%02lld:%02lld", static_cast<long long>(date.year),
        date.month, date.day, static_cast<long long>(secondsOfDay / 3600),
        static_cast<long long>(secondsOfDay / 60 % 60), static_cast<long long>(secondsOfDay % 60));
    std::string result(text, static_cast<size_t>(length));
    int64_t fraction = time.Ticks() % UtcTime::kTicksPerSecond;
    // Whole seconds get no decimal point at all.
    if (fraction != 0) {
        // Seven digits match ten million ticks a second. Trailing zeros are cut and leading ones
        // padded back: 50000 ticks become 5 with three digits, or .005. The loop ends because
        // fraction is not zero.
        int digits = 7;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        length = std::snprintf(text, sizeof text, ".%0*lld", digits, static_cast<long long>(fraction));
        result.append(text, static_cast<size_t>(length));
    }
    result += 'Z';
    return result;
}

}  // namespace wire

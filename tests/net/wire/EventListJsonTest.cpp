/*
 * Pins the exact JSON text made from event queues and item lists. Whole strings are compared, so
 * key order, the lack of spaces and the time format are all part of the check. Events appear in
 * queue order, enumerations as numbers, and a list that was not filled in as an empty array.
 */
#include <gtest/gtest.h>

#include "WireTestSupport.h"
#include "net/wire/EventListJson.h"

namespace wire::test {
namespace {

TEST(EventListJsonTest, QueueBecomesCompactArrayInQueueOrder) {
    BuildingMakeEvent make;
    make.EventName = eBuildingMakeEventName::MakeProduct;
    make.MapID = 1;
    make.BuildingID = 4;
    make.ProductID = 1006;
    make.DoEventTime = Time(2024, 1, 1, 8, 30, 5);
    // Copied after make is complete, so it shares the map, building and time, and only the changed
    // members differ in the text.
    BuildingMakeEvent reward = make;
    reward.EventName = eBuildingMakeEventName::GetReward;
    reward.ProductID = 0;
    BuildingMakeEvent whiteStone;
    whiteStone.EventName = static_cast<eBuildingMakeEventName>(7);
    whiteStone.MapID = 1;
    // 123,400,000 nanoseconds are 0.1234 seconds; the trailing zeros are dropped from the text.
    whiteStone.DoEventTime = *UtcTime::FromUnix(1704067200, 123'400'000);
    whiteStone.FullItems = std::vector<std::optional<ItemValueStateData>>{ItemValueStateData{200001, 3}};
    const std::vector<BuildingMakeEvent> queue{make, reward, whiteStone};
    EXPECT_EQ(
        EventListJson::ToText(queue),
        R"([{"EventName":0,"MapID":1,"BuildingID":4,"ProductID":1006,"DoEventTime":"2024-01-01T08:30:05Z",)"
        R"("FullItems":[]},{"EventName":5,"MapID":1,"BuildingID":4,"ProductID":0,)"
        R"("DoEventTime":"2024-01-01T08:30:05Z","FullItems":[]},{"EventName":7,"MapID":1,"BuildingID":0,)"
        R"("ProductID":0,"DoEventTime":"2024-01-01T00:00:00.1234Z","FullItems":[{"ID":200001,"Cnt":3}]}])");
}

TEST(EventListJsonTest, CampfireKeysAndNeededItems) {
    CampfireEvent refresh;
    refresh.EventName = eCampfireEventName::RefreshQuest;
    refresh.BuildingID = 9;
    refresh.NewOrderID = 31;
    refresh.Index = 2;
    refresh.DoEventTime = Time(1999, 12, 31, 23, 59, 59);
    EXPECT_EQ(EventListJson::ToText(std::vector<CampfireEvent>{refresh}),
              R"([{"EventName":1,"MapID":0,"BuildingID":9,"NewOrderID":31,"Index":2,)"
              R"("DoEventTime":"1999-12-31T23:59:59Z","FullItems":[]}])");
    // An absent item keeps its place in the array as null instead of being left out.
    const std::vector<std::optional<ItemValueStateData>> needed{ItemValueStateData{5, 1}, std::nullopt};
    EXPECT_EQ(EventListJson::ToText(needed), R"([{"ID":5,"Cnt":1},null])");
}

TEST(EventListJsonTest, TimesKeepUpToSevenFractionDigits) {
    EXPECT_EQ(EventListJson::FormatTime(UtcTime::Min()), "0001-01-01T00:00:00Z");
    // 100 nanoseconds is the smallest step that seven digits can show, so the leading zeros must
    // survive.
    EXPECT_EQ(EventListJson::FormatTime(*UtcTime::FromUnix(0, 100)), "1970-01-01T00:00:00.0000001Z");
    // These seconds fall on 29 February 2000, which also checks the leap day of a century year.
    EXPECT_EQ(EventListJson::FormatTime(*UtcTime::FromUnix(951827415, 500'000'000)),
              "2000-02-29T12:30:15.5Z");
    EXPECT_EQ(EventListJson::FormatTime(UtcTime::Max()), "9999-12-31T23:59:59.9999999Z");
}

}  // namespace
}  // namespace wire::test

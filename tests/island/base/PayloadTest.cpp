// The batch and need-item payloads: their JSON text as the server reads it, and the development
// server's bounded reader of them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/util/StringZip.h"
#include "engine/text/DateTime.h"
#include "island/base/make/EventBatchPayload.h"
#include "tools/devserver/IslandPayloads.h"

namespace island_test {
namespace {

// Checks both directions of the batch payloads: the text functions against exact JSON literals,
// and the zipped payloads by handing them to the IslandPayloads readers and comparing the records
// that come back. The refusal test skips the payload writer and zips hand-written JSON, so the
// reader also meets text the writer is not asked to make. The time helper is fixed to one UTC day,
// which is why the expected stamps end in Z. The readers report failure through a falsy result
// together with a string owned by the caller.
engine::DateTime At(int hour, int minute, int second, int millisecond = 0) {
    return *engine::DateTime::FromParts(2026, 3, 1, hour, minute, second, millisecond,
                                        engine::DateTimeKind::Utc);
}

// StringZip works in uint8_t and wire::Bytes in std::byte, so the bytes are copied across
// unchanged into a buffer of the same size.
wire::Bytes Zip(const std::string& text) {
    const std::vector<uint8_t> zipped = StringZip::Zip(text);
    wire::Bytes bytes(zipped.size());
    std::memcpy(bytes.data(), zipped.data(), zipped.size());
    return bytes;
}

TEST(PayloadTest, AProductionBatchIsTheCompactListOfItsEventsInOrder) {
    BuildingMakeEvent make;
    make.EventName = eBuildingMakeEventName::MakeProduct;
    make.MapID = 0;
    make.BuildingID = 5;
    make.ProductID = 30400;
    // The 500 milliseconds are written as ".5", without trailing zeros; the second event falls on
    // a whole second and has no fraction at all.
    make.DoEventTime = At(12, 0, 0, 500);
    BuildingMakeEvent buy;
    // BuildingID and ProductID stay unset here, and the text must still carry them as 0. Members
    // are not dropped for holding their default.
    buy.EventName = eBuildingMakeEventName::FullItemWhiteGem;
    buy.MapID = 1;
    buy.DoEventTime = At(12, 0, 1);
    buy.FullItems = {{200001, 3}};
    // The comparison is on the whole string, so member order, the absence of spaces and the order
    // of the events all count.
    EXPECT_EQ(
        EventBatchPayload::ProductionText({make, buy}),
        R"([{"EventName":0,"MapID":0,"BuildingID":5,"ProductID":30400,"DoEventTime":"2026-03-01T12:00:00.5Z",)"
        R"("FullItems":[]},{"EventName":7,"MapID":1,"BuildingID":0,"ProductID":0,)"
        R"("DoEventTime":"2026-03-01T12:00:01Z","FullItems":[{"ID":200001,"Cnt":3}]}])");
}

TEST(PayloadTest, ACampfireBatchCarriesItsSlotsAndTheWhiteStoneNumber) {
    CampfireEvent event;
    // This enumerator is written as 6, while the production one of the same name is written as 7.
    // The two enums number their events separately, so their values cannot be exchanged.
    event.EventName = eCampfireEventName::FullItemWhiteGem;
    event.MapID = 0;
    event.DoEventTime = At(9, 30, 0);
    CampfireEvent refresh;
    refresh.EventName = eCampfireEventName::RefreshQuest;
    refresh.BuildingID = 2;
    refresh.NewOrderID = 7;
    refresh.Index = 3;
    refresh.DoEventTime = At(9, 31, 0);
    EXPECT_EQ(
        EventBatchPayload::CampfireText({event, refresh}),
        R"([{"EventName":6,"MapID":0,"BuildingID":0,"NewOrderID":0,"Index":0,)"
        R"("DoEventTime":"2026-03-01T09:30:00Z","FullItems":[]},{"EventName":1,"MapID":0,"BuildingID":2,)"
        R"("NewOrderID":7,"Index":3,"DoEventTime":"2026-03-01T09:31:00Z","FullItems":[]}])");
}

TEST(PayloadTest, TheNeedListKeepsEveryEntry) {
    // A negative ID and a zero count pass through unfiltered and in order.
    EXPECT_EQ(EventBatchPayload::ItemsText({{-1, 5}, {0, 0}, {200001, 3}}),
              R"([{"ID":-1,"Cnt":5},{"ID":0,"Cnt":0},{"ID":200001,"Cnt":3}])");
}

TEST(PayloadTest, TheServerReadsBackWhatTheDeviceSends) {
    BuildingMakeEvent make;
    make.EventName = eBuildingMakeEventName::GetReward;
    make.MapID = 1;
    make.BuildingID = 5;
    make.DoEventTime = At(12, 0, 0, 250);
    make.FullItems = {{200002, 4}};
    std::string error;
    // The same event is sent twice to show that duplicates are neither merged nor dropped: two go
    // in and two must come out.
    const auto events =
        IslandPayloads::BuildingMakeEvents(EventBatchPayload::Production({make, make}), error);
    // A fatal assertion, because the lines after it dereference the result.
    ASSERT_TRUE(events) << error;
    ASSERT_EQ(events->size(), 2u);
    EXPECT_EQ((*events)[0], make);
    CampfireEvent refresh;
    refresh.EventName = eCampfireEventName::SkipAds;
    refresh.Index = 2;
    refresh.DoEventTime = At(8, 1, 2);
    const auto campfire = IslandPayloads::CampfireEvents(EventBatchPayload::Campfire({refresh}), error);
    ASSERT_TRUE(campfire) << error;
    EXPECT_EQ((*campfire)[0], refresh);
    const auto items = IslandPayloads::Items(EventBatchPayload::Items({{200001, 3}}), error);
    ASSERT_TRUE(items) << error;
    EXPECT_EQ((*items)[0], ItemValueStateData(200001, 3));
}

TEST(PayloadTest, TheServerRefusesPayloadsThatDoNotRead) {
    // One event that reads correctly. The cases below vary it or break its surroundings, and the
    // last check of the test reads it unaltered, so a refusal can be put down to the change.
    const std::string event =
        R"({"EventName":0,"MapID":0,"BuildingID":5,"ProductID":1,"DoEventTime":"2026-03-01T12:00:00Z","FullItems":[]})";
    // With the loop this makes eleven opening brackets and no closing one.
    std::string nested = "[";
    for (int i = 0; i < 10; ++i)
        nested += "[";
    struct Case {
        std::string what;
        wire::Bytes bytes;
    };
    std::string many = "[";
    // The bound is inclusive, so the list holds MaxEntries + 1 events, one over the limit, with a
    // comma before each but the first.
    for (size_t i = 0; i <= IslandPayloads::MaxEntries; ++i)
        many += (i == 0 ? "" : ",") + event;
    many += "]";
    // Each case aims at a different refusal. The oversized number is 4294967296, which is 2 to the
    // 32nd and so one more than 32 bits can hold; the last case is one space longer than
    // MaxTextBytes.
    const std::vector<Case> cases = {
        {"no gzip", wire::Bytes(8, std::byte{0x41})},
        {"no list", Zip(R"({"EventName":0})")},
        {"an unknown event",
         Zip("[" +
             std::string(
                 R"({"EventName":9,"MapID":0,"BuildingID":5,"ProductID":1,"DoEventTime":"2026-03-01T12:00:00Z","FullItems":[]})") +
             "]")},
        {"a time that does not read",
         Zip("[" +
             std::string(
                 R"({"EventName":0,"MapID":0,"BuildingID":5,"ProductID":1,"DoEventTime":"soon","FullItems":[]})") +
             "]")},
        {"a count too large",
         Zip(R"([{"EventName":0,"MapID":0,"BuildingID":5,"ProductID":4294967296,"DoEventTime":"2026-03-01T12:00:00Z","FullItems":[]}])")},
        {"a member missing",
         Zip(R"([{"EventName":0,"MapID":0,"BuildingID":5,"DoEventTime":"2026-03-01T12:00:00Z","FullItems":[]}])")},
        {"nested too deep", Zip(nested)},
        {"too many events", Zip(many)},
        {"text too long", Zip(std::string(IslandPayloads::MaxTextBytes + 1, ' '))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new string for each case, so a message found afterwards was written by this call and
        // not left over from the one before.
        std::string error;
        EXPECT_FALSE(IslandPayloads::BuildingMakeEvents(c.bytes, error));
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    EXPECT_TRUE(IslandPayloads::BuildingMakeEvents(Zip("[" + event + "]"), error)) << error;
}

}  // namespace
}  // namespace island_test

/*
 * Checks how a save turns into JSON text and back. One hand-built save is compared with a fixed
 * text in both directions, and small literal documents cover what that text can't: absent members,
 * unknown members, stale derived flags, blank and broken input. The remaining tests work on the
 * records in memory, on cloning, on the flags computed from other members and on the equipment
 * record that is created on request. Most reads go through one helper that expects an Ok status.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/save/model/SaveData.h"
#include "data/save/store/SaveDocument.h"
#include "engine/text/TimeSpan.h"
#include "tests/data/save/SmallSaveDocumentText.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

// A small save touching every kind of member: int keys out of numeric order, a fraction and a
// UTC mark on times, absent and present optional records, the derived flags.
SaveData SmallSave() {
    SaveData save;
    save.AppVer = "1.2.3f4";
    save.SID = "user-1";
    save.PlayerInfoData->NickName = "Mia";
    save.PlayerInfoData->PlayerHeadList = {0, 1, 2};
    save.PlayerInfoData->SearchPointFinishTimes.Set("300001", 2);
    save.PlayerInfoData->ItemInfoStateDatas.Set("100004", ItemInfoStateData{100004, 1});
    save.LoginTime = DateTime::FromParts(2026, 3, 4, 5, 6, 7, 0, DateTimeKind::Utc)->AddTicks(1'234'500);

    // Character 10 goes in before character 3, so a container or writer that sorted its keys would
    // change both the text and the key list that the tests compare.
    CharacterValueStateData character(10);
    character.IsHave = true;
    // The time is built without a kind, in contrast to LoginTime, which is built as UTC; the round
    // trip has to keep the two apart.
    character.SetCharacterEquValueData(0, "E1", DateTime::FromParts(2026, 1, 2).value());
    save.CharacterValueStateDatas.Set(10, character);
    save.CharacterValueStateDatas.Set(3, CharacterValueStateData(3));
    save.WorkValueStateDatas.Set(10, WorkValueStateData(10));

    MapValueStateData map(0);
    AreaValueStateData area(1);
    area.State = eAreaState::Unlock;
    map.AreaStateDatas.Set(1, area);
    BuildingValueStateData building(5);
    building.BuildingCampfireStateData.CampfireQuestDatas.emplace_back(7);
    map.BuildingStateDatas.Set(5, building);
    MissionValueStateData mission("Mission_20_HuntArea");
    mission.WorkType = eWorkType::HuntArea;
    // Only the event record is filled in. SPPointData stays absent, so this one mission covers
    // both a present and an absent optional record.
    mission.SPEventData = SPEventPointData{"EV1", 0};
    map.MissionStateDatas.Set(mission.ID, mission);
    save.MapValueStateDatas.Set(0, map);
    save.ItemValueStateDatas.Set(100004, ItemValueStateData(100004, 30));
    save.PlayerMissionProgressDatas.Set("5_1", PlayerMissionProgressData(5, "1"));
    save.PlayerMissionRewardDatas.Set("A1", PlayerMissionRewardData("A1"));
    return save;
}

// Uses EXPECT because the ASSERT macros can't be used in a function that returns a value. After a
// failed read the caller therefore goes on with whatever value the result holds, and the read
// error is printed with the failure.
SaveData ReadOk(const std::string& text) {
    auto read = SaveDocument::Read(text);
    EXPECT_EQ(read.status, engine::JsonReadStatus::Ok) << read.error;
    return std::move(read.value);
}

// Compares the whole text, so a change in member order, number format or spacing fails here even
// if the save would still read back equal.
TEST(SaveDocumentTest, SmallSaveIsWrittenInRecordOrder) {
    EXPECT_EQ(SaveDocument::Write(SmallSave()), SmallSaveDocumentText);
}

TEST(SaveDocumentTest, SmallSaveReadsBackEqualAndWritesTheSameText) {
    const SaveData read = ReadOk(SmallSaveDocumentText);
    EXPECT_EQ(read, SmallSave());
    // Keys come back in the order they were added, 10 then 3, and not in numeric order.
    EXPECT_EQ(read.CharacterValueStateDatas.Keys(), (std::vector<int>{10, 3}));
    EXPECT_TRUE(read.LoginTime.IsIdentical(SmallSave().LoginTime));
    EXPECT_EQ(read.CharacterValueStateDatas.Find(10)->CharacterEquValueDatas.Find("0")->EquTimeE.Kind(),
              DateTimeKind::Unspecified);
    EXPECT_EQ(SaveDocument::Write(read), SmallSaveDocumentText);
}

// A default save has times of zero ticks. The kind is checked next to the ticks, because a zero
// time that lost its UTC mark would still show the right tick count.
TEST(SaveDocumentTest, NewSaveRoundTripsWithItsFourTimesMarkedUtc) {
    const SaveData read = ReadOk(SaveDocument::Write(SaveData{}));
    EXPECT_EQ(read, SaveData{});
    for (const DateTime& time : {read.LoginTime, read.RefreshPointTime, read.PauseTime, read.LeaveTime}) {
        EXPECT_EQ(time.Ticks(), 0);
        EXPECT_EQ(time.Kind(), DateTimeKind::Utc);
    }
}

// Older documents lack members: each keeps the default of its record.
struct MissingMemberCase {
    const char* name;
    const char* document;
    // Walks from the save down to the member that the document leaves out. All the members tested
    // fit an int, so one case type serves every record.
    std::function<int(const SaveData&)> value;
    int expected;
};

class SaveDocumentMissingMemberTest : public ::testing::TestWithParam<MissingMemberCase> {};

// Takes the first mission of island 0 and checks nothing on the way, so the document must hold
// that island with at least one mission. The reference points into the save passed in and is valid
// only as long as that save.
const MissionValueStateData& OnlyMission(const SaveData& save) {
    return save.MapValueStateDatas.Find(0)->MissionStateDatas.begin()->second;
}

// The expected values differ on purpose of the check: 10 for CostSta, 3 for ProductSpace, 1 for
// Level, and -1 or 0 for the others, so a reader that simply zeroed absent members would fail. The
// ID case shows that a record's key is not copied into it: the character stored under "2" without
// an ID reads back with ID 0.
INSTANTIATE_TEST_SUITE_P(
    Defaults, SaveDocumentMissingMemberTest,
    ::testing::Values(
        MissingMemberCase{"MissionCostSta",
                          R"({"MapValueStateDatas":{"0":{"MissionStateDatas":{"M":{"ID":"M"}}}}})",
                          [](const SaveData& s) { return OnlyMission(s).CostSta; }, 10},
        MissingMemberCase{"MissionTotalSec", R"({"MapValueStateDatas":{"0":{"MissionStateDatas":{"M":{}}}}})",
                          [](const SaveData& s) { return OnlyMission(s).TotalSec; }, -1},
        MissingMemberCase{"MissionAttribute",
                          R"({"MapValueStateDatas":{"0":{"MissionStateDatas":{"M":{}}}}})",
                          [](const SaveData& s) { return OnlyMission(s).Attribute; }, -1},
        MissingMemberCase{"MissionAreaPID", R"({"MapValueStateDatas":{"0":{"MissionStateDatas":{"M":{}}}}})",
                          [](const SaveData& s) { return OnlyMission(s).AreaPID; }, -1},
        MissingMemberCase{"WorkUseItem", R"({"WorkValueStateDatas":{"4":{"CharID":4}}})",
                          [](const SaveData& s) { return s.WorkValueStateDatas.Find(4)->UseItem; }, -1},
        MissingMemberCase{"WorkNowFest", R"({"WorkValueStateDatas":{"4":{"CharID":4}}})",
                          [](const SaveData& s) { return s.WorkValueStateDatas.Find(4)->NowFest; }, -1},
        MissingMemberCase{
            "ProductSpace",
            R"({"MapValueStateDatas":{"0":{"BuildingStateDatas":{"5":{"BuildingMakeStateData":{}}}}}})",
            [](const SaveData& s) {
                return s.MapValueStateDatas.Find(0)
                    ->BuildingStateDatas.Find(5)
                    ->BuildingMakeStateData.ProductSpace;
            },
            3},
        MissingMemberCase{"WorkPlaceProductID",
                          R"({"MapValueStateDatas":{"0":{"BuildingStateDatas":{"5":{}}}}})",
                          [](const SaveData& s) {
                              return s.MapValueStateDatas.Find(0)
                                  ->BuildingStateDatas.Find(5)
                                  ->BuildingWorkPlaceStateDate.ProductID;
                          },
                          -1},
        MissingMemberCase{"AdsDMCReset", R"({"PlayerInfoData":{"NickName":"x","Ads_MPSkip":2}})",
                          [](const SaveData& s) { return s.PlayerInfoData->Ads_DMCReset; }, 0},
        MissingMemberCase{"MainStoryProgress", R"({"MapValueStateDatas":{"0":{"ID":0,"Level":4}}})",
                          [](const SaveData& s) { return s.MapValueStateDatas.Find(0)->MainStoryProgress; },
                          0},
        MissingMemberCase{"CharacterLevel", R"({"CharacterValueStateDatas":{"2":{"IsHave":true}}})",
                          [](const SaveData& s) { return s.CharacterValueStateDatas.Find(2)->Level; }, 1},
        MissingMemberCase{"MissingIdReadsZero", R"({"CharacterValueStateDatas":{"2":{"IsHave":true}}})",
                          [](const SaveData& s) { return s.CharacterValueStateDatas.Find(2)->ID; }, 0},
        MissingMemberCase{
            "CampfireOrderIdReadsZero",
            R"({"MapValueStateDatas":{"0":{"BuildingStateDatas":{"5":{"BuildingCampfireStateData":)"
            R"({"CampfireQuestDatas":[{}]}}}}}})",
            [](const SaveData& s) {
                // The list holds one empty object, which still becomes a slot; its OrderID reads
                // 0, not the -1 that a seeded slot without an order carries.
                return s.MapValueStateDatas.Find(0)
                    ->BuildingStateDatas.Find(5)
                    ->BuildingCampfireStateData.CampfireQuestDatas.at(0)
                    .OrderID;
            },
            0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(SaveDocumentMissingMemberTest, KeepsTheDefault) {
    const SaveData read = ReadOk(GetParam().document);
    EXPECT_EQ(GetParam().value(read), GetParam().expected);
}

TEST(SaveDocumentTest, DerivedFlagsAreWrittenButDerivedAgainOnRead) {
    // The flags in this text contradict the members they derive from. State 2 is not an unlocked
    // state, work type 1 gives no challenge and no SP record is present, so each flag stored as
    // true must read as false.
    const SaveData read = ReadOk(
        R"({"MapValueStateDatas":{"0":{"AreaStateDatas":{"1":{"ID":1,"State":2,"IsUnlock":true}},)"
        R"("MissionStateDatas":{"M":{"WorkType":1,"HaveChallenge":true,"HaveSPPoint":true,"HaveSPChallenge":true}}}}})");
    const MapValueStateData& map = *read.MapValueStateDatas.Find(0);
    EXPECT_FALSE(map.AreaStateDatas.Find(1)->IsUnlock());
    const MissionValueStateData& mission = *map.MissionStateDatas.Find("M");
    EXPECT_FALSE(mission.HaveChallenge());
    EXPECT_FALSE(mission.HaveSPPoint());
    EXPECT_FALSE(mission.HaveSPChallenge());
}

TEST(SaveDocumentTest, DerivedFlagsFollowTheirMembers) {
    struct Case {
        eWorkType work;
        bool spPoint;
        bool spEvent;
        bool challenge, haveSP, spChallenge, spEventPoint;
    };
    // Each row gives the work type and which SP records exist, then the four flags. HaveChallenge
    // depends on the work type alone, HaveSPPoint is true if either record exists, HaveSPChallenge
    // follows SPPointData and HaveSPEventPoint follows SPEventData. The HuntArea row, with just
    // the event record, therefore gives false, true, false, true.
    const Case cases[] = {
        {eWorkType::MissionPoint, false, false, true, false, false, false},
        {eWorkType::Festival, true, false, true, true, true, false},
        {eWorkType::HuntArea, false, true, false, true, false, true},
        {eWorkType::AreaExplore, true, true, false, true, true, true},
    };
    for (const Case& c : cases) {
        MissionValueStateData mission("M");
        mission.WorkType = c.work;
        if (c.spPoint)
            mission.SPPointData = SearchPointWorkingData(1);
        if (c.spEvent)
            mission.SPEventData = SPEventPointData{};
        EXPECT_EQ(mission.HaveChallenge(), c.challenge);
        EXPECT_EQ(mission.HaveSPPoint(), c.haveSP);
        EXPECT_EQ(mission.HaveSPChallenge(), c.spChallenge);
        EXPECT_EQ(mission.HaveSPEventPoint(), c.spEventPoint);
    }
    // Runs through the state values 0 to 6; 5 and 6 count as unlocked and the five below them do
    // not.
    for (int state = 0; state <= 6; ++state) {
        AreaValueStateData area(1);
        area.State = static_cast<eAreaState>(state);
        EXPECT_EQ(area.IsUnlock(), state == 5 || state == 6) << state;
    }
}

TEST(SaveDocumentTest, ReadingIgnoresUnknownMembersAndAnyOrder) {
    // Unknown members appear at the top level, with nested values to skip, and inside an item
    // record. SID also stands before AppVer, and the item's Cnt before its ID, so members must be
    // matched by name and not by position.
    const SaveData read = ReadOk(R"({ "Unknown": [1, {"x": 2}],
        "SID" : "b", "AppVer":"a",
        "ItemValueStateDatas": {"7": {"Cnt": 3, "Extra": true, "ID": 7}} })");
    EXPECT_EQ(read.SID, "b");
    EXPECT_EQ(read.AppVer, "a");
    EXPECT_EQ(*read.ItemValueStateDatas.Find(7), ItemValueStateData(7, 3));
}

TEST(SaveDocumentTest, BlankAndBrokenTextsAreToldApart) {
    EXPECT_EQ(SaveDocument::Read("").status, engine::JsonReadStatus::Empty);
    EXPECT_EQ(SaveDocument::Read(" \n\t ").status, engine::JsonReadStatus::Empty);
    // A bare null is valid JSON but counts as no document, the same as blank text. A bare array is
    // valid too, yet it is Invalid because the root has to be an object.
    EXPECT_EQ(SaveDocument::Read("null").status, engine::JsonReadStatus::Empty);
    const std::string text = SmallSaveDocumentText;
    EXPECT_EQ(SaveDocument::Read(text.substr(0, text.size() / 2)).status, engine::JsonReadStatus::Invalid);
    EXPECT_EQ(SaveDocument::Read("[1, 2]").status, engine::JsonReadStatus::Invalid);
}

TEST(SaveDocumentTest, CloneSharesNothing) {
    const SaveData original = SmallSave();
    SaveData copy = original.Clone();
    // The profile is held through a pointer, so the clone needs a profile object of its own;
    // otherwise the new nickname would show up in the original.
    EXPECT_NE(copy.PlayerInfoData.get(), original.PlayerInfoData.get());
    copy.PlayerInfoData->NickName = "Other";
    copy.MapValueStateDatas.Find(0)
        ->BuildingStateDatas.Find(5)
        ->BuildingCampfireStateData.CampfireQuestDatas.at(0)
        .OrderID = 99;
    EXPECT_EQ(original.PlayerInfoData->NickName, "Mia");
    // Writing the original again compares all its members at once, including the campfire order
    // nested inside island 0, which must still be 7 and not 99.
    EXPECT_EQ(SaveDocument::Write(original), SmallSaveDocumentText);

    const BuildingValueStateData& building = *original.MapValueStateDatas.Find(0)->BuildingStateDatas.Find(5);
    BuildingValueStateData buildingCopy = building.Clone();
    buildingCopy.BuildingWorkPlaceStateDate.EquStateData = EquipageValueStateData("E9");
    EXPECT_FALSE(building.BuildingWorkPlaceStateDate.EquStateData.has_value());
}

TEST(SaveDocumentTest, CharacterEquipmentRecordIsCreatedOnceAndReplacedBySet) {
    CharacterValueStateData character(1);
    // Asking for a record that doesn't exist creates it with default values and returns a
    // reference to the stored one. That is why the edit made through this reference is seen by the
    // next call, which returns the same address.
    CharacterEquValueData& first = character.GetCharacterEquValueData(2);
    EXPECT_EQ(first, CharacterEquValueData{});
    first.EquID = "kept";
    EXPECT_EQ(&character.GetCharacterEquValueData(2), &first);
    EXPECT_EQ(character.GetCharacterEquValueData(2).EquID, "kept");

    const DateTime lock = DateTime::FromParts(2026, 5, 1).value();
    character.SetCharacterEquValueData(2, "E2", lock);
    // The index 2 is stored under the text key "2". The record is looked up afresh after the set
    // call, and the size of 1 shows that the old record was replaced and not joined by a second
    // one.
    const CharacterEquValueData& set = *character.CharacterEquValueDatas.Find("2");
    EXPECT_EQ(set.MapID, 2);
    EXPECT_EQ(set.EquID, "E2");
    EXPECT_EQ(set.EquTimeE, lock);
    EXPECT_EQ(character.CharacterEquValueDatas.size(), 1u);
}

}  // namespace

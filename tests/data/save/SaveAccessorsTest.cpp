/*
 * Exercises the accessors of the live save: what they create, seed, replace, list and warn about.
 * Each test works on Save() and checks the outcome through another accessor or directly in
 * SaveData, where a look-up creates nothing. Many getters create a missing record, and several
 * accessors that take an island seed it from its layout first, so the order of calls inside a test
 * decides what exists at each check. Table rows come from the fake seed source; where a needed row
 * is missing, the tests expect a warning and a skipped record.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/data/save/SaveTestFixture.h"

namespace {

class SaveAccessorsTest : public SaveTestFixture {
protected:
    void SetUp() override {
        SaveTestFixture::SetUp();
        // Only island 0 gets a layout; the other island numbers used below start without one.
        seeds->layouts[0] = SampleLayout();
        // Orders 100 to 103 all belong to island 0 at map level 1 and level 1, each with its own
        // character from 0 to 3.
        for (int order = 0; order < 4; ++order)
            seeds->AddOrder(100 + order, 0, 1, 1, order);
    }
    size_t Warnings() { return Log().Count(engine::LogLevel::Warning); }
};

TEST_F(SaveAccessorsTest, GettersCreateRecordsWithTheirDefaults) {
    const MissionValueStateData& mission = Save().Get_MissionValueStateData(3, "M1");
    // Equality with a fresh record would still hold if a default changed, so the single fields
    // below pin the values themselves.
    EXPECT_EQ(mission, MissionValueStateData("M1"));
    EXPECT_EQ(mission.AreaPID, -1);
    EXPECT_EQ(mission.CostSta, 10);
    EXPECT_EQ(mission.State, eMissionPointState::Idle);
    EXPECT_EQ(mission.TotalSec, -1);
    EXPECT_EQ(mission.Attribute, -1);

    const AreaValueStateData& area = Save().Get_AreaValueStateData(3, 8);
    EXPECT_EQ(area.ID, 8);
    EXPECT_EQ(area.State, eAreaState::Lock);
    EXPECT_EQ(area.CharID, -1);

    const BuildingValueStateData& building = Save().Get_BuildingValueStateData(3, 9);
    EXPECT_EQ(building, BuildingValueStateData(9));
    EXPECT_EQ(building.Level, 0);
    EXPECT_EQ(building.UpgradeID, -1);

    EXPECT_EQ(Save().Get_CharacterValueStateData(4).Level, 1);
    EXPECT_FALSE(Save().Get_CharacterValueStateData(4).IsHave);
    EXPECT_EQ(Save().Get_DramaRandomValueStateData(3, "D").AreaPointID, -1);
    EXPECT_EQ(Save().Get_ResearchValueStateData(3, 2).Level, 0);
    const PlayerMissionRewardData& reward = Save().Get_PlayerMissionRewardData("A1");
    EXPECT_EQ(reward.AchievementID, "A1");
    EXPECT_EQ(reward.FinishTime.Kind(), engine::DateTimeKind::Utc);

    const WorkValueStateData& work = Save().Get_WorkValueStateData(6);
    EXPECT_EQ(work.CharID, 6);
    EXPECT_EQ(work.WorkType, eWorkType::None);
    EXPECT_EQ(work.UseItem, -1);
    EXPECT_EQ(work.NowFest, -1);
    // The getter above stored the record, so the plain existence test now finds it.
    EXPECT_TRUE(Save().Have_WorkValueStateData(6));
}

TEST_F(SaveAccessorsTest, GettersHandOutTheLiveRecordThatStaysPutWhileOthersAreAdded) {
    CharacterValueStateData& first = Save().Get_CharacterValueStateData(1);
    // Adds 198 records, enough to make a container that moves its elements relocate the first one.
    // Callers hold such references while others are created, so both the value and the address
    // have to survive.
    for (int id = 2; id < 200; ++id)
        Save().Get_CharacterValueStateData(id);
    first.Exp = 42;
    EXPECT_EQ(Save().Get_CharacterValueStateData(1).Exp, 42);
    EXPECT_EQ(&Save().Get_CharacterValueStateData(1), &first);
}

TEST_F(SaveAccessorsTest, HaveAndRemoveCreateNothing) {
    EXPECT_FALSE(Save().Have_CharacterValueStateData(1));
    EXPECT_FALSE(Save().Have_WorkValueStateData(1));
    // Removing a record that does not exist has no effect, and in particular does not create it
    // first.
    Save().Remove_WorkValueStateData(1);
    EXPECT_TRUE(Save().SaveData.CharacterValueStateDatas.empty());
    EXPECT_TRUE(Save().SaveData.WorkValueStateDatas.empty());
    // With a record present, the same removal has something to take away.
    Save().Get_WorkValueStateData(1);
    Save().Remove_WorkValueStateData(1);
    EXPECT_FALSE(Save().Have_WorkValueStateData(1));
}

TEST_F(SaveAccessorsTest, AnEquipmentPieceIsReadWithoutBeingCreated) {
    EquipageValueStateData kept("K");
    kept.ItemID = 400001;
    Save().Set_EquipageValueStateData(3, "K", kept);
    EXPECT_EQ(Save().Get_EquipageValueStateData(3, "K"), kept);
    // A missing piece is answered with a default that carries the requested id but is not stored,
    // so the id list below still holds only K.
    EXPECT_EQ(Save().Get_EquipageValueStateData(3, "E"), EquipageValueStateData("E"));
    EXPECT_EQ(Save().GetIDList_EquipageValueStateData(3), std::vector<std::string>{"K"});
}

TEST_F(SaveAccessorsTest, MapAccessorsSeedAMissingIslandFirst) {
    using Access = std::function<void(SaveDataSystem&)>;
    // Each of these has to seed island 0 even when it only asks, removes or lists, because the
    // answer depends on what the layout puts there.
    const std::pair<const char*, Access> seeding[] = {
        {"Contains_Mission",
         [](SaveDataSystem& s) { EXPECT_FALSE(s.Contains_MissionValueStateData(0, "X")); }},
        {"Remove_Mission", [](SaveDataSystem& s) { s.Remove_MissionValueStateData(0, "X"); }},
        {"GetIDList_Equipage",
         [](SaveDataSystem& s) { EXPECT_TRUE(s.GetIDList_EquipageValueStateData(0).empty()); }},
        {"Remove_Equipage", [](SaveDataSystem& s) { s.Remove_EquipageValueStateData(0, "X"); }},
        {"Festival", [](SaveDataSystem& s) { s.Get_FestivalValueStateData(0); }},
        {"Island item ids", [](SaveDataSystem& s) { s.GetIDList_Map_ItemValueStateData(0); }},
    };
    for (const auto& [name, access] : seeding) {
        // Without any island left, whatever is found afterwards was made by this one access.
        Save().SaveData.MapValueStateDatas.Clear();
        access(Save());
        const MapValueStateData* map = Save().SaveData.MapValueStateDatas.Find(0);
        ASSERT_NE(map, nullptr) << name;
        // The three areas come from the sample layout, which tells a seeded island from one that
        // was merely created empty.
        EXPECT_EQ(map->AreaStateDatas.size(), 3u) << name;
    }
    // These answer from what is already stored and must not bring an island into being.
    const std::pair<const char*, Access> notSeeding[] = {
        {"IsAllCharacterWorking", [](SaveDataSystem& s) { s.IsAllCharacterWorking(0); }},
        {"Equipage without map",
         [](SaveDataSystem& s) { EXPECT_EQ(s.Get_EquipageValueStateData_NoMapID("X"), nullptr); }},
        {"Equipage", [](SaveDataSystem& s) { EXPECT_EQ(s.Get_EquipageValueStateData(0, "X").ID, "X"); }},
        {"Festival list", [](SaveDataSystem& s) { EXPECT_TRUE(s.GetList_FestivalValueStateData().empty()); }},
    };
    for (const auto& [name, access] : notSeeding) {
        Save().SaveData.MapValueStateDatas.Clear();
        access(Save());
        EXPECT_TRUE(Save().SaveData.MapValueStateDatas.empty()) << name;
    }
}

TEST_F(SaveAccessorsTest, MissionKeysOfWorks) {
    WorkValueStateData work(1);
    work.MapID = 0;
    work.PlaceID = 7;
    work.MissionID = "Plain";
    // The key is built from the work's island and place, here 0 and 7. The festival key leaves the
    // island out, and the plain getter takes MissionID as it stands.
    EXPECT_EQ(Save().Get_MissionValueStateData_AreaExplore(work).ID, "Mission_0_7_AreaExplore");
    EXPECT_EQ(Save().Get_MissionValueStateData_BuildingUpgrade(work).ID, "Mission_0_7_BuildingUpgrade");
    EXPECT_EQ(Save().Get_MissionValueStateData_Festival(work).ID, "Mission_7_Festival");
    EXPECT_EQ(Save().Get_MissionValueStateData(work).ID, "Plain");
    const auto keys = Save().Get_MissionValueStateDataIDList(0);
    // Ids are listed in the order of creation, and seeding island 0 may have put missions in
    // front, so only the last four are compared. The four getters above guarantee that there are
    // that many.
    EXPECT_EQ(std::vector<std::string>(keys.end() - 4, keys.end()),
              (std::vector<std::string>{"Mission_0_7_AreaExplore", "Mission_0_7_BuildingUpgrade",
                                        "Mission_7_Festival", "Plain"}));
}

TEST_F(SaveAccessorsTest, GameTaskMissionIsMadeOnceFromItsPointOnTheLayout) {
    GameTaskData row;
    row.Id = "GT_1";
    row.Coststamina = 12;
    row.Attributevalue = 3;
    // The lists run in parallel: a point and its song, or an item and its count, share an index.
    row.Pointidlist = {301, 302};
    row.Songlist = {5, 6};
    row.Itemidlist = {100000, 0};
    row.Itemcountlist = {50, 9};
    seeds->gameTasks["GT_1"] = row;

    MissionValueStateData* mission = Save().Get_MissionValueStateData_GameTask(0, "GT_1");
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->ID, "GT_1");
    // The row sets neither the area nor the hunt; both are found through its points on the layout.
    EXPECT_EQ(mission->AreaPID, 2);
    EXPECT_EQ(mission->HuntID, 21);
    EXPECT_EQ(mission->WorkType, eWorkType::MissionPoint);
    EXPECT_EQ(mission->State, eMissionPointState::Hide);
    EXPECT_EQ(mission->CostSta, 12);
    EXPECT_EQ(mission->Attribute, 3);
    ASSERT_EQ(mission->PointDatas.size(), 2u);
    // The mission's points do not follow the order of the row. Point 302 comes first here but is
    // second in Pointidlist, so it takes the second song, 6.
    EXPECT_EQ(mission->PointDatas[0].ID, 302);
    EXPECT_EQ(mission->PointDatas[0].MusicChallengeData->SongId, 6);
    // Item id 0 marks an unused slot: it is dropped together with its count of 9.
    EXPECT_EQ(mission->ExtraReward, (std::vector<ItemValueStateData>{{100000, 50}}));
    // A mark on the record: building the mission a second time would lose it, so the next call has
    // to return the same object with the progress intact.
    mission->Progress = 1;
    EXPECT_EQ(Save().Get_MissionValueStateData_GameTask(0, "GT_1"), mission);
    EXPECT_EQ(mission->Progress, 1);
}

TEST_F(SaveAccessorsTest, TaskMissionsWithoutRowOrPointAreSkippedWithAWarning) {
    GameTaskData row;
    row.Id = "GT_2";  // no point on the layout
    seeds->gameTasks["GT_2"] = row;
    EXPECT_EQ(Save().Get_MissionValueStateData_GameTask(0, "GT_2"), nullptr);
    EXPECT_EQ(Save().Get_MissionValueStateData_GameTask(0, "GT_missing"), nullptr);
    EXPECT_EQ(Save().Get_MissionValueStateData_ActivityTask(0, "AT_missing"), nullptr);
    // One warning for each call: the first has a row but no point, the other two have no row.
    EXPECT_EQ(Warnings(), 3u);
    // A skipped mission must not leave an empty record behind under its id.
    EXPECT_FALSE(Save().Contains_MissionValueStateData(0, "GT_2"));

    ActivityTaskData activity;
    activity.Id = "AT_1";
    // An activity task names its area itself, and hunt 20 is then taken from the layout.
    activity.Areaid = 1;
    activity.Coststamina = 4;
    seeds->activityTasks["AT_1"] = activity;
    MissionValueStateData* mission = Save().Get_MissionValueStateData_ActivityTask(0, "AT_1");
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->HuntID, 20);
    EXPECT_EQ(mission->CostSta, 4);
    EXPECT_TRUE(Save().Contains_MissionValueStateData(0, "AT_1"));
}

TEST_F(SaveAccessorsTest, ItemRecordsWarnWhenCreatedOnTheWrongSide) {
    seeds->AddItem(100004, 0);
    seeds->AddItem(200, 1);
    // A null `warning` means that creating the record must log none.
    struct Case {
        const char* name;
        std::function<void(SaveDataSystem&)> create;
        const char* warning;
    };
    // The check compares the type in the item's row with the side it is created on: type 0 is
    // accepted on the account and type 1 on an island. Item 999 has no row to judge by and passes
    // silently. The setters create the record before they replace it, so they warn as well.
    const Case cases[] = {
        {"account special", [](SaveDataSystem& s) { s.Get_ItemValueStateData(100004); }, nullptr},
        {"account material", [](SaveDataSystem& s) { s.Get_ItemValueStateData(200); },
         "Item:200 have wrong way add"},
        {"account without row", [](SaveDataSystem& s) { s.Add_ItemValueStateData(999, 1); }, nullptr},
        {"island material", [](SaveDataSystem& s) { s.Get_Map_ItemValueStateData(0, 200); }, nullptr},
        {"island special", [](SaveDataSystem& s) { s.Get_Map_ItemValueStateData(0, 100004); },
         "Map:0 Item:100004 have wrong way add"},
        {"island set creates first",
         [](SaveDataSystem& s) { s.Set_Map_ItemValueStateData(2, ItemValueStateData(100004, 5)); },
         "Map:2 Item:100004 have wrong way add"},
        {"account set creates first",
         [](SaveDataSystem& s) { s.Set_ItemValueStateData(ItemValueStateData(200, 5)); },
         "Item:200 have wrong way add"},
    };
    for (const Case& c : cases) {
        // Both sides and the log are emptied, since a record left by an earlier case would not be
        // created again and so could not warn.
        Save().SaveData.ItemValueStateDatas.Clear();
        Save().SaveData.MapValueStateDatas.Clear();
        Log().Clear();
        c.create(Save());
        if (c.warning) {
            EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, c.warning)) << c.name;
            EXPECT_EQ(Warnings(), 1u) << c.name;
        } else {
            EXPECT_EQ(Warnings(), 0u) << c.name;
        }
    }
    // A created record is not created again, so it warns once.
    Log().Clear();
    // The last case of the table left item 200 on the account, so this call finds it; another case
    // in last place would change what is tested here.
    Save().Add_ItemValueStateData(200, 1);
    EXPECT_EQ(Warnings(), 0u);
}

TEST_F(SaveAccessorsTest, ItemCountsHaveNoBounds) {
    Save().Add_ItemValueStateData(100000, 5);
    Save().Reduce_ItemValueStateData(100000, 8);
    // Starting from 0, adding 5 and taking 8 gives -3. The count is not held at 0, so callers have
    // to check the stock before they reduce it.
    EXPECT_EQ(Save().Get_ItemValueStateData(100000).Cnt, -3);
    Save().Add_Map_ItemValueStateData(0, 300, 2);
    Save().Reduce_Map_ItemValueStateData(0, 300, 3);
    EXPECT_EQ(Save().Get_Map_ItemValueStateData(0, 300).Cnt, -1);
    Save().Add_ItemValueStateData(7, 1);
    // Ids follow the order of creation, not their size, and a record with a negative count is
    // still listed.
    EXPECT_EQ(Save().GetIDList_ItemValueStateData(), (std::vector<int>{100000, 7}));
}

TEST_F(SaveAccessorsTest, AchievementProgressRecords) {
    // Reading progress is one of the accessors that create nothing: a missing record counts as 0.
    EXPECT_EQ(Save().Get_PlayerMissionProgress(5, "1"), 0);
    EXPECT_TRUE(Save().SaveData.PlayerMissionProgressDatas.empty());
    Save().Refresh_PlayerMissionProgress(5, "1");
    EXPECT_TRUE(Save().SaveData.PlayerMissionProgressDatas.empty());

    Save().Add_PlayerMissionProgress(5, "1", 2);
    // The second call adds to the same record, found under the condition id and sub id joined by
    // an underscore, so the progress is 4.
    Save().Add_PlayerMissionProgress(5, "1", 2);
    const PlayerMissionProgressData* record = Save().SaveData.PlayerMissionProgressDatas.Find("5_1");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->ConditionID, 5);
    EXPECT_EQ(record->ConditionSubID, "1");
    EXPECT_EQ(record->Progress, 4);
    EXPECT_EQ(Save().Get_PlayerMissionProgress(5, "1"), 4);

    Save().Set_PlayerMissionProgress(7, "", 9);
    // An empty sub id keeps the underscore, which gives the key "7_".
    EXPECT_EQ(Save().SaveData.PlayerMissionProgressDatas.Find("7_")->Progress, 9);
    Save().Refresh_PlayerMissionProgress(5, "1");
    // The getter answers 0 both for a reset record and for a missing one, so this does not settle
    // which of the two Refresh leaves.
    EXPECT_EQ(Save().Get_PlayerMissionProgress(5, "1"), 0);
}

TEST_F(SaveAccessorsTest, AllCharactersWorking) {
    // The second argument is the character's island, and -1 makes it count on every island.
    seeds->AddCharacter(1, -1, 10, 0);
    seeds->AddCharacter(2, 0, 10, 0);
    seeds->AddCharacter(3, 1, 10, 0);  // belongs to island 1
    auto own = [&](int id, eWorkType work) {
        Save().Get_CharacterValueStateData(id).IsHave = true;
        Save().Get_WorkValueStateData(id).WorkType = work;
    };
    EXPECT_TRUE(Save().IsAllCharacterWorking(0));  // no characters at all

    own(1, eWorkType::AreaExplore);
    own(2, eWorkType::HuntArea);
    own(3, eWorkType::None);
    // Character 3 is idle but belongs to island 1, so only 1 and 2 count here. On island 1 it is 1
    // and 3 that count, and the idle 3 makes the answer false.
    EXPECT_TRUE(Save().IsAllCharacterWorking(0));
    EXPECT_FALSE(Save().IsAllCharacterWorking(1));

    // Not owned: ignored.
    Save().Get_CharacterValueStateData(5);
    // Character 5 could work anywhere, so only its missing ownership keeps it out of the count.
    seeds->AddCharacter(5, -1, 10, 0);
    EXPECT_TRUE(Save().IsAllCharacterWorking(0));

    // Owned and usable without a work record: it gets a fresh one, so someone is idle.
    seeds->AddCharacter(6, 0, 10, 0);
    Save().Get_CharacterValueStateData(6).IsHave = true;
    EXPECT_FALSE(Save().IsAllCharacterWorking(0));
    // Find creates nothing, so the record it returns was stored by the check above.
    EXPECT_EQ(Save().SaveData.WorkValueStateDatas.Find(6)->WorkType, eWorkType::None);
}

TEST_F(SaveAccessorsTest, CharacterWithoutRowIsSkippedWithAWarning) {
    Save().Get_CharacterValueStateData(9).IsHave = true;
    // An owned character that is missing from the table is left out of the count and does not pass
    // for idle, so the answer stays true.
    EXPECT_TRUE(Save().IsAllCharacterWorking(0));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "character 9"));
    EXPECT_FALSE(Save().Have_WorkValueStateData(9));
}

TEST_F(SaveAccessorsTest, ListsFollowStoredOrder) {
    Save().Get_CharacterValueStateData(8).IsHave = true;
    Save().Get_CharacterValueStateData(2);
    Save().Get_CharacterValueStateData(5).IsHave = true;
    // Character 2 has a record but is not owned, so it is left out; 8 stays before 5 because it
    // was created first.
    EXPECT_EQ(Save().GetIDList_CharacterValueStateData(), (std::vector<int>{8, 5}));

    Save().Set_EquipageValueStateData(4, "E", EquipageValueStateData("on4"));
    Save().Set_EquipageValueStateData(1, "E", EquipageValueStateData("on1"));
    // Both islands hold a piece under "E". The search takes the first island in stored order,
    // which is 4, although 1 is the smaller number. The ids inside the pieces differ from the key
    // only to tell the two apart.
    EXPECT_EQ(Save().Get_EquipageValueStateData_NoMapID("E")->ID, "on4");
    EXPECT_EQ(Save().Get_MapIDList(), (std::vector<int>{4, 1}));
    // Each island carries one festival record, so two islands give two entries.
    EXPECT_EQ(Save().GetList_FestivalValueStateData().size(), 2u);

    Save().Set_DramaRandomValueStateData(4, "b", DramaRandomValueStateData("b"));
    Save().Get_DramaRandomValueStateData(4, "a");
    EXPECT_EQ(Save().Get_DramaRandomValueStateDataIDList(4), (std::vector<std::string>{"b", "a"}));
    Save().Remove_DramaRandomValueStateData(4, "b");
    EXPECT_EQ(Save().Get_DramaRandomValueStateDataIDList(4), (std::vector<std::string>{"a"}));
    Save().Clear_DramaRandomValueStateData(4);
    EXPECT_TRUE(Save().Get_DramaRandomValueStateDataIDList(4).empty());
}

TEST_F(SaveAccessorsTest, SettersReplaceTheRecordUnderItsKey) {
    Save().Get_AreaValueStateData(0, 1).CharID = 3;
    AreaValueStateData area(1);
    area.State = eAreaState::Exploring;
    Save().Set_AreaValueStateData(0, area);
    // The record is replaced as a whole and not merged: the 3 set earlier gives way to the default
    // of the new one.
    EXPECT_EQ(Save().Get_AreaValueStateData(0, 1).CharID, -1);
    EXPECT_EQ(Save().Get_AreaValueStateData(0, 1).State, eAreaState::Exploring);

    CharacterValueStateData character(4);
    character.Level = 8;
    Save().Set_CharacterValueStateData(character);
    EXPECT_EQ(Save().Get_CharacterValueStateData(4).Level, 8);

    FestivalValueStateData festival;
    festival.ID = 400001;
    // An island has a single festival, so the island number alone is the key.
    Save().Set_FestivalValueStateData(0, festival);
    EXPECT_EQ(Save().Get_FestivalValueStateData(0).ID, 400001);

    MapValueStateData map(7);
    map.Level = 3;
    Save().Set_MapValueStateData(map);
    EXPECT_EQ(Save().Get_MapValueStateData(7).Level, 3);
    EXPECT_TRUE(Save().Get_MapValueStateData(7).AreaStateDatas.empty());
}

}  // namespace

/*
 * Loads the sample game's tables, song sheets and island layout once and follows the ids in them
 * from one to another. The suite setup fills the static members, which the tests then read along
 * with the global TableManager. Small helpers settle what counts as an item, a song or an empty
 * slot, so that the tests agree on it. Most tests walk the ids of a table and look up whatever its
 * rows refer to, adding the id to the failure message so that the bad row can be found.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/tables/base/DataGroupLoader.h"
#include "data/tables/manager/TableManager.h"
#include "data/tables/songs/LyricsSheet.h"
#include "data/tables/songs/SingerSheet.h"
#include "data/tables/songs/SongChartLevel.h"
#include "data/tables/songs/SongSheet.h"
#include "engine/base/Log.h"
#include "engine/storage/Resources.h"
#include "engine/text/JsonText.h"
#include "tests/data/tables/TableTestContent.h"

// The sample game's data is coherent: whatever one table or the island layout names, the others hold.
namespace {

using engine::OrderedJson;

// The layout's building types, house 0 to playground 11.
constexpr int BuildingTypeCount = 12;

// The shared data is written by the suite setup and only read afterwards, so the tests do not
// depend on the order they run in. A test that changed TableManager or the layout would break
// that.
class SampleDataTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // TableManager is global, so tables left by an earlier suite are dropped before the root
        // moves to the sample data.
        TableManager::Reset();
        engine::Resources::SetRoot(TableTestContent::SampleRoot());
        // The capture has to start before Init, or warnings given while loading would not be
        // counted.
        engine::LogCapture log;
        // ActivityTaskTable is loaded by a call of its own. If TableManager::Init fails, the &&
        // skips that call and initOk stays false.
        initOk = TableManager::Init() && TableManager::ActivityTaskTable.Init();
        // The count is taken here, so it covers the table loading but not the layout and sheets
        // read below. Errors are added in, although the member is called warnings.
        warnings = log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error);
        auto text = engine::Resources::LoadText("TextAsset/MapData_0");
        if (text) {
            // Text that does not parse leaves a default value, which the is_object checks then
            // report.
            layout = engine::JsonText::Parse(*text).value_or(OrderedJson());
        }
        auto songGroup = DataGroupLoader::Load<SongSheet>(SongSheetResourcePath);
        for (const auto& row : songGroup.group->dataArray) {
            // Comment rows are not songs, and keeping them would upset the fixed song count. The
            // rows are copied, so they remain after the loaded group goes out of scope.
            if (!row.IsCommentRow()) {
                songs.push_back(row);
            }
        }
        auto singerGroup = DataGroupLoader::Load<SingerSheet>(SingerSheetResourcePath);
        for (const auto& row : singerGroup.group->dataArray) {
            // Leaving out comment rows matters more here, because a song names its singer by
            // position in this list. One extra row would raise the limit that the artist ids are
            // checked against.
            if (!row.IsCommentRow()) {
                singers.push_back(row);
            }
        }
        lyrics = DataGroupLoader::Load<LyricsSheet>(LyricsSheetResourcePath).group->dataArray;
    }
    static void TearDownTestSuite() { TableManager::Reset(); }

    // An item id as the save and the rewards use it.
    static bool IsItem(int id) {
        // Ids below FirstInventoryItemID are looked up in EtcItemTable and the others in
        // ItemTable, so an id found in the wrong table does not count. Empty slots are not handled
        // here: ExpectItemOrEmpty accepts -1 before it asks.
        return id < EtcItemTable::FirstInventoryItemID ? TableManager::EtcItemTable.Contain(id)
                                                       : TableManager::ItemTable.Contain(id);
    }
    // Use this for optional slots, where -1 means that nothing is named. Slots that must be filled
    // call IsItem directly.
    static void ExpectItemOrEmpty(int id, const std::string& where) {
        EXPECT_TRUE(id == -1 || IsItem(id)) << where << " names item " << id;
    }
    // Returns a pointer into the shared vector, which stays valid because the vector is not
    // changed after the suite setup.
    static const SongSheet* Song(int id) {
        for (const auto& song : songs) {
            if (song.Id == id) {
                return &song;
            }
        }
        return nullptr;
    }
    // Game-task style rewards: ids 4 to 8 carry a song id as their count.
    static void ExpectTaskRewards(const std::vector<int>& ids, const std::vector<int>& counts,
                                  const std::string& where) {
        // The loop reads both lists with one index, so different lengths must stop it. The ASSERT
        // leaves this helper alone, and the calling test goes on with its next row.
        ASSERT_EQ(ids.size(), counts.size()) << where;
        for (size_t i = 0; i < ids.size(); ++i) {
            ExpectItemOrEmpty(ids[i], where);
            // With item 4 and count 6, the item must exist and so must song 6. For ids outside 4
            // to 8 the count is not looked up.
            if (ids[i] >= 4 && ids[i] <= 8) {
                EXPECT_NE(Song(counts[i]), nullptr) << where << " opens song " << counts[i];
            }
        }
    }
    // A template because game tasks and activity tasks have different row types that share these
    // column names.
    template <typename Row>
    static void ExpectTaskPoints(const Row& row, const std::string& where) {
        const size_t points = row.Pointidlist.size();
        EXPECT_GT(points, 0u) << where;
        // The lists run parallel to Pointidlist, so a task with three points needs three entries
        // in each of them. Taking pointers avoids copying the lists, and it requires the four to
        // have the same type.
        for (const auto* list : {&row.Songlist, &row.Condmodelist, &row.Rarelist, &row.Conddifflist}) {
            EXPECT_EQ(list->size(), points) << where;
        }
        for (int point : row.Pointidlist) {
            EXPECT_TRUE(TableManager::SearchPointTable.ContainsKey(point)) << where << " point " << point;
        }
        for (int song : row.Songlist) {
            EXPECT_NE(Song(song), nullptr) << where << " song " << song;
        }
        // The reward lists are matched with each other and not with the number of points.
        ExpectTaskRewards(row.Itemidlist, row.Itemcountlist, where);
    }
    // Collects the ID value inside each entry, not the key it is stored under. The
    // LayoutNamesRowsOfTheTables style of check on area keys is made separately.
    static std::set<int> LayoutIds(const char* member) {
        std::set<int> ids;
        for (auto it = layout[member].begin(); it != layout[member].end(); ++it) {
            ids.insert(it.value()["ID"].get<int>());
        }
        return ids;
    }

    // Starts as false, so a setup that stops early is reported as a failed load.
    static inline bool initOk = false;
    static inline size_t warnings = 0;
    static inline OrderedJson layout;
    static inline std::vector<SongSheet> songs;
    static inline std::vector<SingerSheet> singers;
    static inline std::vector<LyricsSheet> lyrics;
};

TEST_F(SampleDataTest, LoadsWithoutWarnings) {
    EXPECT_TRUE(initOk);
    EXPECT_EQ(warnings, 0u);
    ASSERT_TRUE(layout.is_object());
}

TEST_F(SampleDataTest, CurrenciesAreAccountWideItems) {
    for (int id = 100000; id <= 100009; ++id) {
        const ItemData* row = TableManager::ItemTable.GetData(id);
        // Fatal, because the next line reads the row through the pointer.
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(row->Typeid, ItemTable::Type_Special) << id;
    }
    for (int id = 1; id <= 9; ++id) {
        EXPECT_TRUE(TableManager::EtcItemTable.Contain(id)) << id;
    }
}

TEST_F(SampleDataTest, PropsAndEquipageItemsPairWithTheirRows) {
    for (int id : TableManager::ItemTable.ListID()) {
        const int type = TableManager::ItemTable.GetData(id)->Typeid;
        // The comparison works in both directions: it fails for a props item without a props row
        // and also for a props row whose item has another type. Equipage is held to the same rule
        // below.
        EXPECT_EQ(type == ItemTable::Type_Props, TableManager::PropsTable.ContainsKey(id)) << id;
        EXPECT_EQ(type == ItemTable::Type_Equipage, TableManager::EquipageTable.ContainsKey(id)) << id;
    }
    for (int id : TableManager::EquipageTable.ListID()) {
        const EquipageData* row = TableManager::EquipageTable.GetData(id);
        // Materialtype is used as a key of EquipageUpgradeTable, so it has to name a row there.
        EXPECT_TRUE(TableManager::EquipageUpgradeTable.ContainsKey(row->Materialtype)) << id;
        ExpectItemOrEmpty(row->Specialmaterial, "equipage " + std::to_string(id));
    }
    for (int id : TableManager::EquipageUpgradeTable.ListID()) {
        const auto* row = TableManager::EquipageUpgradeTable.GetData(id);
        for (int item : {row->Item1_Id, row->Item2_Id, row->Item3_Id}) {
            ExpectItemOrEmpty(item, "equipage upgrade " + std::to_string(id));
        }
    }
}

TEST_F(SampleDataTest, EveryBuildingKindHasLevelsUpgradesAndProducts) {
    const auto& buildings = TableManager::BuildingTable;
    // Types run from 0 to 11, and each needs a building on island 0 that starts at level 1.
    for (int type = 0; type < BuildingTypeCount; ++type) {
        EXPECT_FALSE(buildings.GetIDList_Map_Type(0, type).empty()) << "type " << type;
        EXPECT_TRUE(buildings.GetID_Map_Type_Level(0, type, 1).has_value()) << "type " << type;
    }
    for (int id : buildings.ListID()) {
        const BuildingData* row = buildings.GetData(id);
        const std::string where = "building " + std::to_string(id);
        // Follows the upgrade chain one link at a time. A level 2 building must lead to level 3 of
        // the same type and carry a valid Upgradeid. At the end of the chain Nextbuildingid and
        // Upgradeid are both -1.
        if (row->Nextbuildingid != -1) {
            const BuildingData* next = buildings.GetData(row->Nextbuildingid);
            ASSERT_NE(next, nullptr) << where;
            EXPECT_EQ(next->Level, row->Level + 1) << where;
            EXPECT_EQ(next->Typeid, row->Typeid) << where;
            ASSERT_TRUE(TableManager::BuildingUpgradeTable.ContainsKey(row->Upgradeid)) << where;
        } else {
            EXPECT_EQ(row->Upgradeid, -1) << where;
        }
        for (int product : {row->Productionid1, row->Productionid2, row->Productionid3, row->Productionid4,
                            row->Productionid5}) {
            if (product == -1) {
                continue;
            }
            // The product columns of type 2 hold festival ids, while the other types refer to
            // BuildingProductionTable. Looking both up in one table would reject valid rows.
            if (row->Typeid == 2) {
                EXPECT_TRUE(TableManager::FestivalTable.Contain(product)) << where;
            } else {
                const auto* made = TableManager::BuildingProductionTable.GetData(product);
                ASSERT_NE(made, nullptr) << where;
                EXPECT_EQ(made->Buildingtype, row->Typeid) << where;
                // A building may list products of its own level or lower: at level 2 it can make
                // products of level 1 and 2, but not of level 3.
                EXPECT_LE(made->Level, row->Level) << where;
            }
        }
    }
    for (int id : TableManager::BuildingUpgradeTable.ListID()) {
        const auto* row = TableManager::BuildingUpgradeTable.GetData(id);
        // The search point id is derived from the level, so an upgrade row of level 3 needs point
        // 200003.
        EXPECT_TRUE(TableManager::SearchPointTable.ContainsKey(200000 + row->Level)) << "upgrade " << id;
        for (const auto& item : TableManager::BuildingUpgradeTable.UpgradeNeedItems(id)) {
            // UpgradeNeedItems has already left out the -1 slots, so what remains must be a real
            // item.
            EXPECT_TRUE(IsItem(item.ID)) << "upgrade " << id;
        }
    }
    for (int id : TableManager::BuildingProductionTable.ListID()) {
        const auto* row = TableManager::BuildingProductionTable.GetData(id);
        const std::string where = "product " + std::to_string(id);
        // A product must yield a real item, whereas its ingredient slots below may be empty.
        EXPECT_TRUE(IsItem(row->Reward_Item_Id)) << where;
        for (int item : {row->Item1_Id, row->Item2_Id, row->Item3_Id, row->Item4_Id}) {
            ExpectItemOrEmpty(item, where);
        }
    }
}

TEST_F(SampleDataTest, FestivalsResearchAndLevels) {
    for (int id : TableManager::FestivalTable.ListID()) {
        const auto* row = TableManager::FestivalTable.GetData(id);
        EXPECT_TRUE(TableManager::BuffTable.ContainsKey(row->Buff_Id)) << id;
        // The festival's own id is also looked up as a search point id, so adding a festival means
        // adding a search point with the same number.
        EXPECT_TRUE(TableManager::SearchPointTable.ContainsKey(id)) << id;
        for (int item : {row->Item1_Id, row->Item2_Id, row->Item3_Id}) {
            ExpectItemOrEmpty(item, "festival " + std::to_string(id));
        }
    }
    for (int id : TableManager::ResearchTable.ListID()) {
        const auto* row = TableManager::ResearchTable.GetData(id);
        for (int item : {row->Item1_Id, row->Item2_Id, row->Item3_Id, row->Item4_Id}) {
            ExpectItemOrEmpty(item, "research " + std::to_string(id));
        }
    }
    // Both level tables must have a row for each level from 1 up to and including MaxLevel,
    // without gaps.
    for (int level = 1; level <= MapUpgradeTable::MaxLevel; ++level) {
        EXPECT_TRUE(TableManager::MapUpgradeTable.ContainsKey(level)) << level;
    }
    for (int level = 1; level <= CharacterUpgradeTable::MaxLevel; ++level) {
        EXPECT_TRUE(TableManager::CharacterUpgradeTable.ContainsKey(level)) << level;
    }
    for (int tutorial : {1, 2, 3, 4, 7}) {
        EXPECT_TRUE(TableManager::TutorialTable.Contain(tutorial)) << tutorial;
    }
}

TEST_F(SampleDataTest, CharactersSkillsAndOrders) {
    for (int id = 0; id <= 3; ++id) {
        const CharacterData* row = TableManager::CharacterTable.GetData(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_TRUE(TableManager::CharacterInfoTable.ContainsKey(id)) << id;
        for (int skill : {row->Skill_Id1, row->Skill_Id2, row->Skill_Id3}) {
            // Skill 0 is looked up like other ids; -1 alone means an empty slot.
            EXPECT_TRUE(skill == -1 || TableManager::SkillTable.Contain(skill)) << id;
        }
    }
    // Holds characters and not orders, so two orders from the same character count once.
    std::set<int> seedable;
    // The list for island 0 also contains the orders whose mapid is -1.
    for (int id : TableManager::OrderTable.GetListID_Map(0)) {
        const OrderData* row = TableManager::OrderTable.GetData(id);
        const std::string where = "order " + std::to_string(id);
        EXPECT_TRUE(TableManager::CharacterTable.ContainsKey(row->Chid)) << where;
        for (int item : {row->Requireid1, row->Requireid2, row->Requireid3, row->Requireid4, row->Rewardid1,
                         row->Rewardid2, row->Rewardid3, row->Rewardid4}) {
            ExpectItemOrEmpty(item, where);
        }
        // Orders that ask for more than level 1 in either column do not help a new island, so
        // their characters are not counted.
        if (row->Maplv <= 1 && row->Lv <= 1) {
            seedable.insert(row->Chid);
        }
    }
    // A new island's campfire draws four orders of distinct characters.
    EXPECT_GE(seedable.size(), 4u);
    EXPECT_GE(TableManager::OrderTable.Count(), 5u);
}

TEST_F(SampleDataTest, SearchPointsTasksAndRewards) {
    for (int id : TableManager::SearchPointTable.ListID()) {
        const auto* row = TableManager::SearchPointTable.GetData(id);
        for (int item : {row->Item_Id1, row->Item_Id2, row->Item_Id3}) {
            ExpectItemOrEmpty(item, "search point " + std::to_string(id));
        }
    }
    // The fallback of an empty hunting pool.
    EXPECT_TRUE(TableManager::SearchPointTable.ContainsKey(100000));
    for (const auto& id : TableManager::GameTaskTable.ListID()) {
        ExpectTaskPoints(*TableManager::GameTaskTable.GetData(id), "game task " + id);
    }
    // An empty table would let the loop below pass without checking a row.
    ASSERT_GT(TableManager::ActivityTaskTable.Count(), 0u);
    const std::set<int> areas = LayoutIds("AreaSettings");
    for (const auto& id : TableManager::ActivityTaskTable.ListID()) {
        const auto* row = TableManager::ActivityTaskTable.GetData(id);
        ExpectTaskPoints(*row, "activity task " + id);
        EXPECT_TRUE(areas.contains(row->Areaid)) << id;
        EXPECT_NE(TableManager::ActivityTaskTable.StartTime_UTC(id), engine::DateTime::MinValue()) << id;
        if (row->Limit == ActivityTaskTable::Limit_SongPack) {
            // The key is text made from a prefix and the number, so Limitid 2 looks up the prefix
            // followed by "2". Other limit kinds do not have their Limitid checked.
            EXPECT_TRUE(TableManager::IAP_SongPackTable.ContainsKey(ActivityTaskTable::SongPackString +
                                                                    std::to_string(row->Limitid)))
                << id;
        }
    }
    for (int id : TableManager::StoryRewardTable.ListID()) {
        EXPECT_TRUE(IsItem(TableManager::StoryRewardTable.GetData(id)->Item)) << id;
    }
}

TEST_F(SampleDataTest, StoryAndEvents) {
    ASSERT_TRUE(TableManager::DialogueTable.Contain("M0_2_0"));
    for (const auto& key : TableManager::DialogueTable.ListID()) {
        const auto& rows = *TableManager::DialogueTable.GetData(key);
        // front and back below need at least one row.
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front().Type, DialogueTable::Type_StartNode) << key;
        // Stricter than the table itself, which accepts a script without a closing row and runs it
        // to the end of its asset. In the sample data that would be a mistake.
        EXPECT_EQ(rows.back().Type, DialogueTable::Type_EndNode) << key;
        for (const auto& row : rows) {
            for (int next : row.Nextindex) {
                // Nextindex counts from the start of the script, so a script of four rows allows 0
                // to 3. The cast turns a negative index into a huge number, which fails the same
                // test.
                EXPECT_LT(static_cast<size_t>(next), rows.size()) << key;
            }
            if (row.Type == DialogueTable::Type_Dialogue || row.Type == DialogueTable::Type_Selection) {
                // Parameter1 of these two row types holds a character id as text. Text that is not
                // a number makes stoi throw, which also fails the test.
                EXPECT_TRUE(TableManager::CharacterTable.ContainsKey(std::stoi(row.Parameter1))) << key;
            }
        }
    }
    for (const auto& id : TableManager::OptionEventTable.ListID()) {
        const auto* row = TableManager::OptionEventTable.GetData(id);
        for (int code : {row->Require1, row->Require2, row->Require3, row->Require4, row->Award1, row->Award2,
                         row->Award3, row->Award4}) {
            // Codes up to NotItemID_CharacterStamina are not item ids and pass without a lookup.
            // Larger codes must name an item.
            EXPECT_TRUE(code <= OptionEventTable::NotItemID_CharacterStamina || IsItem(code))
                << id << " " << code;
        }
        EXPECT_LE(row->Optionsid.size(), 4u) << id;
    }
    for (const auto& id : TableManager::AchievementTable.ListID()) {
        const auto* row = TableManager::AchievementTable.GetData(id);
        EXPECT_TRUE(row->Prerequisites.empty() ||
                    TableManager::AchievementTable.ContainsKey(row->Prerequisites))
            << id;
        // The pair must match a counter row exactly, and the sub is compared as text, so "6" does
        // not find "06".
        EXPECT_NE(
            TableManager::AchievementTypeTable.GetAchievementTypeData(row->Condition, row->Conditionsub),
            nullptr)
            << id;
        EXPECT_TRUE(IsItem(row->Reward)) << id;
    }
}

TEST_F(SampleDataTest, ShopProductsNameRealThings) {
    for (const auto& id : TableManager::IAP_GemTable.ListID()) {
        EXPECT_TRUE(IsItem(TableManager::IAP_GemTable.GetData(id)->Itemid)) << id;
    }
    for (const auto& id : TableManager::IAP_SongPackTable.ListID()) {
        const auto* row = TableManager::IAP_SongPackTable.GetData(id);
        // The first song of a pack is required; the other three may be -1.
        EXPECT_NE(Song(row->Song1), nullptr) << id;
        for (int song : {row->Song2, row->Song3, row->Song4}) {
            EXPECT_TRUE(song == -1 || Song(song) != nullptr) << id;
        }
    }
    for (const auto& id : TableManager::IAP_CharDataTable.ListID()) {
        EXPECT_TRUE(
            TableManager::CharacterTable.ContainsKey(TableManager::IAP_CharDataTable.GetData(id)->Charid))
            << id;
    }
    for (const auto& id : TableManager::IAP_SongChartTable.ListID()) {
        const auto* row = TableManager::IAP_SongChartTable.GetData(id);
        const SongSheet* song = Song(row->Song);
        ASSERT_NE(song, nullptr) << id;
        const float levels[] = {song->Diff1, song->Diff2, song->Diff3, song->Diff4, song->Diff5};
        // Fatal, because Diff is used as an index next. The range 2 to 5 keeps the index between 1
        // and 4, and it means that the first chart is not accepted as a product.
        ASSERT_TRUE(row->Diff >= 2 && row->Diff <= 5) << id;
        // Diff counts from 1 and the array from 0, so Diff 3 reads levels[2], which is Diff3. A
        // negative level fails.
        EXPECT_GE(levels[row->Diff - 1], 0.0f) << id;
    }
    for (const auto& id : TableManager::IAP_AdventureTable.ListID()) {
        const auto* row = TableManager::IAP_AdventureTable.GetData(id);
        const auto equipment = TableManager::IAP_AdventureEquipageTable.GetEquipageList(row->Equip);
        // The list has a fixed length of eight, with -1 standing in for an empty slot, so a
        // shorter list is an error and not a smaller set.
        ASSERT_EQ(equipment.size(), 8u) << id;
        for (int item : equipment) {
            EXPECT_TRUE(item == -1 || TableManager::EquipageTable.ContainsKey(item)) << id;
        }
    }
    for (const auto& id : TableManager::IAP_GiftPackTable.ListID()) {
        const auto* row = TableManager::IAP_GiftPackTable.GetData(id);
        for (int item : {row->Item1_Id, row->Item2_Id, row->Item3_Id}) {
            ExpectItemOrEmpty(item, "gift " + id);
        }
    }
    // These two tables are checked for having rows, and their columns are not followed.
    EXPECT_GT(TableManager::IAP_PlayerHeadTable.Count(), 0u);
    EXPECT_GT(TableManager::IAP_MapTable.Count(), 0u);
}

TEST_F(SampleDataTest, SongsSingersAndLyrics) {
    // The number is fixed, so adding a song to the sample data means changing it here.
    EXPECT_EQ(songs.size(), 6u);
    EXPECT_NE(Song(6), nullptr);
    for (const auto& song : songs) {
        EXPECT_GE(song.Songartistid, 0) << song.Id;
        // The artist id is a position in singers, so with three singers 0 to 2 are valid. The
        // separate check for 0 or more makes a negative id easy to read in the output.
        EXPECT_LT(static_cast<size_t>(song.Songartistid), singers.size()) << song.Id;
        EXPECT_TRUE(SongChartLevel::Exists(song.Diff1)) << song.Id;
    }
    for (const auto& row : lyrics) {
        EXPECT_NE(Song(row.Id), nullptr) << row.Id;
    }
}

TEST_F(SampleDataTest, LayoutNamesRowsOfTheTables) {
    // Fatal, because the lookups by name below need an object.
    ASSERT_TRUE(layout.is_object());
    EXPECT_EQ(layout["ID"], 0);
    const std::set<int> areas = LayoutIds("AreaSettings");
    bool startHasCampfire = false;
    bool startHasHouse = false;
    bool readyToExplore = false;
    // Filled by the loop over areas and read by the loop over building sites, so the areas must be
    // walked first.
    std::set<int> startAreas;
    for (const auto& [key, area] : layout["AreaSettings"].items()) {
        // An area is stored under its own ID written as text, so area 3 must have the key "3".
        EXPECT_EQ(key, std::to_string(area["ID"].get<int>()));
        EXPECT_TRUE(TableManager::SearchPointTable.ContainsKey(area["SearchPointID"].get<int>())) << key;
        for (const auto& need : area["NeedAreaIDList"]) {
            EXPECT_TRUE(areas.contains(need.get<int>())) << key;
        }
        for (const auto& item : area["NeedItems"]) {
            EXPECT_TRUE(IsItem(item["ID"].get<int>())) << key;
        }
        for (const auto& event : area["RandomChooseEventIDList"]) {
            EXPECT_TRUE(TableManager::OptionEventTable.Contain(event.get<std::string>())) << key;
        }
        if (area["AreaRank"] == 0) {
            startAreas.insert(area["ID"].get<int>());
        } else if (area["UnlockLevel"].get<int>() <= 1) {
            readyToExplore = true;
        }
    }
    EXPECT_TRUE(readyToExplore);
    std::set<int> types;
    for (const auto& [key, site] : layout["BuildingSettings"].items()) {
        const int type = site["BuildingType"].get<int>();
        types.insert(type);
        EXPECT_TRUE(areas.contains(site["AreaID"].get<int>())) << key;
        EXPECT_TRUE(TableManager::BuildingTable.GetID_Map_Type_Level(0, type, 1).has_value()) << key;
        if (startAreas.contains(site["AreaID"].get<int>())) {
            // The |= keeps an earlier match, so a single campfire or house in a start area is
            // enough.
            startHasCampfire |= type == 1;
            startHasHouse |= type == 0;
        }
    }
    // The set drops repeated types, so its size is the number of different types that have a site.
    EXPECT_EQ(types.size(), static_cast<size_t>(BuildingTypeCount));
    EXPECT_TRUE(startHasCampfire);
    EXPECT_TRUE(startHasHouse);
    // A layout without hunting areas would otherwise skip the loop below and pass.
    ASSERT_FALSE(layout["HuntAreaSetting"].empty());
    for (const auto& [key, hunt] : layout["HuntAreaSetting"].items()) {
        EXPECT_TRUE(areas.contains(hunt["AreaID"].get<int>())) << key;
        for (const auto& [pointKey, point] : hunt["AreaSearchPointDatas"].items()) {
            // Points inside a hunting area follow the same rule as areas: the key repeats the ID
            // as text.
            EXPECT_EQ(pointKey, std::to_string(point["ID"].get<int>()));
            EXPECT_TRUE(TableManager::SearchPointTable.ContainsKey(point["ID"].get<int>())) << key;
        }
        for (const auto& event : hunt["ChooseEventIDList"]) {
            EXPECT_TRUE(TableManager::OptionEventTable.Contain(event.get<std::string>())) << key;
        }
    }
    for (const auto& [key, drama] : layout["DramaPointSettings"].items()) {
        // DialogueID is a script key, the parameter1 of a script's opening row, and not a row
        // index.
        EXPECT_TRUE(TableManager::DialogueTable.Contain(drama["DialogueID"].get<std::string>())) << key;
        EXPECT_TRUE(areas.contains(drama["AreaID"].get<int>())) << key;
    }
    EXPECT_FALSE(layout["AreaPointSettings"].empty());
    for (const auto& [key, point] : layout["AreaPointSettings"].items()) {
        EXPECT_TRUE(areas.contains(point["AreaID"].get<int>())) << key;
    }
    // At least one task point is required, and the loop then ties each to a game task and an area
    // of the layout.
    ASSERT_FALSE(layout["GameTaskPointSettings"].empty());
    for (const auto& [key, point] : layout["GameTaskPointSettings"].items()) {
        EXPECT_TRUE(TableManager::GameTaskTable.Contain(point["GameTaskID"].get<std::string>())) << key;
        EXPECT_TRUE(areas.contains(point["AreaID"].get<int>())) << key;
    }
}

}  // namespace

/*
 * Checks how the local profile, the save record and the content tables combine into answers about
 * owned songs, charts and avatars. The table tests load small row groups, start the profile with
 * initialization(), edit its lists and then rebuild the derived lists by a direct call. The
 * replacement and start-up tests go through SaveDataSystem instead, where the merge shares one
 * record, stores the profile and refreshes the lists. Profile and tables are reached through
 * static members, so each test sets up what it reads.
 */
#include <gtest/gtest.h>

#include "data/profile/LocalSaveDataService.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/storage/KeptAside.h"
#include "engine/storage/TextFile.h"
#include "tests/data/profile/FakeProfileServices.h"
#include "tests/data/profile/ProfileFixture.h"
#include "tests/data/tables/TableTestContent.h"

namespace profile_test {
namespace {

class ProfileMergeTest : public ProfileFixture {
protected:
    // The base runs first because it provides the preference store and data folder of this test.
    // The fakes go in before the profile service registers, so a merge finds them and
    // services.songs can count its calls.
    void SetUp() override {
        ProfileFixture::SetUp();
        services.Install();
        LocalSaveDataService::Register();
    }

    // Fills the song-pack and game-task tables from row groups of this test's own content.
    void LoadTables(const std::string& songPacks, const std::string& gameTasks) {
        TableTestContent content("profile_merge");
        content.WriteGroup("IAP_SongPackDataGroup", "IAP_SongPackData", songPacks);
        content.WriteGroup("GameTaskDataGroup", "GameTaskData", gameTasks);
        // ASSERT_TRUE needs a function that returns void, and on failure it leaves only this
        // helper: the calling test is marked as failed but runs on.
        ASSERT_TRUE(TableManager::IAP_SongPackTable.Init());
        ASSERT_TRUE(TableManager::GameTaskTable.Init());
    }

    FakeProfileServices services;
};

TEST_F(ProfileMergeTest, SongPacksAddTheirFilledSlotsInPurchaseOrder) {
    LoadTables(R"([{"id": "single", "song1": 10, "song2": -1, "song3": -1, "song4": -1},
                   {"id": "pack", "song1": 3, "song2": 4, "song3": 0, "song4": -1}])",
               "[]");
    LocalSaveDataSystem::initialization();
    // "pack" is bought first though its row stands second, "gem_100" has no song-pack row, and
    // "single" is listed twice.
    LocalSaveDataSystem::PlayerInfoData().PurchasedIDList = {"pack", "gem_100", "single", "single"};

    LocalSaveDataSystem::ResetSongPageSong();

    // The purchase list sets the order, not the table. "pack" gives 3, 4 and 0, its -1 slot is
    // skipped, "gem_100" adds nothing, and each "single" adds 10. Id 0 is thus a real song, -1 an
    // empty slot, and duplicates stay.
    EXPECT_EQ(LocalSaveDataSystem::SongPackSong, (std::vector<int>{3, 4, 0, 10, 10}));
    EXPECT_TRUE(LocalSaveDataSystem::Have_SongUnlock(0));
    EXPECT_FALSE(LocalSaveDataSystem::Have_SongUnlock(-1));
}

TEST_F(ProfileMergeTest, FinishedGameTasksGrantSongsAndChartsByRewardItem) {
    LoadTables("[]", R"([{"id": "T1", "itemidlist": [6, 100000], "itemcountlist": [12, 500]},
                         {"id": "T2", "itemidlist": [4, 5, 7, 8, 8], "itemcountlist": [21, 22, 23, 24, 0]},
                         {"id": "Short", "itemidlist": [4, 5], "itemcountlist": [31]}])");
    LocalSaveDataSystem::initialization();
    LocalSaveDataSystem::PlayerInfoData().FinishGameTaskList = {"T1", "gone", "T2", "Short"};

    LocalSaveDataSystem::ResetEventSongChart();

    // The item id picks the list and the count at the same position is the song id, not an amount:
    // item 6 with count 12 grants the H chart of song 12. Item 100000 grants nothing here, the
    // second item 8 is dropped for its count of 0, and the 5 in "Short" has no count to pair with.
    // The finished task "gone" has no row and is passed over.
    EXPECT_EQ(LocalSaveDataSystem::EventChartH, (std::vector<int>{12}));
    EXPECT_EQ(LocalSaveDataSystem::EventSong, (std::vector<int>{21, 31}));
    EXPECT_EQ(LocalSaveDataSystem::EventChartN, (std::vector<int>{22}));
    EXPECT_EQ(LocalSaveDataSystem::EventChartM, (std::vector<int>{23}));
    EXPECT_EQ(LocalSaveDataSystem::EventChartSP, (std::vector<int>{24}));
}

// A difficulty and whether song 12 must count as owned at it.
struct ChartCase {
    int diff;
    bool owned;
};

class ChartUnlockTest : public ProfileMergeTest, public ::testing::WithParamInterface<ChartCase> {};

TEST_P(ChartUnlockTest, ChartsAreOwnedByListOrEventOnlyForDifficultiesTwoToFive) {
    const ChartCase c = GetParam();
    LocalSaveDataSystem::initialization();
    PlayerInfoData& profile = LocalSaveDataSystem::PlayerInfoData();
    // Song 12 is placed in the N and M lists of the profile and in the H and SP event lists, so
    // difficulties 2 to 5 are covered only if both sources are consulted. The event lists are
    // filled directly, which spares this test the tables.
    profile.ChartNUnlockList = {12};
    profile.ChartMUnlockList = {12};
    LocalSaveDataSystem::EventChartH = {12};
    LocalSaveDataSystem::EventChartSP = {12};
    EXPECT_EQ(LocalSaveDataSystem::Have_ChartUnlock(12, c.diff), c.owned) << "difficulty " << c.diff;
    // Song 13 is in none of the lists, so it must be refused at every difficulty.
    EXPECT_FALSE(LocalSaveDataSystem::Have_ChartUnlock(13, c.diff));
}

INSTANTIATE_TEST_SUITE_P(Difficulties, ChartUnlockTest,
                         ::testing::Values(ChartCase{0, false}, ChartCase{1, false}, ChartCase{2, true},
                                           ChartCase{3, true}, ChartCase{4, true}, ChartCase{5, true},
                                           ChartCase{6, false}));

TEST_F(ProfileMergeTest, StoryMarksUnlockChartsEventsAndAvatars) {
    LocalSaveDataSystem::initialization();
    PlayerInfoData& profile = LocalSaveDataSystem::PlayerInfoData();
    profile.DialogueUnlcokList = {"S12_D3", "EU_7"};
    profile.PlayerHeadList = {0, 4};
    EXPECT_TRUE(LocalSaveDataSystem::Have_ChartUnlockMap(12, 3));
    EXPECT_FALSE(LocalSaveDataSystem::Have_ChartUnlockMap(12, 2));
    // The mark "S12_D3" stands for song 12 at difficulty 3. Song 1 at difficulty 23 has the same
    // digits in a row, so this fails if the two numbers are compared without their separator.
    EXPECT_FALSE(LocalSaveDataSystem::Have_ChartUnlockMap(1, 23));
    EXPECT_TRUE(LocalSaveDataSystem::Have_EventUnlock("EU_7"));
    EXPECT_FALSE(LocalSaveDataSystem::Have_EventUnlock("EU_8"));
    EXPECT_TRUE(LocalSaveDataSystem::Have_PlayerHead(4));
    EXPECT_FALSE(LocalSaveDataSystem::Have_PlayerHead(1));
}

TEST_F(ProfileMergeTest, EveryReplacementSharesTheSaveRecordSavesAndRefreshesTheDerivedLists) {
    LoadTables(R"([{"id": "pack", "song1": 8, "song2": -1, "song3": -1, "song4": -1}])", "[]");
    SaveData server;
    server.SID = "user-1";
    server.PlayerInfoData->NickName = "Ann";
    server.PlayerInfoData->PurchasedIDList = {"pack"};

    SaveDataSystem::Instance().Replace(server);

    ASSERT_TRUE(LocalSaveDataSystem::data.has_value());
    // Compares the shared handles, not the contents: after a merge the profile must point at the
    // save's own record. A copy would pass a field comparison but miss the later change to "Bea".
    EXPECT_EQ(LocalSaveDataSystem::data->PlayerInfoData,
              SaveDataSystem::Instance().Get_PlayerInfoDataShared());
    EXPECT_NE(StoredProfile().find("\"Ann\""), std::string::npos) << "the merge saves the profile";
    EXPECT_EQ(LocalSaveDataSystem::SongPackSong, (std::vector<int>{8}));
    EXPECT_EQ(services.songs->resets, 1);
    EXPECT_EQ(services.songs->replaces, 0);

    SaveDataSystem::Instance().Get_PlayerInfoData().NickName = "Bea";
    EXPECT_EQ(LocalSaveDataSystem::NickName(), "Bea") << "one record for both";

    SaveData second;
    second.SID = "user-1";
    SaveDataSystem::Instance().Replace(second);
    EXPECT_EQ(LocalSaveDataSystem::data->PlayerInfoData,
              SaveDataSystem::Instance().Get_PlayerInfoDataShared());
    // The second record has no purchases, so the 8 from the first must disappear: the list is
    // rebuilt, not appended to.
    EXPECT_TRUE(LocalSaveDataSystem::SongPackSong.empty());
    // The first replacement led to the one reset; the second carries the same SID and leads to a
    // replace instead.
    EXPECT_EQ(services.songs->resets, 1);
    EXPECT_EQ(services.songs->replaces, 1);
}

// What lies in the save file at start-up, and whether the profile's record must survive it.
struct StartCase {
    // Becomes part of the test name, so it must be unique and made of letters and digits.
    const char* name;
    const char* saveText;  // null: no file
    // The account id handed to Load; empty asks for no particular account.
    const char* requested;
    bool profileKept;
};

class ProfileAtStartTest : public ProfileMergeTest, public ::testing::WithParamInterface<StartCase> {};

// The stored profile belongs to "u1". It survives a missing, empty or cut-off save as long as the
// request is empty or names "u1". It gives way to a request for "u2" and to a save that can be
// read.
INSTANTIATE_TEST_SUITE_P(
    Saves, ProfileAtStartTest,
    ::testing::Values(StartCase{"NoSave", nullptr, "", true}, StartCase{"EmptySave", "", "", true},
                      StartCase{"UnreadableSave", R"({"SID": "", "PlayerInf)", "", true},
                      StartCase{"NoSaveForTheProfilesAccount", nullptr, "u1", true},
                      StartCase{"NoSaveForAnotherAccount", nullptr, "u2", false},
                      StartCase{"StoredSave", R"({"SID": "", "PlayerInfoData": {"NickName": "Saved"}})", "",
                                false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(ProfileAtStartTest, TheProfileRecordIsReplacedOnlyByASaveThatWasLoaded) {
    const StartCase c = GetParam();
    LoadTables("[]", "[]");
    Prefs().SetString("LocalSaveFile", R"({"accountData": {"AccountID": "u1"},)"
                                       R"( "PlayerInfoData": {"NickName": "Ann", "MainProgress": 6,)"
                                       R"( "PlayerHeadList": [0, 1, 2, 5]}})");
    const std::filesystem::path saveFile = Folder() / "BRIM_Save.json";
    if (c.saveText != nullptr)
        ASSERT_TRUE(engine::TextFile::WriteText(saveFile, c.saveText));

    engine::Task<void> load = SaveDataSystem::Instance().Load(c.requested);
    // Load has to be complete on return, as no frame is stepped here.
    ASSERT_TRUE(load.IsCompleted());
    load.Result();

    const PlayerInfoData& live = SaveDataSystem::Instance().Get_PlayerInfoData();
    EXPECT_EQ(LocalSaveDataSystem::data->PlayerInfoData,
              SaveDataSystem::Instance().Get_PlayerInfoDataShared());
    if (c.profileKept) {
        EXPECT_EQ(live.NickName, "Ann");
        EXPECT_EQ(live.MainProgress, 6);
        EXPECT_EQ(live.PlayerHeadList, (std::vector<int>{0, 1, 2, 5})) << "no avatar twice";
        EXPECT_NE(StoredProfile().find("\"Ann\""), std::string::npos);
        // Writing the save and finding "Ann" in its file shows that the kept profile record also
        // became the save's record.
        ASSERT_TRUE(SaveDataSystem::Instance().Save());
        EXPECT_NE(engine::TextFile::ReadText(saveFile).value_or("").find("\"Ann\""), std::string::npos);
    } else {
        EXPECT_NE(live.NickName, "Ann");
        EXPECT_EQ(StoredProfile().find("\"Ann\""), std::string::npos);
    }
    // Another account's record is kept before the merge replaces it.
    const auto others = engine::KeptAside::Copies(Folder() / "LocalSaveFile", "other");
    // "StoredSave" replaces the record as well but expects no copy; only the request for "u2"
    // counts as another account.
    ASSERT_EQ(others.size(), std::string(c.requested) == "u2" ? 1u : 0u);
    if (!others.empty())
        EXPECT_NE(engine::TextFile::ReadText(others[0]).value_or("").find("\"Ann\""), std::string::npos);
}

TEST_F(ProfileMergeTest, TheRegisteredServiceCachesTheActivityTableInTheProfile) {
    LocalSaveDataSystem::initialization();
    TableManager::ActivityTaskTable.Cache().SetTempActivityTaskTable({9, 8});
    TableManager::ActivityTaskTable.Cache().Save();
    // The table's cache reaches the profile through the service registered in SetUp. The bytes 9
    // and 8 are stored as base64, which gives "CQg=".
    EXPECT_EQ(LocalSaveDataSystem::GetTempActivityTaskTable(), (std::vector<uint8_t>{9, 8}));
    EXPECT_NE(StoredProfile().find("\"CQg=\""), std::string::npos);
}

}  // namespace
}  // namespace profile_test

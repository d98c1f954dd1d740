/*
 * Follows a save through load, write, delete and replace, comparing the live save in memory with
 * the document on disk. StoreSave puts a document in place before a load, and StoredSave parses
 * what is on disk afterwards. Writing is allowed only once a Load or Replace has made a save live,
 * and Delete withdraws that permission until the next one. Documents that cannot be read or belong
 * to another user are kept aside when a fresh save is started.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "data/save/store/SaveDocument.h"
#include "engine/storage/KeptAside.h"
#include "engine/storage/StoreHealth.h"
#include "tests/data/save/SaveTestFixture.h"

namespace {

class SaveDataSystemLifeCycleTest : public SaveTestFixture {
protected:
    // A stored save of `owner` with a marker the tests look for.
    void StoreSave(const std::string& owner, const std::string& nickName) {
        SaveData stored;
        stored.SID = owner;
        stored.PlayerInfoData->NickName = nickName;
        stored.ItemValueStateDatas.Set(100000, ItemValueStateData(100000, 77));
        // Written straight to the file, past SaveDataSystem, so that storing the document does not
        // itself count as a load or a write.
        ASSERT_TRUE(engine::TextFile::WriteText(SaveFile(), SaveDocument::Write(stored)));
    }
    SaveData StoredSave() {
        auto read = SaveDocument::Read(StoredText());
        // Not fatal, so a failed read marks the test and the value is returned all the same.
        EXPECT_TRUE(read.Ok());
        // A member of a local is not moved by a plain return, so without the move the whole save
        // would be copied.
        return std::move(read.value);
    }
};

TEST_F(SaveDataSystemLifeCycleTest, LoadMakesTheStoredSaveLiveAndMergesTheProfile) {
    StoreSave("A", "Stored");
    LoadNow("A");
    EXPECT_EQ(Save().Get_PlayerInfoData().NickName, "Stored");
    EXPECT_EQ(Save().Get_ItemValueStateData(100000).Cnt, 77);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, SaveDataSystem::LocalReplaceLog));
    EXPECT_TRUE(SaveDataSystem::IsInitialReplace);
    EXPECT_EQ(merge->merges, 1);
    // A stored save is not seeded as new.
    EXPECT_TRUE(Save().Get_PlayerInfoData().PlayerHeadList.empty());
}

TEST_F(SaveDataSystemLifeCycleTest, SaveBeforeAnyLoadNeverReplacesTheStoredSave) {
    StoreSave("A", "Stored");
    const std::string before = StoredText();
    // A live save exists and can be changed before any load; writing it now would put an almost
    // empty save over the stored one.
    Save().Get_PlayerInfoData().NickName = "Empty live save";
    EXPECT_FALSE(Save().Save());
    EXPECT_EQ(Save().Add_DailyMusicCoin(5), 5);  // the rule runs; only its write is refused
    EXPECT_EQ(StoredText(), before);
    EXPECT_FALSE(SaveDataSystem::IsInitialReplace);

    LoadNow("A");
    EXPECT_TRUE(Save().Save());
    // The load replaced the live save, so the name set before it is gone and the stored one is
    // written back.
    EXPECT_EQ(StoredSave().PlayerInfoData->NickName, "Stored");
    // StoreSave leaves AppVer unset, so the value found here was filled in by the write.
    EXPECT_EQ(StoredSave().AppVer, Version);
}

TEST_F(SaveDataSystemLifeCycleTest, DeleteStopsWritesUntilTheNextLoadOrReplace) {
    StoreSave("A", "Stored");
    LoadNow("A");
    // Delete has to clear this entry in the key-value store as well as the file.
    Store().SetString("LocalSaveFile", "{}");
    Save().Delete();
    EXPECT_TRUE(Save().IsDelete());
    EXPECT_FALSE(engine::TextFile::Exists(SaveFile()));
    EXPECT_FALSE(Store().HasKey("LocalSaveFile"));
    // The live save stays in memory, but nothing is written.
    EXPECT_EQ(Save().Get_PlayerInfoData().NickName, "Stored");
    EXPECT_FALSE(Save().Save());
    EXPECT_FALSE(engine::TextFile::Exists(SaveFile()));

    // A new sign-in in the same run replaces the save: its progress is written again.
    SaveData fromServer;
    fromServer.SID = "B";
    fromServer.PlayerInfoData->NickName = "Server";
    Save().Replace(fromServer);
    EXPECT_FALSE(Save().IsDelete());
    EXPECT_FALSE(engine::TextFile::Exists(SaveFile()));  // Replace itself does not write
    EXPECT_TRUE(Save().Save());
    EXPECT_EQ(StoredSave().PlayerInfoData->NickName, "Server");

    Save().Delete();
    // The file is gone by now, so this load starts a new save for C and, like Replace, allows
    // writing again.
    LoadNow("C");
    EXPECT_FALSE(Save().IsDelete());
    EXPECT_TRUE(Save().Save());
    EXPECT_EQ(StoredSave().SID, "C");
}

TEST_F(SaveDataSystemLifeCycleTest, ReplaceLogsAndMergesWithoutWriting) {
    SaveData fromServer;
    fromServer.SID = "S";
    Save().Replace(fromServer);
    EXPECT_EQ(Save().Get_SID(), "S");
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, SaveDataSystem::CloudReplaceLog));
    // The two messages tell which source replaced the live save, so exactly one of them may
    // appear.
    EXPECT_FALSE(Log().Contains(engine::LogLevel::Warning, SaveDataSystem::LocalReplaceLog));
    EXPECT_TRUE(SaveDataSystem::IsInitialReplace);
    EXPECT_EQ(merge->merges, 1);
    EXPECT_FALSE(engine::TextFile::Exists(SaveFile()));
}

// Which stored owner is handed to which requested user.
struct OwnerCase {
    const char* name;
    const char* storedOwner;
    const char* requested;
    bool handedOver;
};

class SaveDataSystemOwnerTest : public SaveDataSystemLifeCycleTest,
                                public ::testing::WithParamInterface<OwnerCase> {};

// Only OtherUser is refused: a document of A is requested for B, who must neither see it nor cause
// its loss.
INSTANTIATE_TEST_SUITE_P(Owners, SaveDataSystemOwnerTest,
                         ::testing::Values(OwnerCase{"SameUser", "A", "A", true},
                                           OwnerCase{"OtherUser", "A", "B", false},
                                           OwnerCase{"StoredWithoutOwner", "", "B", true},
                                           OwnerCase{"LocalRequestWithoutUser", "A", "", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(SaveDataSystemOwnerTest, StoredSaveGoesOnlyToItsOwner) {
    StoreSave(GetParam().storedOwner, "Stored");
    const std::string storedText = StoredText();
    LoadNow(GetParam().requested);
    // The nickname is the marker: a fresh save would not carry it.
    const bool handedOver = Save().Get_PlayerInfoData().NickName == "Stored";
    EXPECT_EQ(handedOver, GetParam().handedOver);
    if (!GetParam().handedOver) {
        // A new save for the requested user; the other account's document is kept aside.
        EXPECT_EQ(Save().Get_SID(), GetParam().requested);
        EXPECT_EQ(Save().Get_PlayerInfoData().PlayerHeadList, (std::vector<int>{0, 1, 2}));
        // The load alone leaves the other user's file as it was, in addition to the copy kept
        // aside.
        EXPECT_EQ(StoredText(), storedText);
        const std::string aside =
            ISaveStrategy::GetSaveStrategy()->KeptAside(ISaveStrategy::OtherAccountKind).value_or("");
        auto read = SaveDocument::Read(aside);
        ASSERT_TRUE(read.Ok());
        EXPECT_EQ(read.value.SID, GetParam().storedOwner);
        EXPECT_EQ(read.value.PlayerInfoData->NickName, "Stored");
    }
}

// The game plays on with a fresh save in memory; the failure is known at once and every save point
// tries again.
TEST_F(SaveDataSystemLifeCycleTest, AFolderThatCannotHoldTheSaveGivesAFreshSaveAndIsReportedAtOnce) {
    // A plain file stands where a folder is needed, so nothing can be created beneath it. Unlike
    // missing permissions, this fails for a privileged user too.
    const std::filesystem::path blocker = Folder() / "blocker";
    ASSERT_TRUE(engine::TextFile::WriteText(blocker, "x"));
    engine::DataFolder::SetOverride(blocker / "data");
    LoadNow("A");
    EXPECT_TRUE(SaveDataSystem::IsInitialReplace);
    EXPECT_EQ(Save().Get_SID(), "A");
    EXPECT_EQ(Save().Get_PlayerInfoData().PlayerHeadList, (std::vector<int>{0, 1, 2}));
    // Nothing has been saved yet, so the failure was already recorded during the load. The fatal
    // check guards the indexing below.
    ASSERT_EQ(engine::StoreHealth::Failing().size(), 1u);
    EXPECT_EQ(engine::StoreHealth::Failing()[0].document, blocker / "data" / "BRIM_Save.json");
    EXPECT_EQ(engine::StoreHealth::Failing()[0].errorNumber, ENOTDIR);

    EXPECT_FALSE(Save().Save());
    EXPECT_TRUE(engine::StoreHealth::AnyFailing());
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "SaveDataSystem: the save could not be written"));
}

TEST_F(SaveDataSystemLifeCycleTest, UnreadableSaveSurvivesTheFirstWriteOfTheFreshOne) {
    // The text breaks off inside a key, as after an interrupted write.
    ASSERT_TRUE(engine::TextFile::WriteText(SaveFile(), "{\"SID\": \"A\", \"PlayerInf"));
    LoadNow("A");
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, SaveDocument::FormatWarning));
    EXPECT_EQ(Save().Get_PlayerInfoData().PlayerHeadList, (std::vector<int>{0, 1, 2}));
    // This write goes to the same path as the broken document, which therefore has to be put aside
    // beforehand.
    EXPECT_TRUE(Save().Save());
    const auto copies = engine::KeptAside::Copies(SaveFile());
    ASSERT_EQ(copies.size(), 1u);
    // The copy has to hold the text unchanged, including its broken end.
    EXPECT_EQ(engine::TextFile::ReadText(copies[0]).value_or(""), "{\"SID\": \"A\", \"PlayerInf");
}

TEST_F(SaveDataSystemLifeCycleTest, ALoadWithoutASaveLeavesNoFileUntilTheFirstWrite) {
    LoadNow("A");
    // The load builds the new save in memory only.
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    EXPECT_TRUE(Save().Save());
    EXPECT_EQ(StoredSave().SID, "A");
}

TEST_F(SaveDataSystemLifeCycleTest, RecordsHandedOutBeforeALoadBelongToTheOldSave) {
    CharacterValueStateData& before = Save().Get_CharacterValueStateData(5);
    before.Level = 9;
    LoadNow("A");
    // The load swaps in another save, so record 5 is gone. `before` is not used past this point,
    // because it refers to the replaced save.
    EXPECT_FALSE(Save().Have_CharacterValueStateData(5));
}

TEST_F(SaveDataSystemLifeCycleTest, SetPlayerInfoDataSharesTheRecord) {
    auto profile = std::make_shared<PlayerInfoData>();
    Save().Set_PlayerInfoData(profile);
    // Changed after the hand-over: the new name shows up only if the save holds the same object
    // and not a copy.
    profile->NickName = "Shared";
    EXPECT_EQ(Save().Get_PlayerInfoData().NickName, "Shared");
    Save().Set_PlayerInfoData(nullptr);
    // A null profile is ignored and the previous one stays, so the getter still has an object to
    // refer to.
    EXPECT_EQ(&Save().Get_PlayerInfoData(), profile.get());
}

}  // namespace

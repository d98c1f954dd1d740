/*
 * Runs the same save, load and delete checks against the store each platform kind selects, so the
 * desktop file and the phone preference value have to behave alike. SetUp fixes the platform
 * before the test body, and the bodies ask GetSaveStrategy() again for each step, so only stored
 * data links a save to the next load. RawDocument and WriteRawDocument go past the strategy to the
 * stored text, which lets a test plant a damaged document and see what is left of it. A second
 * suite covers members of the wrong type, and the last test uses the file store directly.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "data/save/store/SaveDocument.h"
#include "data/save/store/SaveStrategy_Editor.h"
#include "data/save/store/SaveStrategy_Mobile.h"
#include "engine/base/Platform.h"
#include "engine/storage/KeptAside.h"
#include "engine/storage/StoreHealth.h"
#include "tests/data/save/SaveTestFixture.h"
#include "tests/data/save/SmallSaveDocumentText.h"

namespace {

struct StoreCase {
    // Becomes the end of the test's name, so it has to be unique in its list and hold only
    // characters GoogleTest accepts there: letters, digits and underscores.
    const char* name;
    engine::PlatformKind platform;
};

// Each store, reached the way the owner reaches it: through the platform's choice.
class SaveStoreTest : public SaveTestFixture, public ::testing::WithParamInterface<StoreCase> {
protected:
    // The platform has to be set before the first GetSaveStrategy() call, as that call is what
    // picks the store; the base set-up has by then put the data folder and the preference store in
    // place.
    void SetUp() override {
        SaveTestFixture::SetUp();
        engine::Platform::SetKind(GetParam().platform);
    }

    // Every kind but Desktop counts as a phone, so Android and IPhone share the preference branch
    // in all the helpers below.
    bool IsPhone() const { return GetParam().platform != engine::PlatformKind::Desktop; }
    // What the store's copies are named after: the file, or the key next to the preference file.
    std::filesystem::path AsideBase() const { return IsPhone() ? Folder() / "SaveFile" : SaveFile(); }
    static unsigned ModeOf(const std::filesystem::path& file) {
        // Zeroed so that a failed stat gives mode 0 and not a random value. The mask drops the
        // file type: a regular file's 0100600 becomes 0600.
        struct stat info {};
        EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
        return info.st_mode & 0777;
    }

    LoadSaveDataResult LoadStore(const std::string& userID) {
        engine::Task<LoadSaveDataResult> task = ISaveStrategy::GetSaveStrategy()->Load(userID);
        // Nothing here drives the task, so it has to be complete on return. This is an EXPECT
        // because GoogleTest's ASSERT macros need a function that returns void.
        EXPECT_TRUE(task.IsCompleted());
        return std::move(task).Result();
    }
    // On desktop a missing file reads as an empty string, so this alone can't tell "no file" from
    // "empty file"; tests that care ask for the file or the key.
    std::string RawDocument() { return IsPhone() ? PreferenceSystem::SaveFile() : StoredText(); }
    void WriteRawDocument(const std::string& text) {
        if (IsPhone())
            PreferenceSystem::SetSaveFile(text);
        else
            ASSERT_TRUE(engine::TextFile::WriteText(SaveFile(), text));
    }
};

// The lambda names each run after its case, as in
// Stores/SaveStoreTest.DeleteEmptiesTheStore/Android.
INSTANTIATE_TEST_SUITE_P(Stores, SaveStoreTest,
                         ::testing::Values(StoreCase{"File", engine::PlatformKind::Desktop},
                                           StoreCase{"Android", engine::PlatformKind::Android},
                                           StoreCase{"IPhone", engine::PlatformKind::IPhone}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(SaveStoreTest, PlatformPicksTheStore) {
    std::unique_ptr<ISaveStrategy> store = ISaveStrategy::GetSaveStrategy();
    // Both casts are checked in each run: for File the first must give null and the second must
    // not, for the two phone kinds the reverse.
    EXPECT_EQ(dynamic_cast<SaveStrategy_Mobile*>(store.get()) != nullptr, IsPhone());
    EXPECT_EQ(dynamic_cast<SaveStrategy_Editor*>(store.get()) != nullptr, !IsPhone());
}

TEST_P(SaveStoreTest, FirstStartGivesAFreshSaveWithoutAWarning) {
    const LoadSaveDataResult result = LoadStore("user-1");
    EXPECT_TRUE(result.IsNew);
    EXPECT_EQ(result.SaveData.SID, "user-1");
    // Compares the whole save, so a fresh load may differ from NewData in no member that the
    // comparison covers.
    EXPECT_EQ(result.SaveData, ISaveStrategy::NewData("user-1"));
    EXPECT_EQ(Log().Count(engine::LogLevel::Warning), 0u);
    // No placeholder is left where no save was written.
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    // File and key are both checked on every platform, so a phone store that left a stray file
    // would fail too.
    EXPECT_FALSE(Store().HasKey("SaveFile"));
}

TEST_P(SaveStoreTest, SavedDocumentLoadsBackEqualWithTheSameText) {
    const auto read = SaveDocument::Read(SmallSaveDocumentText);
    ASSERT_TRUE(read.Ok());
    ASSERT_TRUE(ISaveStrategy::GetSaveStrategy()->Save(read.value));
    // The sample is read and written again before this, so equal text means that the round trip
    // keeps it to the byte.
    EXPECT_EQ(RawDocument(), SmallSaveDocumentText);

    const LoadSaveDataResult result = LoadStore("user-1");
    EXPECT_FALSE(result.IsNew);
    EXPECT_EQ(result.SaveData, read.value);
    EXPECT_EQ(SaveDocument::Write(result.SaveData), SmallSaveDocumentText);
}

TEST_P(SaveStoreTest, StoresDoNotCompareTheOwner) {
    ASSERT_TRUE(ISaveStrategy::GetSaveStrategy()->Save(ISaveStrategy::NewData("A")));
    // The store hands back A's save although B asked for it. The id passed to Load shows up only
    // in a fresh save, so a caller that cares about the owner has to check SID itself.
    const LoadSaveDataResult result = LoadStore("B");
    EXPECT_FALSE(result.IsNew);
    EXPECT_EQ(result.SaveData.SID, "A");
}

TEST_P(SaveStoreTest, UnreadableDocumentIsKeptAsideAndAFreshSaveGiven) {
    const std::string text = SmallSaveDocumentText;
    // The first third breaks off inside the JSON, so it can't parse.
    const std::string broken = text.substr(0, text.size() / 3);
    WriteRawDocument(broken);

    const LoadSaveDataResult result = LoadStore("user-2");
    EXPECT_TRUE(result.IsNew);
    EXPECT_EQ(result.SaveData.SID, "user-2");
    // Until the next write the document itself is untouched; the copy aside outlives that write.
    EXPECT_EQ(RawDocument(), broken);
    // This write replaces the broken document, so the text found aside afterwards can only come
    // from a separate copy.
    ASSERT_TRUE(ISaveStrategy::GetSaveStrategy()->Save(result.SaveData));
    EXPECT_EQ(ISaveStrategy::GetSaveStrategy()->KeptAside(ISaveStrategy::UnreadableKind), broken);
    const auto copies = engine::KeptAside::Copies(AsideBase());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ModeOf(copies[0]), 0600u);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, std::string(SaveDocument::FormatWarning) +
                                                              ": the save document does not read; kept as " +
                                                              copies[0].string()));
    // The fresh save is now the stored document, so this load finds it and is no longer new.
    EXPECT_FALSE(LoadStore("user-2").IsNew);
}

TEST_P(SaveStoreTest, EachUnreadableDocumentGetsItsOwnCopy) {
    // The first two are cut off inside a string; the third is valid JSON, but its root is a list,
    // which doesn't count as a save either.
    for (const char* broken : {"{\"SID\": \"first", "{\"SID\": \"second", "[\"third\"]"}) {
        WriteRawDocument(broken);
        EXPECT_TRUE(LoadStore("u").IsNew);
    }
    const auto copies = engine::KeptAside::Copies(AsideBase());
    ASSERT_EQ(copies.size(), 3u);
    // Copies are expected oldest first, and no later copy may replace an earlier one.
    EXPECT_EQ(engine::TextFile::ReadText(copies[0]), "{\"SID\": \"first");
    EXPECT_EQ(engine::TextFile::ReadText(copies[1]), "{\"SID\": \"second");
    EXPECT_EQ(engine::TextFile::ReadText(copies[2]), "[\"third\"]");
}

// Documents that parse, with members of the wrong type; each names the members that do not read.
struct WrongTypeCase {
    const char* name;
    const char* document;
    // Paths as the log gives them: a dot steps into an object and [n] counts list entries from 0,
    // so in [1, "two"] the wrong entry is PlayerHeadList[1].
    std::vector<const char*> members;
};

// A suite of its own, because GoogleTest runs a TEST_P only for the suite it names: the tests of
// SaveStoreTest aren't repeated here.
class SaveStoreWrongTypeTest : public SaveStoreTest {
protected:
    static const std::vector<WrongTypeCase>& Cases() {
        static const std::vector<WrongTypeCase> cases = {
            {"NumberForAName",
             R"({"SID": "A", "PlayerInfoData": {"NickName": 7, "MainProgress": 4}})",
             {"PlayerInfoData.NickName"}},
            {"ObjectForAList",
             R"({"SID": "A", "PlayerInfoData": {"NickName": "Ann", "SongUnlockList": {"1": 2}}})",
             {"PlayerInfoData.SongUnlockList"}},
            {"Several",
             R"({"SID": 5, "PlayerInfoData": {"NickName": "Ann", "PlayerHeadList": [1, "two"]}})",
             {"SID", "PlayerInfoData.PlayerHeadList[1]"}},
        };
        return cases;
    }
};

INSTANTIATE_TEST_SUITE_P(Stores, SaveStoreWrongTypeTest,
                         ::testing::Values(StoreCase{"File", engine::PlatformKind::Desktop},
                                           StoreCase{"Android", engine::PlatformKind::Android}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(SaveStoreWrongTypeTest, MembersOfTheWrongTypeAreLoggedAndTheDocumentKeptAside) {
    for (const WrongTypeCase& c : Cases()) {
        // The log is cleared for each case but the copies are not. A warning found below therefore
        // belongs to this load, while copies.back() is the newest of a growing list that ends with
        // one copy per case.
        Log().Clear();
        WriteRawDocument(c.document);
        const LoadSaveDataResult result = LoadStore("A");
        // Unlike a document that doesn't parse, one with a few wrong members still loads as an
        // existing save.
        EXPECT_FALSE(result.IsNew) << c.name;
        for (const char* member : c.members)
            EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, std::string(member) + ": "))
                << c.name << " " << member;
        const auto copies = engine::KeptAside::Copies(AsideBase());
        ASSERT_FALSE(copies.empty()) << c.name;
        EXPECT_EQ(engine::TextFile::ReadText(copies.back()), c.document) << c.name;
        EXPECT_EQ(ModeOf(copies.back()), 0600u);
        EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, copies.back().string())) << c.name;
    }
    EXPECT_EQ(engine::KeptAside::Copies(AsideBase()).size(), Cases().size());
}

TEST_P(SaveStoreTest, BlankDocumentsAreFreshWithoutAWarning) {
    // An empty text, white space alone and a bare null all count as "no save yet": no warning, and
    // nothing is kept aside.
    for (const char* blank : {"", "  \n\t", "null"}) {
        WriteRawDocument(blank);
        EXPECT_TRUE(LoadStore("u").IsNew) << '"' << blank << '"';
    }
    EXPECT_EQ(Log().Count(engine::LogLevel::Warning), 0u);
    EXPECT_FALSE(ISaveStrategy::GetSaveStrategy()->KeptAside(ISaveStrategy::UnreadableKind).has_value());
}

TEST_P(SaveStoreTest, DeleteEmptiesTheStore) {
    ASSERT_TRUE(ISaveStrategy::GetSaveStrategy()->Save(ISaveStrategy::NewData("A")));
    ASSERT_TRUE(ISaveStrategy::GetSaveStrategy()->Delete());
    if (IsPhone())
        EXPECT_FALSE(Store().HasKey("SaveFile"));
    else
        EXPECT_FALSE(engine::TextFile::Exists(SaveFile()));
    const LoadSaveDataResult result = LoadStore("B");
    EXPECT_TRUE(result.IsNew);
    EXPECT_EQ(result.SaveData.SID, "B");
    // Deleting what is not there is no failure.
    EXPECT_TRUE(ISaveStrategy::GetSaveStrategy()->Delete());
}

TEST_F(SaveTestFixture, FileStoreReportsAFolderThatCannotHoldTheFileAndGivesAFreshSave) {
    // The data folder lies below a plain file, so nothing can be created in it.
    const std::filesystem::path blocker = Folder() / "blocker";
    ASSERT_TRUE(engine::TextFile::WriteText(blocker, "x"));
    // Creating "data" has to fail because its parent is a plain file. The override replaces the
    // one from SetUp, and TearDown clears it.
    engine::DataFolder::SetOverride(blocker / "data");
    engine::Task<LoadSaveDataResult> task = SaveStrategy_Editor().Load("u");
    ASSERT_TRUE(task.IsCompleted());
    const LoadSaveDataResult result = std::move(task).Result();
    EXPECT_TRUE(result.IsNew);
    EXPECT_EQ(result.SaveData.SID, "u");
    // The load alone reports the failure. Each SaveStrategy_Editor here is a new object, so the
    // report lives in StoreHealth and not in the store.
    ASSERT_EQ(engine::StoreHealth::Failing().size(), 1u);
    EXPECT_EQ(engine::StoreHealth::Failing()[0].document, SaveStrategy_Editor().FilePath());
    EXPECT_FALSE(SaveStrategy_Editor().Save(SaveData{}));
}

}  // namespace

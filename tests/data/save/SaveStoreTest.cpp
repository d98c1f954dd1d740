#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/save/store/SaveDocument.h"
#include "data/save/store/SaveStrategy_Editor.h"
#include "data/save/store/SaveStrategy_Mobile.h"
#include "engine/base/Platform.h"
#include "tests/data/save/SaveTestFixture.h"
#include "tests/data/save/SmallSaveDocumentText.h"

namespace {

struct StoreCase {
    const char* name;
    engine::PlatformKind platform;
};

// Each store, reached the way the owner reaches it: through the platform's choice.
class SaveStoreTest : public SaveTestFixture, public ::testing::WithParamInterface<StoreCase> {
protected:
    void SetUp() override {
        SaveTestFixture::SetUp();
        engine::Platform::SetKind(GetParam().platform);
    }

    bool IsPhone() const { return GetParam().platform != engine::PlatformKind::Desktop; }

    LoadSaveDataResult LoadStore(const std::string& userID) {
        engine::Task<LoadSaveDataResult> task = ISaveStrategy::GetSaveStrategy()->Load(userID);
        EXPECT_TRUE(task.IsCompleted());
        return std::move(task).Result();
    }
    std::string RawDocument() { return IsPhone() ? PreferenceSystem::SaveFile() : StoredText(); }
    void WriteRawDocument(const std::string& text) {
        if (IsPhone())
            PreferenceSystem::SetSaveFile(text);
        else
            ASSERT_TRUE(engine::TextFile::WriteText(SaveFile(), text));
    }
};

INSTANTIATE_TEST_SUITE_P(Stores, SaveStoreTest,
                         ::testing::Values(StoreCase{"File", engine::PlatformKind::Desktop},
                                           StoreCase{"Android", engine::PlatformKind::Android},
                                           StoreCase{"IPhone", engine::PlatformKind::IPhone}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(SaveStoreTest, PlatformPicksTheStore) {
    std::unique_ptr<ISaveStrategy> store = ISaveStrategy::GetSaveStrategy();
    EXPECT_EQ(dynamic_cast<SaveStrategy_Mobile*>(store.get()) != nullptr, IsPhone());
    EXPECT_EQ(dynamic_cast<SaveStrategy_Editor*>(store.get()) != nullptr, !IsPhone());
}

TEST_P(SaveStoreTest, FirstStartGivesAFreshSaveWithoutAWarning) {
    const LoadSaveDataResult result = LoadStore("user-1");
    EXPECT_TRUE(result.IsNew);
    EXPECT_EQ(result.SaveData.SID, "user-1");
    EXPECT_EQ(result.SaveData, ISaveStrategy::NewData("user-1"));
    EXPECT_EQ(Log().Count(engine::LogLevel::Warning), 0u);
    if (!IsPhone()) {
        // The file is created empty and stays so until the first write.
        EXPECT_TRUE(engine::TextFile::Exists(SaveFile()));
        EXPECT_EQ(StoredText(), "");
    }
}

TEST_P(SaveStoreTest, SavedDocumentLoadsBackEqualWithTheSameText) {
    const auto read = SaveDocument::Read(SmallSaveDocumentText);
    ASSERT_TRUE(read.Ok());
    ASSERT_TRUE(ISaveStrategy::GetSaveStrategy()->Save(read.value));
    EXPECT_EQ(RawDocument(), SmallSaveDocumentText);

    const LoadSaveDataResult result = LoadStore("user-1");
    EXPECT_FALSE(result.IsNew);
    EXPECT_EQ(result.SaveData, read.value);
    EXPECT_EQ(SaveDocument::Write(result.SaveData), SmallSaveDocumentText);
}

TEST_P(SaveStoreTest, StoresDoNotCompareTheOwner) {
    ASSERT_TRUE(ISaveStrategy::GetSaveStrategy()->Save(ISaveStrategy::NewData("A")));
    const LoadSaveDataResult result = LoadStore("B");
    EXPECT_FALSE(result.IsNew);
    EXPECT_EQ(result.SaveData.SID, "A");
}

TEST_P(SaveStoreTest, UnreadableDocumentIsKeptAsideAndAFreshSaveGiven) {
    const std::string text = SmallSaveDocumentText;
    const std::string broken = text.substr(0, text.size() / 3);
    WriteRawDocument(broken);

    const LoadSaveDataResult result = LoadStore("user-2");
    EXPECT_TRUE(result.IsNew);
    EXPECT_EQ(result.SaveData.SID, "user-2");
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, SaveDocument::FormatWarning));
    // Until the next write the document itself is untouched; the copy aside outlives that write.
    EXPECT_EQ(RawDocument(), broken);
    ASSERT_TRUE(ISaveStrategy::GetSaveStrategy()->Save(result.SaveData));
    EXPECT_EQ(ISaveStrategy::GetSaveStrategy()->KeptAside(ISaveStrategy::UnreadableSuffix), broken);
    EXPECT_FALSE(LoadStore("user-2").IsNew);
}

TEST_P(SaveStoreTest, BlankDocumentsAreFreshWithoutAWarning) {
    for (const char* blank : {"", "  \n\t", "null"}) {
        WriteRawDocument(blank);
        EXPECT_TRUE(LoadStore("u").IsNew) << '"' << blank << '"';
    }
    EXPECT_EQ(Log().Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(ISaveStrategy::GetSaveStrategy()->KeptAside(ISaveStrategy::UnreadableSuffix), "");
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

TEST_F(SaveTestFixture, FileStoreFailsItsLoadWhenTheFileCannotBeCreated) {
    // The data folder lies below a plain file, so nothing can be created in it.
    const std::filesystem::path blocker = Folder() / "blocker";
    ASSERT_TRUE(engine::TextFile::WriteText(blocker, "x"));
    engine::DataFolder::SetOverride(blocker / "data");
    engine::Task<LoadSaveDataResult> task = SaveStrategy_Editor().Load("u");
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_FALSE(SaveStrategy_Editor().Save(SaveData{}));
}

}  // namespace

/*
 * Gives the save reader a document nested far deeper than a real save and expects it to be refused
 * as unreadable. The parameterized test plants the text in the store that the chosen platform
 * uses, loads through the strategy, then compares what is left in that store; the plain test calls
 * the reader directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/save/store/SaveDocument.h"
#include "engine/base/Platform.h"
#include "tests/data/save/SaveTestFixture.h"

namespace {

// A save whose one member holds arrays nested 90,000 deep (about 180 KB).
std::string DeepSaveText() {
    constexpr size_t levels = 90'000;
    return R"({"SID": "deep", "PlayerInfoData": )" + std::string(levels, '[') + std::string(levels, ']') +
           "}";
}

class SaveDeepDocumentTest : public SaveTestFixture,
                             public ::testing::WithParamInterface<engine::PlatformKind> {
protected:
    void SetUp() override {
        SaveTestFixture::SetUp();
        // Set after the base set-up and before the test asks for a strategy, so that the load runs
        // on the platform of the parameter.
        engine::Platform::SetKind(GetParam());
    }
    bool IsPhone() const { return GetParam() != engine::PlatformKind::Desktop; }
    std::string RawDocument() { return IsPhone() ? PreferenceSystem::SaveFile() : StoredText(); }
};

INSTANTIATE_TEST_SUITE_P(Stores, SaveDeepDocumentTest,
                         ::testing::Values(engine::PlatformKind::Desktop, engine::PlatformKind::Android),
                         [](const auto& info) {
                             return std::string(info.param == engine::PlatformKind::Desktop ? "File"
                                                                                            : "Phone");
                         });

TEST_P(SaveDeepDocumentTest, ADeeplyNestedSaveIsUnreadableKeptAsideAndAFreshSaveGiven) {
    const std::string deep = DeepSaveText();
    if (IsPhone())
        PreferenceSystem::SetSaveFile(deep);
    else
        ASSERT_TRUE(engine::TextFile::WriteText(SaveFile(), deep));

    engine::Task<LoadSaveDataResult> task = ISaveStrategy::GetSaveStrategy()->Load("user-3");
    // Nothing is stepped here, so the load has to be finished on return before its result can be
    // moved out.
    ASSERT_TRUE(task.IsCompleted());
    const LoadSaveDataResult result = std::move(task).Result();

    EXPECT_TRUE(result.IsNew);
    EXPECT_EQ(result.SaveData, ISaveStrategy::NewData("user-3"));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, SaveDocument::FormatWarning));
    // Loading hands out a new save without writing it over the refused text, and the same text can
    // also be fetched as the copy kept aside.
    EXPECT_EQ(RawDocument(), deep) << "the document stays until the next write";
    EXPECT_EQ(ISaveStrategy::GetSaveStrategy()->KeptAside(ISaveStrategy::UnreadableKind), std::optional<std::string>(deep));
}

TEST(SaveDocumentDepthTest, ADeeplyNestedDocumentReadsAsInvalid) {
    const auto read = SaveDocument::Read(DeepSaveText());
    EXPECT_EQ(read.status, engine::JsonReadStatus::Invalid);
    EXPECT_FALSE(read.error.empty());
}

}  // namespace

/*
 * Exercises KeptAside, which saves a document's text or the document itself beside the original
 * under a name ending in ".bad-" and a UTC timestamp. The fixture replaces the clock with a
 * settable time, so the tests can predict exact names and force several copies into one second.
 * They follow copies through naming, listing and trimming to the limit, then check the modes of
 * what was moved and the result when no copy can be written.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <string>

#include "StorageTestFolder.h"
#include "engine/storage/KeptAside.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// 2026-12-29 02:01:59 UTC
constexpr std::chrono::system_clock::time_point Moment{std::chrono::seconds(1798509719)};

unsigned KeptFileModeOf(const std::filesystem::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    return info.st_mode & 0777;
}

class KeptAsideTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = testing::FreshTestFolder();
        document_ = folder_ / "BRIM_Save.json";
        // The clock reads now_ on every call, so a test moves time by assigning to it.
        KeptAside::SetClock([this] { return now_; });
    }
    // The installed clock captures this fixture, so it must be cleared before the fixture is
    // destroyed.
    void TearDown() override { KeptAside::SetClock(nullptr); }

    std::filesystem::path folder_;
    std::filesystem::path document_;
    std::chrono::system_clock::time_point now_ = Moment;
};

TEST_F(KeptAsideTest, CopiesWithinOneSecondGetTheirOwnOwnerOnlyNames) {
    const KeptAsideResult first = KeptAside::Keep(document_, "first");
    const KeptAsideResult second = KeptAside::Keep(document_, "second");
    const KeptAsideResult third = KeptAside::Keep(document_, "third");
    ASSERT_TRUE(first && second && third);
    // The first copy in a second carries no number, and the next one starts at -2.
    EXPECT_EQ(first.path, folder_ / "BRIM_Save.json.bad-20261229T020159Z");
    EXPECT_EQ(second.path, folder_ / "BRIM_Save.json.bad-20261229T020159Z-2");
    EXPECT_EQ(third.path, folder_ / "BRIM_Save.json.bad-20261229T020159Z-3");
    EXPECT_EQ(testing::ReadRaw(first.path), "first");
    EXPECT_EQ(testing::ReadRaw(second.path), "second");
    for (const auto& copy : {first.path, second.path, third.path}) {
        EXPECT_EQ(KeptFileModeOf(copy), 0600u) << copy;
    }
    EXPECT_EQ(KeptAside::Copies(document_), (std::vector{first.path, second.path, third.path}));
    EXPECT_EQ(KeptAside::Newest(document_), "third");
}

TEST_F(KeptAsideTest, OnlyTheNewestCopiesOfADocumentAndKindAreKept) {
    // These three must survive the trimming below: another kind, another document, and a name with
    // no timestamp. The first two are dated 2020, so a trim that matched too loosely would remove
    // them first.
    testing::WriteRaw(folder_ / "BRIM_Save.json.other-20200101T000000Z", "other kind");
    testing::WriteRaw(folder_ / "Preferences.json.bad-20200101T000000Z", "other document");
    testing::WriteRaw(folder_ / "BRIM_Save.json.bad", "an old fixed-name copy");
    std::vector<std::filesystem::path> kept;
    for (int i = 0; i < 14; ++i) {
        // Two copies in each second; the ninth second is numbered past 9.
        now_ = Moment + std::chrono::seconds(i / 2);
        kept.push_back(KeptAside::Keep(document_, std::to_string(i)).path);
    }
    for (int i = 0; i < 12; ++i) {
        // Offset 8 gives 02:02:07, a second the first loop never reaches, since its last offset is
        // 13 / 2 = 6. Numbering therefore starts afresh here.
        now_ = Moment + 8s;
        kept.push_back(KeptAside::Keep(document_, "late " + std::to_string(i)).path);
    }
    const std::vector<std::filesystem::path> copies = KeptAside::Copies(document_);
    ASSERT_EQ(copies.size(), KeptAside::Limit);
    // Of the 26 copies made, exactly the last Limit remain, oldest first.
    EXPECT_EQ(copies, std::vector(kept.end() - KeptAside::Limit, kept.end()));
    // Twelve copies in one second end at -12. The numbers must be compared as numbers: as text,
    // -12 would sort before -2.
    EXPECT_EQ(copies.back().filename(), "BRIM_Save.json.bad-20261229T020207Z-12");
    EXPECT_EQ(KeptAside::Newest(document_), "late 11");
    EXPECT_TRUE(std::filesystem::exists(folder_ / "BRIM_Save.json.other-20200101T000000Z"));
    EXPECT_TRUE(std::filesystem::exists(folder_ / "Preferences.json.bad-20200101T000000Z"));
    EXPECT_TRUE(std::filesystem::exists(folder_ / "BRIM_Save.json.bad"));
}

TEST_F(KeptAsideTest, ACopyDatedBeforeTheOthersIsStillKept) {
    // Fills the folder up to the limit, so the next copy forces a trim.
    for (int i = 0; i < static_cast<int>(KeptAside::Limit); ++i) {
        now_ = Moment + std::chrono::seconds(i);
        ASSERT_TRUE(KeptAside::Keep(document_, std::to_string(i)));
    }
    now_ = Moment - 1h;  // the clock was set back
    // This copy is stamped 20261229T010159Z, older than all the others. Trimming by name alone
    // would delete the copy just written, so one of the later-dated ones has to go instead.
    const KeptAsideResult late = KeptAside::Keep(document_, "after the clock change");
    ASSERT_TRUE(late);
    EXPECT_EQ(testing::ReadRaw(late.path), "after the clock change");
    EXPECT_EQ(KeptAside::Copies(document_).size(), KeptAside::Limit);
}

TEST_F(KeptAsideTest, MoveAsideRenamesTheDocumentAndNarrowsIt) {
    testing::WriteRaw(document_, "secret");
    // Set explicitly because the mode of a newly written file depends on the umask.
    ASSERT_EQ(::chmod(document_.c_str(), 0644), 0);
    const KeptAsideResult moved = KeptAside::MoveAside(document_);
    ASSERT_TRUE(moved);
    EXPECT_FALSE(std::filesystem::exists(document_));
    EXPECT_EQ(testing::ReadRaw(moved.path), "secret");
    EXPECT_EQ(KeptFileModeOf(moved.path), 0600u);
}

TEST_F(KeptAsideTest, AFolderMovedAsideKeepsItsOwnersSearchBit) {
    struct Case {
        const char* document;
        mode_t before;
    };
    for (const Case& c :
         {Case{"BRIM_Save.json", 0755}, Case{"Preferences.json", 0777}, Case{"BRIM_Save.json", 0700}}) {
        const std::filesystem::path document = folder_ / c.document;
        std::filesystem::create_directory(document);
        testing::WriteRaw(document / "inside.txt", "kept");
        ASSERT_EQ(::chmod(document.c_str(), c.before), 0);
        // Gives each folder its own timestamp. The third case can reuse the first one's name
        // because that folder has been moved away by then.
        now_ += 1s;
        const KeptAsideResult moved = KeptAside::MoveAside(document);
        ASSERT_TRUE(moved) << moved.error;
        EXPECT_FALSE(std::filesystem::exists(document));
        // A folder ends at 0700 where a file ends at 0600: without the search bit its owner could
        // not open inside.txt.
        EXPECT_EQ(KeptFileModeOf(moved.path), 0700u) << c.document << " " << std::oct << c.before;
        EXPECT_EQ(testing::ReadRaw(moved.path / "inside.txt"), "kept") << "the folder can still be searched";
    }
}

TEST_F(KeptAsideTest, AFolderThatCannotHoldTheCopyIsReported) {
    // The parent folder does not exist, and Keep reports that instead of creating it. Copies and
    // Newest answer the same path with an empty result, not an exception.
    const KeptAsideResult failed = KeptAside::Keep(folder_ / "missing" / "doc.json", "x");
    EXPECT_FALSE(failed);
    EXPECT_FALSE(failed.error.empty());
    EXPECT_TRUE(KeptAside::Copies(folder_ / "missing" / "doc.json").empty());
    EXPECT_FALSE(KeptAside::Newest(folder_ / "missing" / "doc.json").has_value());
}

}  // namespace
}  // namespace engine

/*
 * Exercises reading, replacing, creating, moving and deleting single files, mostly on real files
 * in a fresh folder. Content is often planted or checked with the raw helpers, so that a mistake
 * shared by the read and write sides would still show. Several tests also count folder entries,
 * because writes go through a temporary file beside the target that must be gone afterwards.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "StorageTestFolder.h"
#include "engine/storage/TextFile.h"

namespace engine {
namespace {

// Names that begin with a dot are counted too, so leftover temporaries show up; "." and ".." are
// not.
size_t EntriesIn(const std::filesystem::path& folder) {
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++count;
    }
    return count;
}

TEST(TextFileTest, WritesUtf8WithoutBomAndReplacesWholeContents) {
    const auto folder = testing::FreshTestFolder();
    const auto file = folder / "doc.json";
    ASSERT_TRUE(TextFile::WriteText(file, "a much longer first text"));
    // Shorter than the first text, so writing over it in place would leave the old tail behind.
    ASSERT_TRUE(TextFile::WriteText(file, "島"));
    EXPECT_EQ(testing::ReadRaw(file), "島");
    EXPECT_EQ(TextFile::ReadText(file), "島");
    EXPECT_EQ(EntriesIn(folder), 1u);  // no temporary file left behind
}

TEST(TextFileTest, ReadSkipsALeadingBomOnly) {
    const auto folder = testing::FreshTestFolder();
    // Eight bytes: a mark of three, the two braces and a second mark of three. ReadText drops the
    // first mark alone; ReadBytes gives back all eight.
    testing::WriteRaw(folder / "bom.txt", "\xEF\xBB\xBF{}\xEF\xBB\xBF");
    EXPECT_EQ(TextFile::ReadText(folder / "bom.txt"), "{}\xEF\xBB\xBF");
    EXPECT_EQ(TextFile::ReadBytes(folder / "bom.txt")->size(), 8u);
}

TEST(TextFileTest, MissingFilesAndFoldersReadAsNothing) {
    const auto folder = testing::FreshTestFolder();
    EXPECT_FALSE(TextFile::ReadText(folder / "absent").has_value());
    EXPECT_FALSE(TextFile::ReadText(folder).has_value());
    EXPECT_FALSE(TextFile::Exists(folder));
    // The parent folders do not exist, and the write reports an error instead of creating them.
    const auto failed = TextFile::WriteText(folder / "no" / "such" / "folder.txt", "x");
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.error.empty());
}

TEST(TextFileTest, BytesRoundTripWithTheRequestedMode) {
    const auto folder = testing::FreshTestFolder();
    // Null bytes, line feed and carriage return would be lost or changed by string handling or
    // text mode.
    const std::vector<uint8_t> bytes = {0, 255, 10, 13, 0};
    ASSERT_TRUE(TextFile::WriteBytes(folder / "secret", bytes, 0600));
    EXPECT_EQ(TextFile::ReadBytes(folder / "secret"), bytes);
    struct stat info {};
    ASSERT_EQ(::stat((folder / "secret").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(TextFileTest, WriteNewNeverReplacesAFile) {
    const auto folder = testing::FreshTestFolder();
    const auto file = folder / "copy";
    const std::vector<uint8_t> first = {'a'};
    const std::vector<uint8_t> second = {'b'};
    ASSERT_TRUE(TextFile::WriteNew(file, first, 0600));
    const FileWriteResult again = TextFile::WriteNew(file, second, 0600);
    EXPECT_FALSE(again);
    // Callers can tell a name already taken from other failures by this error number.
    EXPECT_EQ(again.errorNumber, EEXIST);
    EXPECT_EQ(testing::ReadRaw(file), "a");
    EXPECT_EQ(EntriesIn(folder), 1u);  // the refused temporary is gone

    testing::WriteRaw(folder / "moved", "m");
    // A refused move must leave its source alone: the same file is moved successfully two lines
    // further down.
    EXPECT_EQ(TextFile::MoveNew(folder / "moved", file).errorNumber, EEXIST);
    EXPECT_EQ(testing::ReadRaw(file), "a");
    ASSERT_TRUE(TextFile::MoveNew(folder / "moved", folder / "target"));
    EXPECT_EQ(testing::ReadRaw(folder / "target"), "m");
}

TEST(TextFileTest, CreateEmptyKeepsExistingContentAndDeleteIsIdempotent) {
    const auto folder = testing::FreshTestFolder();
    const auto file = folder / "BRIM_Save.json";
    ASSERT_TRUE(TextFile::CreateEmpty(file));
    EXPECT_EQ(TextFile::ReadText(file), "");
    ASSERT_TRUE(TextFile::WriteText(file, "kept"));
    // Succeeds on an existing file and leaves it as it is, so callers need not check for it
    // beforehand.
    ASSERT_TRUE(TextFile::CreateEmpty(file));
    EXPECT_EQ(TextFile::ReadText(file), "kept");
    EXPECT_TRUE(TextFile::Delete(file));
    EXPECT_FALSE(TextFile::Exists(file));
    // The file is gone already; deleting it again still counts as success.
    EXPECT_TRUE(TextFile::Delete(file));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The number after "tmp-" is the process id of the writer. A temporary is removed when it belongs
// to the given document and its writer no longer runs.
TEST(TextFileTest, StaleTemporariesOfDeadWritersAreRemovedOthersKept) {
    const auto folder = testing::FreshTestFolder();
    const auto file = folder / "prefs.json";
    const std::string own = ".prefs.json.tmp-" + std::to_string(::getpid()) + "-0";
    // The parent process is alive, so its file may be a write in progress and has to stay.
    const std::string parent = ".prefs.json.tmp-" + std::to_string(::getppid()) + "-0";
    const std::string dead = ".prefs.json.tmp-999999999-3";  // beyond the largest pid
    // The writer is dead here too, but the file belongs to another document, so a cleanup for
    // prefs.json leaves it.
    const std::string other = ".other.json.tmp-999999999-3";
    for (const auto& name : {own, parent, dead, other}) {
        testing::WriteRaw(folder / name, "partial");
    }
    // Gives the number of files removed: of the four, just the dead writer's for this document.
    EXPECT_EQ(TextFile::RemoveStaleTemporaries(file), 1);
    EXPECT_FALSE(std::filesystem::exists(folder / dead));
    EXPECT_TRUE(std::filesystem::exists(folder / own));
    EXPECT_TRUE(std::filesystem::exists(folder / parent));
    EXPECT_TRUE(std::filesystem::exists(folder / other));
}

}  // namespace
}  // namespace engine

/*
 * Checks that narrowing access to the game's own files never changes a file the player merely
 * linked to. The fixture keeps a data folder and, beside it, a 0644 file that stands for the
 * player's. Tests lead from the data folder to that file by different kinds of link, run
 * MoveAside, Preferences or OwnerOnly on the link, and then read the target's mode again. Further
 * tests cover a move that fails and plain files and folders, which do get narrowed.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <ostream>
#include <string>

#include "StorageTestFolder.h"
#include "engine/storage/KeptAside.h"
#include "engine/storage/OwnerOnly.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/TextFile.h"

namespace engine {
namespace {

// The mode of the entry itself (a link's own, not its target's).
unsigned OwnerModeOf(const std::filesystem::path& path, bool followLink = true) {
    struct stat info {};
    // stat reports on what a link leads to, lstat on the link itself.
    EXPECT_EQ(followLink ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777;
}

class OwnerOnlyTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = testing::FreshTestFolder();
        data_ = folder_ / "data";
        std::filesystem::create_directories(data_);
        outside_ = folder_ / "players-own.txt";
        testing::WriteRaw(outside_, "the player's own file");
        ASSERT_EQ(::chmod(outside_.c_str(), 0644), 0);
    }
    // The fault hook is static, so one left installed would make later tests fail.
    void TearDown() override { TextFile::SetFault(nullptr); }

    std::filesystem::path folder_;
    std::filesystem::path data_;
    std::filesystem::path outside_;
};

struct LinkCase {
    const char* name;
    // Puts something at `document` that leads to `outside`.
    std::function<void(const std::filesystem::path& document, const std::filesystem::path& outside)> place;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const LinkCase& link, std::ostream* out) {
    *out << link.name;
}

// Joins the folders of OwnerOnlyTest with the parameter that says which kind of link to place.
class MoveAsideThroughLinkTest : public OwnerOnlyTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(MoveAsideThroughLinkTest, TheNameMovesAndWhatItLeadsToKeepsItsModeAndBytes) {
    const std::filesystem::path document = data_ / "BRIM_Save.json";
    GetParam().place(document, outside_);
    const KeptAsideResult moved = KeptAside::MoveAside(document);
    ASSERT_TRUE(moved) << moved.error;
    // symlink_status looks at the name itself. A plain exists(path) would follow the link and
    // answer for its target.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(document)));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(moved.path)));
    // A hard link shares its mode with the outside file, so narrowing the moved name to 0600 would
    // show up here.
    EXPECT_EQ(OwnerModeOf(outside_), 0644u);
    // In the pipe case this path leads to a FIFO, and opening one for reading with no writer would
    // block the test.
    if (std::filesystem::is_regular_file(outside_))
        EXPECT_EQ(testing::ReadRaw(outside_), "the player's own file");
}

INSTANTIATE_TEST_SUITE_P(Links, MoveAsideThroughLinkTest,
                         ::testing::Values(LinkCase{"SymbolicLink",
                                                    [](const auto& document, const auto& outside) {
                                                        std::filesystem::create_symlink(outside, document);
                                                    }},
                                           LinkCase{"HardLink",
                                                    [](const auto& document, const auto& outside) {
                                                        std::filesystem::create_hard_link(outside, document);
                                                    }},
                                           LinkCase{"LinkToAPipe",
                                                    [](const auto& document, const auto& outside) {
                                                        const std::filesystem::path pipe =
                                                            outside.parent_path() / "pipe";
                                                        ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
                                                        // SetUp already put a file at this name, and
                                                        // create_symlink fails on an existing one. Once it
                                                        // is gone the chain is document, outside, pipe, so
                                                        // two links have to be followed to reach the FIFO.
                                                        std::filesystem::remove(outside);
                                                        std::filesystem::create_symlink(pipe, outside);
                                                        std::filesystem::create_symlink(outside, document);
                                                    }}),
                         [](const ::testing::TestParamInfo<LinkCase>& info) {
                             // Becomes the last part of the test's name, so it may hold only
                             // letters, digits and underscores and must be unique.
                             return std::string(info.param.name);
                         });

TEST_F(OwnerOnlyTest, ADocumentThatCannotBeMovedKeepsItsMode) {
    const std::filesystem::path document = data_ / "BRIM_Save.json";
    testing::WriteRaw(document, "unreadable");
    ASSERT_EQ(::chmod(document.c_str(), 0644), 0);
    TextFile::SetFault([](TextFile::Operation operation, const std::filesystem::path&) {
        // Returns the errno to simulate: the move fails with EACCES, while 0 lets other operations
        // proceed.
        return operation == TextFile::Operation::Move ? EACCES : 0;
    });
    EXPECT_FALSE(KeptAside::MoveAside(document));
    // A failed move must not leave the document narrowed at its old name.
    EXPECT_EQ(OwnerModeOf(document), 0644u);
}

TEST_F(OwnerOnlyTest, PreferencesReadThroughALinkLeaveTheTargetAsItIs) {
    const std::filesystem::path file = data_ / Preferences::FileName;
    // One text loads and the other is not valid JSON, so both the normal path and the recovery
    // path meet the link.
    for (const char* text : {R"({"Language": {"int": 2}})", "[not preferences"}) {
        testing::WriteRaw(outside_, text);
        // Clears whatever the previous round left at this name, as create_symlink needs it free.
        // Removing a link leaves its target alone.
        std::filesystem::remove(file);
        std::filesystem::create_symlink(outside_, file);
        Preferences preferences(file);
        EXPECT_EQ(OwnerModeOf(outside_), 0644u) << text;
        EXPECT_EQ(testing::ReadRaw(outside_), text);
    }
}

TEST_F(OwnerOnlyTest, OnlyTheGamesOwnFilesAndFoldersAreNarrowed) {
    const std::filesystem::path own = data_ / "own.json";
    testing::WriteRaw(own, "{}");
    ASSERT_EQ(::chmod(own.c_str(), 0664), 0);
    // The result is false although the mode does change, and it is false again below for a link
    // and a missing file, so it does not tell whether anything was narrowed.
    EXPECT_FALSE(OwnerOnly::NarrowFile(own, 0600));
    EXPECT_EQ(OwnerModeOf(own), 0600u);
    ASSERT_EQ(::chmod(own.c_str(), 0400), 0);
    // Narrowing only takes bits away: 0664 limited to 0600 gives 0600, but 0400 limited to 0600
    // stays 0400. Setting 0600 outright would add write access.
    EXPECT_FALSE(OwnerOnly::NarrowFile(own, 0600));
    EXPECT_EQ(OwnerModeOf(own), 0400u) << "never widened";

    const std::filesystem::path shown = folder_ / "shown";
    std::filesystem::create_directories(shown);
    ASSERT_EQ(::chmod(shown.c_str(), 0755), 0);
    std::filesystem::create_directory_symlink(shown, data_ / "folder-link");
    // The same folder is tried twice: through the link it stays at 0755, and by its own path it
    // becomes 0700.
    EXPECT_FALSE(OwnerOnly::NarrowFolder(data_ / "folder-link"));
    EXPECT_EQ(OwnerModeOf(shown), 0755u);
    EXPECT_FALSE(OwnerOnly::NarrowFolder(shown));
    EXPECT_EQ(OwnerModeOf(shown), 0700u);
    EXPECT_FALSE(OwnerOnly::NarrowFile(data_ / "missing.json", 0600)) << "nothing to narrow";
}

}  // namespace
}  // namespace engine

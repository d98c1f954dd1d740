/*
 * Checks that resolving the data folder leaves it with mode 0700, whether it was just created or
 * already existed with wider access.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "StorageTestFolder.h"
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

unsigned ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    // Keeps the permission bits and drops the file type that st_mode also carries.
    return info.st_mode & 0777;
}

class DataFolderModeTest : public ::testing::Test {
protected:
    void SetUp() override { root_ = testing::FreshTestFolder(); }
    // The override is static and would otherwise outlast the test.
    void TearDown() override { DataFolder::ClearOverride(); }
    std::filesystem::path root_;
};

TEST_F(DataFolderModeTest, TheFolderIsCreatedForItsOwnerOnly) {
    DataFolder::SetOverride(root_ / "share" / "brim");
    // Path() is what creates the folder, so it has to run before the mode is read.
    ASSERT_EQ(DataFolder::Path(), root_ / "share" / "brim");
    EXPECT_EQ(ModeOf(root_ / "share" / "brim"), 0700u);
}

TEST_F(DataFolderModeTest, AnExistingFolderIsNarrowedToItsOwner) {
    std::filesystem::create_directories(root_ / "brim");
    ASSERT_EQ(::chmod((root_ / "brim").c_str(), 0755), 0);
    DataFolder::SetOverride(root_ / "brim");
    // Called for its effect on the mode; the returned path is not needed.
    DataFolder::Path();
    EXPECT_EQ(ModeOf(root_ / "brim"), 0700u);
}

}  // namespace
}  // namespace engine

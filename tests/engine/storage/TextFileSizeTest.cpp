/*
 * Moves one file across the read cap by changing its length, and checks that text and byte reads
 * refuse it above the cap and accept it below.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "StorageTestFolder.h"
#include "engine/storage/TextFile.h"

namespace engine {
namespace {

TEST(TextFileSizeTest, FilesLargerThanTheReadCapAreRefused) {
    const std::filesystem::path folder = testing::FreshTestFolder();
    const std::filesystem::path file = folder / "huge.json";
    testing::WriteRaw(file, "[]");
    // Shows that the file is readable while small, so the later refusal is due to its size.
    ASSERT_TRUE(TextFile::ReadText(file).has_value());

    // Sparse: nothing is written to the disk.
    ASSERT_EQ(::truncate(file.c_str(), static_cast<off_t>(TextFile::MaxReadBytes) + 1), 0);
    EXPECT_FALSE(TextFile::ReadText(file).has_value());
    EXPECT_FALSE(TextFile::ReadBytes(file).has_value());

    ASSERT_EQ(::truncate(file.c_str(), 16), 0);
    const auto small = TextFile::ReadBytes(file);
    ASSERT_TRUE(small.has_value());
    // The two bytes "[]" followed by 14 zero bytes; the zeros count as content.
    EXPECT_EQ(small->size(), 16u);
}

}  // namespace
}  // namespace engine

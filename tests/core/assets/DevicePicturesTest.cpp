/*
 * Checks that a picture cache reads each file once, remembers missing ones and forgets everything
 * on Clear, using a small content folder that holds a single PNG.
 */
#include "core/assets/DevicePictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/storage/Resources.h"
#include "engine/testing/HeadlessFixture.h"
#include "engine/testing/TestFolder.h"

namespace {

// A content folder of the test's own with one picture in "Art/Test/".
class DevicePicturesTest : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        root_ = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "core-device-pictures");
        engine::Resources::SetRoot(root_);
        // The sides differ, so a mix-up of width and height would show in the test.
        ASSERT_TRUE(engine::Image(4, 2, {200, 10, 10, 255}).SavePng((root_ / "Art/Test/Red.png").string()));
    }
    void TearDown() override {
        // The root is shared by the whole process, so it is set back for the tests that follow.
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        HeadlessFixture::TearDown();
    }

    std::filesystem::path root_;
};

TEST_F(DevicePicturesTest, APictureIsReadOnceAndAMissingOneIsToldAndGivesNothing) {
    int made = 0;
    DevicePictures<engine::Texture> pictures(
        "Art/Test/", "Test picture", [&made](std::shared_ptr<engine::Texture> texture, const std::string& name) {
            EXPECT_EQ(name, "Red");
            ++made;
            return texture;
        });
    std::shared_ptr<engine::Texture> red = pictures.Get("Red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->Width(), 4);
    EXPECT_EQ(red->Height(), 2);
    EXPECT_EQ(pictures.Get("Red"), red);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(pictures.Get("Blue"), nullptr);
    // The warning joins the label, the folder, the name and the ending .png.
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "Test picture Art/Test/Blue.png is missing"));
    EXPECT_EQ(pictures.Get("Blue"), nullptr);
    EXPECT_EQ(Log().Count(engine::LogLevel::Warning), 1u) << "told once";
    // Clear drops the kept picture, so the next Get reads the file and calls the maker again,
    // which takes made from 1 to 2.
    pictures.Clear();
    EXPECT_NE(pictures.Get("Red"), nullptr);
    EXPECT_EQ(made, 2) << "read again after a clear";
}

}  // namespace

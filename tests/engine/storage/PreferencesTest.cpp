#include <gtest/gtest.h>

#include "StorageTestFolder.h"
#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"

namespace engine {
namespace {

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = testing::FreshTestFolder();
        file_ = folder_ / Preferences::FileName;
    }
    std::filesystem::path folder_;
    std::filesystem::path file_;
};

TEST_F(PreferencesTest, AbsentKeysGiveTheCallersDefault) {
    Preferences preferences(file_);
    EXPECT_EQ(preferences.GetInt("Language", -1), -1);
    EXPECT_EQ(preferences.GetFloat("BGMVolume", 0.4f), 0.4f);
    EXPECT_EQ(preferences.GetString("SaveFile"), "");
    EXPECT_FALSE(preferences.HasKey("Language"));
    EXPECT_FALSE(std::filesystem::exists(file_));  // reading writes nothing
}

TEST_F(PreferencesTest, ValuesSurviveARestart) {
    {
        Preferences preferences(file_);
        preferences.SetInt("Language", 2);
        preferences.SetInt("DspBuffer", -2147483647 - 1);
        preferences.SetFloat("BGMVolume", 0.1f);
        preferences.SetFloat("BgDelay", -1e-7f);
        preferences.SetString("SaveFile", "{\n  \"AppVer\": \"1.0\"\n}");
        preferences.SetString("Nick", "島民 \"quoted\"");
    }
    Preferences restarted(file_);
    EXPECT_EQ(restarted.GetInt("Language"), 2);
    EXPECT_EQ(restarted.GetInt("DspBuffer"), -2147483647 - 1);
    EXPECT_EQ(restarted.GetFloat("BGMVolume"), 0.1f);
    EXPECT_EQ(restarted.GetFloat("BgDelay"), -1e-7f);
    EXPECT_EQ(restarted.GetString("SaveFile"), "{\n  \"AppVer\": \"1.0\"\n}");
    EXPECT_EQ(restarted.GetString("Nick"), "島民 \"quoted\"");
    EXPECT_EQ(restarted.Keys(), (std::vector<std::string>{"Language", "DspBuffer", "BGMVolume", "BgDelay",
                                                          "SaveFile", "Nick"}));
}

TEST_F(PreferencesTest, TypesAreRememberedAcrossGettersAndRestarts) {
    {
        Preferences preferences(file_);
        preferences.SetInt("AsInt", 1);
        preferences.SetFloat("AsFloat", 3.0f);
        preferences.SetString("AsString", "7");
    }
    Preferences restarted(file_);
    EXPECT_EQ(restarted.GetFloat("AsInt", -1.0f), -1.0f);
    EXPECT_EQ(restarted.GetString("AsInt", "d"), "d");
    EXPECT_EQ(restarted.GetInt("AsFloat", -1), -1);
    EXPECT_EQ(restarted.GetFloat("AsFloat"), 3.0f);
    EXPECT_EQ(restarted.GetInt("AsString", -1), -1);
    restarted.SetFloat("AsInt", 0.5f);  // a new type replaces the old one
    EXPECT_EQ(restarted.GetInt("AsInt", -1), -1);
    EXPECT_EQ(restarted.GetFloat("AsInt"), 0.5f);
}

TEST_F(PreferencesTest, DeletionsArePersisted) {
    {
        Preferences preferences(file_);
        preferences.SetInt("a", 1);
        preferences.SetInt("b", 2);
        preferences.SetInt("c", 3);
        preferences.DeleteKey("b");
        preferences.DeleteKey("never there");
    }
    {
        Preferences restarted(file_);
        EXPECT_EQ(restarted.Keys(), (std::vector<std::string>{"a", "c"}));
        restarted.DeleteAll();
        EXPECT_FALSE(restarted.HasKey("a"));
    }
    Preferences empty(file_);
    EXPECT_TRUE(empty.Keys().empty());
}

TEST_F(PreferencesTest, NonFiniteFloatIsRefused) {
    LogCapture log;
    Preferences preferences(file_);
    preferences.SetFloat("v", 0.25f);
    preferences.SetFloat("v", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(preferences.GetFloat("v"), 0.25f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "v"));
    EXPECT_EQ(Preferences(file_).GetFloat("v"), 0.25f);
}

class UnreadablePreferencesTest : public PreferencesTest,
                                  public ::testing::WithParamInterface<const char*> {};

TEST_P(UnreadablePreferencesTest, FileIsKeptAsideAndTheStoreStartsEmpty) {
    testing::WriteRaw(file_, GetParam());
    LogCapture log;
    Preferences preferences(file_);
    EXPECT_TRUE(preferences.Keys().empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    const auto aside = folder_ / (std::string(Preferences::FileName) + ".bad");
    ASSERT_TRUE(std::filesystem::exists(aside));
    EXPECT_EQ(testing::ReadRaw(aside), GetParam());

    preferences.SetInt("fresh", 1);
    EXPECT_EQ(testing::ReadRaw(aside), GetParam());  // the new write does not touch the old file
    EXPECT_EQ(Preferences(file_).GetInt("fresh"), 1);
}

INSTANTIATE_TEST_SUITE_P(Documents, UnreadablePreferencesTest,
                         ::testing::Values("{\"Language\": {\"int\": 2", "[1, 2, 3]", "\"text\"",
                                           "{\"Language\": 2}", "{\"Language\": {\"int\": \"2\"}}",
                                           "{\"Language\": {\"int\": 2, \"float\": 1.0}}",
                                           "{\"Language\": {\"int\": 99999999999}}",
                                           "{\"Language\": {\"double\": 2}}", "\xff\xfe garbage"));

TEST_F(PreferencesTest, SecondBadFileGetsItsOwnAsideName) {
    testing::WriteRaw(file_, "first bad");
    { Preferences preferences(file_); }
    testing::WriteRaw(file_, "second bad");
    { Preferences preferences(file_); }
    EXPECT_EQ(testing::ReadRaw(folder_ / (std::string(Preferences::FileName) + ".bad")), "first bad");
    EXPECT_EQ(testing::ReadRaw(folder_ / (std::string(Preferences::FileName) + ".bad1")), "second bad");
}

TEST_F(PreferencesTest, EmptyFileIsAnEmptyStoreWithoutWarning) {
    testing::WriteRaw(file_, "");
    LogCapture log;
    Preferences preferences(file_);
    EXPECT_TRUE(preferences.Keys().empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(PreferencesTest, DeviceStoreLivesInTheDataFolderAndFollowsIt) {
    DataFolder::SetOverride(folder_ / "one");
    Preferences::Device().SetInt("where", 1);
    EXPECT_TRUE(std::filesystem::exists(folder_ / "one" / Preferences::FileName));
    DataFolder::SetOverride(folder_ / "two");
    EXPECT_FALSE(Preferences::Device().HasKey("where"));
    DataFolder::SetOverride(folder_ / "one");
    EXPECT_EQ(Preferences::Device().GetInt("where"), 1);
    DataFolder::ClearOverride();
}

}  // namespace
}  // namespace engine

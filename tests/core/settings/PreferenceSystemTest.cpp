/*
 * Checks the static accessors of PreferenceSystem against a real Preferences store that the
 * fixture opens for each test. Most tests write through one side and read through the other: a
 * setter is checked by its raw key in Store(), or a raw number is planted and read back through a
 * getter. SystemSetting keeps its values in the same store, which lets the deletion tests see what
 * DeleteAll spares on a desktop and clears on a phone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/PreferenceKeys.h"
#include "core/settings/PreferenceSystem.h"
#include "core/settings/SystemSetting.h"
#include "engine/base/Platform.h"
#include "tests/core/settings/SettingsTestFixture.h"

namespace {

using PreferenceSystemTest = SettingsTestFixture;

TEST_F(PreferenceSystemTest, FreshStoreAnswersEveryDefault) {
    EXPECT_EQ(PreferenceSystem::SaveFile(), "");
    EXPECT_EQ(PreferenceSystem::SaveLocalGameFile(), "");
    EXPECT_EQ(PreferenceSystem::SongLibRecordFile(), "");
    EXPECT_EQ(PreferenceSystem::RemoteConfigFile(), "");
    EXPECT_TRUE(PreferenceSystem::TouchEffects());
    EXPECT_TRUE(PreferenceSystem::WhiteStoneCanUseGem());
    EXPECT_FALSE(PreferenceSystem::PlayTutorialGame());
    EXPECT_EQ(PreferenceSystem::GamePlayTimes(), 0);
    EXPECT_FLOAT_EQ(PreferenceSystem::FallSpeedLv(), 3.0f);
    EXPECT_FLOAT_EQ(PreferenceSystem::WordSpeedLv(), 3.0f);
    EXPECT_EQ(PreferenceSystem::LastSongID(), 6);
    EXPECT_EQ(PreferenceSystem::LastDifficulty(), 2);
    EXPECT_EQ(PreferenceSystem::SEClip1(), 0);
    EXPECT_EQ(PreferenceSystem::DspBufferShown(), 256);
    EXPECT_EQ(PreferenceSystem::DefPropsID(3), 0);
    const float accuracy[] = {0.06f, 0.1f, 0.15f, 0.2f};
    const float fallAccuracy[] = {0.04f, 0.06f, 0.1f, 0.15f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(PreferenceSystem::AccuracyValue(i), accuracy[i]) << i;
        EXPECT_FLOAT_EQ(PreferenceSystem::FallAccuracyValue(i), fallAccuracy[i]) << i;
    }
    // Reading a default must not write it. SaveFile() was called at the top of this test, so a
    // getter that stored its fallback would leave the key behind and fail here.
    EXPECT_FALSE(Store().HasKey(PreferenceKeys::SaveFile));
}

TEST_F(PreferenceSystemTest, FlagsReadByTheirOwnRule) {
    struct Case {
        const char* key;
        int stored;
        bool defaultTrueReads;
        bool defaultFalseReads;
    };
    // The stored 2 is what separates the two readers. The default-true one accepts 1 and rejects
    // 2, while the default-false one rejects 0 and accepts 2. All three cases reuse one key, so
    // each SetInt replaces the number before it.
    const Case cases[] = {{"Flag", 1, true, true}, {"Flag", 0, false, false}, {"Flag", 2, false, true}};
    for (const auto& c : cases) {
        Store().SetInt(c.key, c.stored);
        EXPECT_EQ(PreferenceSystem::GetBool_DefaultTrue(c.key), c.defaultTrueReads) << c.stored;
        EXPECT_EQ(PreferenceSystem::GetBool_DefaultFalse(c.key), c.defaultFalseReads) << c.stored;
    }
    // The named flags follow the same split: a stored 2 reads as off for TouchEffects, whose
    // default is true, and as on for PlayTutorialGame, whose default is false.
    Store().SetInt(PreferenceKeys::TouchEffects, 2);
    Store().SetInt(PreferenceKeys::PlayTutorialGame, 2);
    EXPECT_FALSE(PreferenceSystem::TouchEffects());
    EXPECT_TRUE(PreferenceSystem::PlayTutorialGame());

    PreferenceSystem::SetWhiteStoneCanUseGem(false);
    // The fallback of -5 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(Store().GetInt(PreferenceKeys::WhiteStoneCanUseGem, -5), 0);
}

TEST_F(PreferenceSystemTest, DocumentsAreStoredUnchangedAndKeptAcrossARestart) {
    PreferenceSystem::SetSaveFile("{\n  \"a\": 1\n}");
    PreferenceSystem::SetRemoteConfigFile("{}");
    // A second store reads the file itself, so this passes only if the setter's text has already
    // reached the disk, with its line breaks and quotes intact.
    EXPECT_EQ(Reopened().GetString(PreferenceKeys::SaveFile), "{\n  \"a\": 1\n}");
    PreferenceSystem::DeleteSaveFile();
    EXPECT_EQ(PreferenceSystem::SaveFile(), "");
    EXPECT_EQ(PreferenceSystem::RemoteConfigFile(), "{}");
}

// Fills all four documents plus one volume and one counter, so a deletion test has both sorts of
// data to lose or keep.
void FillEveryKind() {
    PreferenceSystem::SetSaveFile("save");
    PreferenceSystem::SetSaveLocalGameFile("local");
    PreferenceSystem::SetSongLibRecordFile("songs");
    PreferenceSystem::SetRemoteConfigFile("remote");
    SystemSetting::SetMusicVolume(0.9f);
    PreferenceSystem::SetGamePlayTimes(4);
}

TEST_F(PreferenceSystemTest, DeleteAllOnDesktopRemovesOnlyTheFourDocuments) {
    FillEveryKind();
    PreferenceSystem::DeleteAll();
    for (const char* key : PreferenceKeys::DocumentKeys)
        EXPECT_FALSE(Store().HasKey(key)) << key;
    EXPECT_FLOAT_EQ(SystemSetting::MusicVolume(), 0.9f);
    EXPECT_EQ(PreferenceSystem::GamePlayTimes(), 4);
    EXPECT_TRUE(Log().Contains("刪除本地紀錄"));
}

TEST_F(PreferenceSystemTest, DeleteAllOnPhonesClearsTheWholeStore) {
    for (auto kind : {engine::PlatformKind::Android, engine::PlatformKind::IPhone}) {
        engine::Platform::SetKind(kind);
        // Each round fills the store again, because DeleteAll emptied it in the round before.
        FillEveryKind();
        PreferenceSystem::DeleteAll();
        EXPECT_TRUE(Store().Keys().empty());
        // 0.4 and 0 are the answers for absent keys, as the store has just been found empty.
        EXPECT_FLOAT_EQ(SystemSetting::MusicVolume(), 0.4f);
        EXPECT_EQ(PreferenceSystem::GamePlayTimes(), 0);
    }
}

TEST_F(PreferenceSystemTest, SpeedLevelsWrapAtBothEnds) {
    struct Case {
        float set;
        float stored;
    };
    // A value past one end jumps to the other end and keeps no remainder: 7.5 and 8 both become 1,
    // and 0.5 becomes 7. The limits 1 and 7 themselves stay as they are.
    const Case cases[] = {{7.5f, 1.0f}, {8.0f, 1.0f}, {0.5f, 7.0f}, {7.0f, 7.0f}, {1.0f, 1.0f}, {4.5f, 4.5f}};
    for (const auto& c : cases) {
        PreferenceSystem::SetFallSpeedLv(c.set);
        PreferenceSystem::SetWordSpeedLv(c.set);
        EXPECT_FLOAT_EQ(PreferenceSystem::FallSpeedLv(), c.stored) << c.set;
        EXPECT_FLOAT_EQ(PreferenceSystem::WordSpeedLv(), c.stored) << c.set;
    }
}

TEST_F(PreferenceSystemTest, ChoosingTheDefaultPropAgainClearsIt) {
    // The slot number is joined to the key, so slot 2 lives under "DefPropsID2" and slot 1 stays
    // untouched.
    PreferenceSystem::ChooseDefPropsID(2, 500);
    EXPECT_EQ(Store().GetInt("DefPropsID2"), 500);
    PreferenceSystem::ChooseDefPropsID(2, 501);
    EXPECT_EQ(PreferenceSystem::DefPropsID(2), 501);
    // A different id simply replaces the old one, 500 by 501. Choosing the stored 501 once more
    // acts as a toggle and brings the slot back to 0, the answer of a slot that was never set.
    PreferenceSystem::ChooseDefPropsID(2, 501);
    EXPECT_EQ(PreferenceSystem::DefPropsID(2), 0);
    EXPECT_EQ(PreferenceSystem::DefPropsID(1), 0);
}

}  // namespace

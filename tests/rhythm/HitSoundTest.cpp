/*
 * Checks how the hit sound is chosen, loaded and played. The id comes from the preferences and is
 * limited to 0 to 4 before it becomes a clip path. Normal and drag hits have separate sources, and
 * each takes a fixed share of the one volume setting. Hits arrive as play state events, which
 * reach the sources after ConnectHitEvents has been called.
 */
#include <gtest/gtest.h>

#include "core/settings/MGSetting.h"
#include "core/settings/PreferenceSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Preferences.h"
#include "rhythm/MGSESystem.h"
#include "rhythm/MGSysteam.h"
#include "tests/rhythm/RhythmFixture.h"

namespace rhythm_test {
namespace {

class HitSoundTest : public RhythmFixture {};

TEST_F(HitSoundTest, AStoredSoundIdOutsideZeroToFourIsKeptWithinIt) {
    const int cases[][2] = {{0, 0}, {3, 3}, {4, 4}, {9, 4}, {-3, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(MGSESystem::ClampClipId(c[0]), c[1]) << c[0];
    EXPECT_EQ(MGSESystem::ClipPath(2), "SE/SE02");
    // The path limits the id as well, so a negative number gives the first sound and not a
    // malformed name.
    EXPECT_EQ(MGSESystem::ClipPath(-1), "SE/SE00");
}

TEST_F(HitSoundTest, ANegativeStoredIdStillLoadsASound) {
    // Stored before the Instance call, because the system reads the preference when it is created.
    PreferenceSystem::Store().SetInt(MGSESystem::PreferenceKey, -2);
    MGSESystem& sounds = MGSESystem::Instance();
    EXPECT_EQ(sounds.SEClip1_ID, 0);
    ASSERT_NE(sounds.SEClip, nullptr) << "hits are not silent";
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "Stored hit sound -2"));
}

TEST_F(HitSoundTest, TheStoredSoundIsLoadedAndBothSourcesPlayAtTheirShareOfTheVolume) {
    PreferenceSystem::Store().SetInt(MGSESystem::PreferenceKey, 9);
    MGSESystem& sounds = MGSESystem::Instance();
    EXPECT_EQ(sounds.SEClip1_ID, 4);
    ASSERT_NE(sounds.SEClip, nullptr);
    // The normal source plays at half the setting and the drag source at a quarter: a setting of
    // 0.8 gives 0.4 and 0.2.
    EXPECT_FLOAT_EQ(sounds.SEPlayer()->Volume(), 0.2f);
    EXPECT_FLOAT_EQ(sounds.SEPlayer_Drag()->Volume(), 0.1f);
    MGSetting::SetHitSEVolume(0.8f);
    EXPECT_FLOAT_EQ(sounds.SEPlayer()->Volume(), 0.4f) << "a change of the setting reaches both at once";
    EXPECT_FLOAT_EQ(sounds.SEPlayer_Drag()->Volume(), 0.2f);
}

TEST_F(HitSoundTest, HitsPlayOnTheirSourceThroughThePlayStateEventsAndNotWhenSilent) {
    MGSESystem& sounds = MGSESystem::Instance();
    // The returned connections are kept in a local variable so that they last for the whole test.
    auto connections = sounds.ConnectHitEvents();
    MGSysteam::HitNoteSE.Invoke();
    MGSysteam::HitNoteSE.Invoke();
    MGSysteam::HitNoteSE_Drag.Invoke();
    EXPECT_EQ(sounds.SEPlayer()->PlayingOneShots(), 2) << "one-shots overlap";
    EXPECT_EQ(sounds.SEPlayer_Drag()->PlayingOneShots(), 1);
    // A volume this small already counts as silent although it is not 0. No time passes in the
    // test, so the earlier shots are still counted and the totals must stay at 2 and 1.
    MGSetting::SetHitSEVolume(0.0001f);
    MGSysteam::HitNoteSE.Invoke();
    MGSysteam::HitNoteSE_Drag.Invoke();
    EXPECT_EQ(sounds.SEPlayer()->PlayingOneShots(), 2);
    EXPECT_EQ(sounds.SEPlayer_Drag()->PlayingOneShots(), 1);
}

TEST_F(HitSoundTest, ChoosingASoundStoresItAndReloads) {
    MGSESystem& sounds = MGSESystem::Instance();
    const auto first = sounds.SEClip;
    sounds.SetClipId(3);
    EXPECT_EQ(PreferenceSystem::Store().GetInt(MGSESystem::PreferenceKey), 3);
    EXPECT_NE(sounds.SEClip, first);
    // Loading the clip is not enough; the source must also have been given the new one.
    EXPECT_EQ(sounds.SEPlayer()->Clip(), sounds.SEClip);
}

}  // namespace
}  // namespace rhythm_test

/*
 * Checks the settings a player keeps on the device: volumes, timing correction, guide ball, touch
 * effects, screen ratio and sound buffer size. Setters are tested for the limits they apply, for
 * what they write to the preference store and for the events they raise. Several tests write a
 * value straight into the store and call the load function, which is the path taken at start-up.
 * The settings are static, so the tests also check that an engine reset brings run-time flags back
 * to their defaults.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/settings/MGSetting.h"
#include "core/settings/PlayerSetting.h"
#include "core/settings/PreferenceKeys.h"
#include "core/settings/SystemSetting.h"
#include "engine/audio/AudioSettings.h"
#include "engine/base/FrameHooks.h"
#include "engine/base/Platform.h"
#include "engine/base/Time.h"
#include "tests/core/settings/SettingsTestFixture.h"

namespace {

using DeviceSettingsTest = SettingsTestFixture;

// Bundles one volume's store key, getter, setter and event so that a single test can treat the
// four alike. The event is held by reference, so listeners join the setting's own event.
struct Volume {
    const char* key;
    std::function<float()> get;
    std::function<void(float)> set;
    engine::Event<float>& changed;
};

std::vector<Volume> Volumes() {
    return {
        {"BGMVolume", SystemSetting::MusicVolume, SystemSetting::SetMusicVolume,
         SystemSetting::MusicVolumeEvent()},
        {"BGMVolumeB", SystemSetting::BGMVolumeB, SystemSetting::SetBGMVolumeB,
         SystemSetting::BGMVolumeBEvent()},
        {"SEVolume", SystemSetting::SEVolume, SystemSetting::SetSEVolume, SystemSetting::SEVolumeEvent()},
        {"HitSEVolume", MGSetting::HitSEVolume, MGSetting::SetHitSEVolume, MGSetting::HitSEVolumeEvent()},
    };
}

// Five sets give three announcements: 1.5 is cut to 1, the following 1 changes nothing, -2 is
// raised to 0, the following 0 changes nothing, and 0.25 is new.
TEST_F(DeviceSettingsTest, VolumesAreClampedStoredAndAnnouncedOnlyOnChange) {
    for (auto& volume : Volumes()) {
        std::vector<float> announced;
        // Declared after the vector its listener writes to, so it disconnects first at the end of
        // each round and the listener never outlives the vector.
        engine::ScopedConnection connection =
            volume.changed.Connect([&](float v) { announced.push_back(v); });
        // The starting volume is 0.4, so the first set in the sequence is a real change.
        EXPECT_FLOAT_EQ(volume.get(), 0.4f) << volume.key;

        volume.set(1.5f);
        volume.set(1.0f);
        volume.set(-2.0f);
        volume.set(0.0f);
        volume.set(0.25f);
        EXPECT_EQ(announced, (std::vector<float>{1.0f, 0.0f, 0.25f})) << volume.key;
        // The fallback of -1 lies outside the volume range, so a value that was never stored can't
        // pass for a stored one.
        EXPECT_FLOAT_EQ(Reopened().GetFloat(volume.key, -1.0f), 0.25f) << volume.key;
    }
}

TEST_F(DeviceSettingsTest, HitSoundIsShownOnlyAboveTheAudibleVolume) {
    // The tiny volume is kept as it is, yet counts as silent: showing depends on a small threshold
    // and not on the volume being exactly zero.
    MGSetting::SetHitSEVolume(0.00005f);
    EXPECT_FALSE(MGSetting::HitSEShow);
    EXPECT_FLOAT_EQ(MGSetting::HitSEVolume(), 0.00005f);
    MGSetting::SetHitSEVolume(-1.0f);
    EXPECT_FALSE(MGSetting::HitSEShow);
    EXPECT_FLOAT_EQ(MGSetting::HitSEVolume(), 0.0f);
    MGSetting::SetHitSEVolume(3.0f);
    EXPECT_TRUE(MGSetting::HitSEShow);

    // Bypasses the setter, so the flag has to be worked out again during loading. It was true just
    // before, which makes the change visible.
    Store().SetFloat(PreferenceKeys::HitSEVolume, 0.0f);
    MGSetting::LoadSetting();
    EXPECT_FALSE(MGSetting::HitSEShow);
}

TEST_F(DeviceSettingsTest, TimingCorrectionIsClampedWithoutAnEvent) {
    struct Case {
        float set;
        float stored;
    };
    // The range is -1 to 1. Negative corrections are valid, so -0.5 is kept and not raised to 0.
    const Case cases[] = {{-3.0f, -1.0f}, {0.25f, 0.25f}, {5.0f, 1.0f}, {-0.5f, -0.5f}};
    for (const auto& c : cases) {
        MGSetting::SetBgDelay(c.set);
        EXPECT_FLOAT_EQ(MGSetting::BgDelay(), c.stored) << c.set;
    }
}

TEST_F(DeviceSettingsTest, GuideBallFollowsTheStoredFlag) {
    EXPECT_TRUE(MGSetting::UseTipBall());
    MGSetting::SetUseTipBall(false);
    // The fallback of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(Store().GetInt(PreferenceKeys::UseTipBall, -1), 0);
    EXPECT_FALSE(MGSetting::UseTipBall());
    // Just a stored 1 turns the guide ball on; another non-zero number such as 2 counts as off.
    Store().SetInt(PreferenceKeys::UseTipBall, 2);
    MGSetting::LoadSetting();
    EXPECT_FALSE(MGSetting::UseTipBall());
    Store().SetInt(PreferenceKeys::UseTipBall, 1);
    MGSetting::LoadSetting();
    EXPECT_TRUE(MGSetting::UseTipBall());
    EXPECT_EQ(MGSetting::NoteStyle(), 1);
}

// Values away from the defaults are set first, so the reset has something to undo. These flags are
// static and would otherwise carry over into the next run.
TEST_F(DeviceSettingsTest, RunTimeFlagsStartAtTheirDefaultsInEachRun) {
    MGSetting::AutoPlay = true;
    MGSetting::FXStyle = 3;
    SystemSetting::GameFrameRate = 30;
    SystemSetting::SetScreenAutoRotate(false);
    engine::FrameHooks::RunResetHooks();
    EXPECT_FALSE(MGSetting::AutoPlay);
    EXPECT_EQ(MGSetting::FXStyle, 1);
    EXPECT_TRUE(MGSetting::CheckModeTouch);
    EXPECT_FALSE(MGSetting::skipCheckTouch);
    EXPECT_EQ(SystemSetting::GameFrameRate, 144);
    EXPECT_EQ(SystemSetting::DefFrameRate, 60);
    EXPECT_TRUE(SystemSetting::ScreenAutoRotate());
}

TEST_F(DeviceSettingsTest, TouchEffectsAreAnnouncedOnEverySet) {
    int announced = 0;
    engine::ScopedConnection connection =
        PlayerSetting::TouchEffectsChangeEvent().Connect([&] { ++announced; });
    PlayerSetting::SetTouchEffects(false);
    // The same value again still raises the event, unlike the volumes, so listeners must cope with
    // a repeat.
    PlayerSetting::SetTouchEffects(false);
    EXPECT_EQ(announced, 2);
    EXPECT_FALSE(PlayerSetting::TouchEffects());
    EXPECT_EQ(Store().GetInt(PreferenceKeys::TouchEffects, -1), 0);
}

TEST_F(DeviceSettingsTest, ScreenRatioBuckets) {
    struct Case {
        float ratio;
        SystemSetting::screenRatioType type;
    };
    using T = SystemSetting::screenRatioType;
    // The ratios are width divided by height, and values between the standard shapes fall into
    // ranges. 2400 / 1080 is about 2.22 and lands in the widest group, 1.7 already counts as
    // W16H10 although it is close to 16:9, and 1.4 goes to W4H3.
    const Case cases[] = {{2400.0f / 1080.0f, T::W16H8},
                          {1.8f, T::W16H9},
                          {1920.0f / 1080.0f, T::W16H9},
                          {1.7f, T::W16H10},
                          {1.6f, T::W16H10},
                          {1.55f, T::W3H2},
                          {1.5f, T::W3H2},
                          {1.4f, T::W4H3},
                          {1024.0f / 768.0f, T::W4H3}};
    for (const auto& c : cases)
        EXPECT_EQ(SystemSetting::RatioTypeOf(c.ratio), c.type) << c.ratio;
}

TEST_F(DeviceSettingsTest, ScreenRatioIsTakenOnceFromTheScreen) {
    engine::Platform::SetScreen(2400, 1080);
    // Reading the cached type does not work it out, so it stays Null until ScreenRatioType is
    // first called.
    EXPECT_EQ(SystemSetting::CachedScreenRatioType(), SystemSetting::screenRatioType::Null);
    EXPECT_EQ(SystemSetting::ScreenRatioType(), SystemSetting::screenRatioType::W16H8);
    engine::Platform::SetScreen(1024, 768);
    // The later screen, 1024 by 768, would be W4H3, but the first answer is kept, and so is the
    // ratio behind it.
    EXPECT_EQ(SystemSetting::ScreenRatioType(), SystemSetting::screenRatioType::W16H8);
    EXPECT_NEAR(SystemSetting::ScreenRatio(), 2400.0f / 1080.0f, 1e-5f);
}

TEST_F(DeviceSettingsTest, StartUpAppliesAStoredDspBufferOnlyFrom128) {
    // Set to a value other than the expected 60, so the check below proves that loading applies
    // the frame rate.
    engine::Time::SetTargetFrameRate(-1);
    const int before = engine::AudioSettings::BufferSize();
    // 64 is below the 128 limit, so loading leaves the current buffer size alone.
    Store().SetInt(PreferenceKeys::DspBuffer, 64);
    SystemSetting::LoadSetting();
    EXPECT_EQ(engine::AudioSettings::BufferSize(), before);
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);

    // Picks a size that differs from the current one, or the check would pass without any change.
    // 128 itself is allowed, so the usual choice also tests the lower limit.
    const int chosen = before == 128 ? 512 : 128;
    Store().SetInt(PreferenceKeys::DspBuffer, chosen);
    SystemSetting::LoadSetting();
    EXPECT_EQ(engine::AudioSettings::BufferSize(), chosen);
}

TEST_F(DeviceSettingsTest, DspBufferSetStoresAndResetsTheOutput) {
    const int chosen = engine::AudioSettings::BufferSize() == 1024 ? 512 : 1024;
    // Unlike a value written to the store, this takes effect at once, with no load call in
    // between.
    SystemSetting::DspBufferSizeSet(chosen);
    EXPECT_EQ(Store().GetInt(PreferenceKeys::DspBuffer), chosen);
    EXPECT_EQ(engine::AudioSettings::BufferSize(), chosen);
}

}  // namespace

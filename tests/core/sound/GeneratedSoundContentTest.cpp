/*
 * Checks the audio files in the content folder themselves: that they exist, decode and have
 * plausible lengths, and that the songs agree with the figures in SongTempo.json. A last test then
 * plays a theme and an effect through the real players, with the asset catalogue as their source,
 * to show that addresses lead to those files.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

#include "core/assets/CatalogueAssetSource.h"
#include "core/sound/ComBGMPlayer.h"
#include "core/sound/SoundManager.h"
#include "core/sound/eSound.h"
#include "engine/audio/AudioClip.h"
#include "engine/storage/AssetCatalogue.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TextFile.h"
#include "tests/core/sound/SoundTestFixture.h"

namespace {

const std::filesystem::path kMusic = std::filesystem::path(BRIM_CONTENT_DIR) / "Music";

std::shared_ptr<engine::AudioClip> Decode(const std::filesystem::path& file) {
    return engine::AudioClip::LoadFile(file.string());
}

TEST(GeneratedSoundContentTest, EveryNamedEffectExistsAndDecodesAsAShortClip) {
    // The loop starts at 1 because value 0 has no sound file, which the check after it confirms.
    // It relies on the enum having no gaps below eSoundCount, since each number in between is
    // turned into a file name.
    for (int value = 1; value < eSoundCount; ++value) {
        const std::string name(eSoundName(static_cast<eSound>(value)));
        SCOPED_TRACE(name);
        auto clip = Decode(kMusic / "Sound" / (name + ".wav"));
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->LengthSeconds(), 0.03f);
        EXPECT_LT(clip->LengthSeconds(), 1.0f);
    }
    EXPECT_FALSE(std::filesystem::exists(kMusic / "Sound" / "None.wav"));
}

TEST(GeneratedSoundContentTest, ThemesAreShortLoopsOnTheirBeatGrid) {
    for (const char* theme : {"BGM_Title", "BGM_Main", "BGM_Result", "BGM_Tutorial", "BGM_Story00"}) {
        SCOPED_TRACE(theme);
        auto clip = Decode(kMusic / "BGM" / (std::string(theme) + ".ogg"));
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->LengthSeconds(), 4.0f);
        EXPECT_LT(clip->LengthSeconds(), 20.0f);
    }
}

TEST(GeneratedSoundContentTest, SongsMatchTheirDocumentedTempoAndHavePreviews) {
    auto text = engine::TextFile::ReadText(kMusic / "SongTempo.json");
    // Stops the test here if the file cannot be read, since the next line unwraps the optional.
    ASSERT_TRUE(text.has_value());
    const auto tempo = nlohmann::json::parse(*text);
    ASSERT_EQ(tempo["songs"].size(), 6u);
    int expectedId = 1;
    for (const auto& song : tempo["songs"]) {
        const int id = song["songId"].get<int>();
        // Ids must run from 1 to 6 in the order of the file, without gaps or repeats.
        EXPECT_EQ(id, expectedId++);
        auto full = Decode(kMusic / "Song" / song["clip"].get<std::string>());
        ASSERT_NE(full, nullptr);
        const double beats = song["bars"].get<double>() * song["beatsPerBar"].get<double>();
        // Length is the lead-in before the first beat plus the time of all beats. For example, 32
        // bars of 4 beats at 120 bpm with a lead-in of 0.5 give 0.5 + 128 * 60 / 120 = 64.5
        // seconds.
        const double length =
            song["firstBeatSeconds"].get<double>() + beats * 60.0 / song["bpm"].get<double>();
        EXPECT_NEAR(song["lengthSeconds"].get<double>(), length, 1e-3);
        // The written figure must match within a millisecond, while the decoded file is allowed 50
        // milliseconds of difference.
        EXPECT_NEAR(full->LengthSeconds(), length, 0.05);
        auto preview = Decode(kMusic / "SongPreview" / song["preview"].get<std::string>());
        ASSERT_NE(preview, nullptr);
        EXPECT_GT(preview->LengthSeconds(), 5.0f);
        EXPECT_LT(preview->LengthSeconds(), full->LengthSeconds());
    }
}

// The players on the shipped catalogue and the generated files.
class ShippedSoundTest : public sound_test::SoundTestFixture {
protected:
    void SetUp() override {
        SoundTestFixture::SetUp();
        // The root is set before the catalogue is reset, so that a catalogue opened afterwards is
        // looked up in the content folder. Installing the source after the base SetUp makes it the
        // one the players use.
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        engine::AssetCatalogue::ResetMain();
        ResourceStation::SetSource(std::make_unique<CatalogueAssetSource>());
    }
};

TEST_F(ShippedSoundTest, TitleThemeAndClickPlayFromTheContentFolder) {
    ComBGMPlayer::Instance().PlayTitleBGM();
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    StepFrames(3);
    engine::AudioSource& music = ComBGMPlayer::Instance().BGMPlayer();
    ASSERT_NE(music.Clip(), nullptr);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(music.Loop());
    // The click is counted on the sound manager's own source, apart from the music, and must still
    // be sounding after three frames.
    EXPECT_EQ(SoundManager::Instance().AudioSourceSound().PlayingOneShots(), 1);
}

}  // namespace

/*
 * Drives the ComBGMPlayer singleton by stepping frames and seconds, then reads the result from its
 * two audio sources, its current and previous kind, and the log. Themes, songs and ordinary
 * previews sound on the main source, and the extra preview on the second one. Loads and fades
 * finish on later frames, so a test has to step before it checks. Many checks sit on either side
 * of a moment in time, such as the end of the half-second fade that precedes a switch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/SystemSetting.h"
#include "core/sound/ComBGMPlayer.h"
#include "core/sound/SelectedSong.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "tests/core/sound/SoundTestFixture.h"

namespace {

using BGMType = ComBGMPlayer::BGMType;
using sound_test::SoundTestFixture;

// The two levels differ on purpose: the volume alone then shows which setting the player applied,
// 0.4 for themes and 0.8 for songs and previews.
constexpr float kMenuVolume = 0.4f;
constexpr float kSongVolume = 0.8f;

class ComBGMPlayerTest : public SoundTestFixture {
protected:
    void SetUp() override {
        SoundTestFixture::SetUp();
        SystemSetting::SetBGMVolumeB(kMenuVolume);
        SystemSetting::SetMusicVolume(kSongVolume);
        for (const char* theme : {"BGM_Title", "BGM_Main", "BGM_Result", "BGM_Tutorial"})
            AddClip(std::string("Music/BGM/") + theme + ".ogg");
        AddClip("Music/BGM/BGM_Story03.ogg");
        AddClip("Music/BGM/BGM_Story04.ogg");
        AddClip("Music/SongPreview/MusicPreview_006.mp3");
        AddClip("Music/SongPreview/MusicPreview_007.mp3");
        // Song 6 is the one full song registered here, so selecting another id, such as 42, leads
        // to the missing-clip path.
        AddClip("Music/Song/Music_006.ogg");
        SelectedSong::SetSongID(6);
    }

    ComBGMPlayer& Player() { return ComBGMPlayer::Instance(); }
    engine::AudioSource& Main() { return Player().BGMPlayer(); }
    engine::AudioSource& Extra() { return Player().BGMPlayerExtra(); }
    // A source without a clip gives an empty name, so a comparison fails with a readable message
    // instead of following a null pointer.
    std::string MainClip() { return Main().Clip() ? Main().Clip()->Name() : ""; }
    std::string ExtraClip() { return Extra().Clip() ? Extra().Clip()->Name() : ""; }

    // Plays a theme at once and lets it settle.
    void StartTheme(BGMType kind) {
        Player().PlayBGM(kind, false);
        StepFrames(2);
    }
};

struct ThemeCase {
    BGMType kind;
    const char* clip;
};

TEST_F(ComBGMPlayerTest, EachThemePlaysItsLoopingClipAtTheMenuVolume) {
    const std::vector<ThemeCase> cases = {{BGMType::Title, "Music/BGM/BGM_Title.ogg"},
                                          {BGMType::Main, "Music/BGM/BGM_Main.ogg"},
                                          {BGMType::Result, "Music/BGM/BGM_Result.ogg"},
                                          {BGMType::Tutorial, "Music/BGM/BGM_Tutorial.ogg"}};
    // The themes run one after another on the same player, so each case after the first also
    // checks the change away from a theme that is still playing.
    for (const ThemeCase& theme : cases) {
        SCOPED_TRACE(theme.clip);
        StartTheme(theme.kind);
        EXPECT_EQ(Player().NowBGMType(), theme.kind);
        EXPECT_EQ(MainClip(), theme.clip);
        EXPECT_TRUE(Main().IsPlaying());
        EXPECT_TRUE(Main().Loop());
        EXPECT_FLOAT_EQ(Main().Volume(), kMenuVolume);
        EXPECT_TRUE(Log().Contains("nowBGMType__" + std::string(ComBGMPlayer::BGMTypeName(theme.kind))));
    }
}

TEST_F(ComBGMPlayerTest, ThemeFadeInRisesFromSilenceToTheMenuVolumeOverOneSecond) {
    Player().PlayBGM(BGMType::Main, true);
    EXPECT_FLOAT_EQ(Main().Volume(), 0.0f);
    EXPECT_TRUE(Main().IsPlaying());
    // Half a second lies inside the one-second rise, so the level must be strictly between its
    // ends. The next step brings the total to 1.1 seconds, just past the end.
    StepSeconds(0.5);
    EXPECT_GT(Main().Volume(), 0.05f);
    EXPECT_LT(Main().Volume(), kMenuVolume);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(Main().Volume(), kMenuVolume);
}

// Mean level of the stereo output captured by the headless device.
float MeanLevel(const std::vector<float>& samples) {
    double sum = 0;
    for (float sample : samples)
        sum += sample < 0 ? -sample : sample;
    return samples.empty() ? 0.0f : static_cast<float>(sum / static_cast<double>(samples.size()));
}

TEST_F(ComBGMPlayerTest, TheFadeIsHeardOnTheMixerOutput) {
    auto* device = dynamic_cast<engine::HeadlessAudioDevice*>(&engine::AudioEngine::Instance().Device());
    ASSERT_NE(device, nullptr);
    device->SetCapture(true);
    Player().PlayBGM(BGMType::Main, true);
    StepSeconds(0.2);
    const float early = MeanLevel(device->TakeCaptured());
    StepSeconds(1.0);
    // Throws away the second that contains the rest of the fade, so the next reading covers
    // settled sound only.
    device->TakeCaptured();
    StepSeconds(0.2);
    const float settled = MeanLevel(device->TakeCaptured());
    EXPECT_GT(settled, 0.0f);
    // The first 0.2 seconds of a one-second fade must be at least a fifth quieter than the settled
    // level.
    EXPECT_LT(early, settled * 0.8f);

    Player().FadeOut(0);
    StepSeconds(0.2);
    // Drops the output from just after the cut, which may still hold sound already on its way
    // through the mixer. The following 0.2 seconds must be fully silent.
    device->TakeCaptured();
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(MeanLevel(device->TakeCaptured()), 0.0f);
}

TEST_F(ComBGMPlayerTest, RequestsForTheKindAlreadyPlayingDoNotRestartIt) {
    StartTheme(BGMType::Title);
    StepSeconds(0.5);
    // Playback position is the witness here: a restarted clip would fall back to nearly zero,
    // below the half second already heard.
    const double heard = Main().TimeSeconds();
    Player().PlayTitleBGM();
    StepFrames(2);
    EXPECT_GE(Main().TimeSeconds(), heard);
    EXPECT_EQ(LogCount("nowBGMType__Title"), 1);

    Player().PlayBGM(BGMType::Main, false);
    StepFrames(2);
    Player().ToMainBGM();
    Player().PlayMainBGM();
    // A whole second is longer than the delay ToMainBGM needs for a real change, so a late restart
    // would show up as a second log entry.
    StepSeconds(1.0);
    EXPECT_EQ(LogCount("nowBGMType__Main"), 1);
    EXPECT_FLOAT_EQ(Main().Volume(), kMenuVolume);
    // Ignored requests must not touch the history either. Had they been recorded, the previous
    // kind would now be Main and going back would lead nowhere.
    EXPECT_EQ(Player().BackBGMType(), BGMType::Title);
}

TEST_F(ComBGMPlayerTest, SwitchFadesOutForHalfASecondBeforeTheNewKindTakesOver) {
    StartTheme(BGMType::Title);
    Player().SwitchBGM(BGMType::Result, false, true);
    StepSeconds(0.25);
    // The kind changes when the fade ends, not when the switch is requested. At 0.25 seconds the
    // old theme is still current and partly faded; at 0.6 the new one has taken over.
    EXPECT_EQ(Player().NowBGMType(), BGMType::Title);
    EXPECT_GT(Main().Volume(), 0.0f);
    EXPECT_LT(Main().Volume(), kMenuVolume);
    StepSeconds(0.35);
    EXPECT_EQ(Player().NowBGMType(), BGMType::Result);
    EXPECT_EQ(Player().BackBGMType(), BGMType::Title);
    EXPECT_EQ(MainClip(), "Music/BGM/BGM_Result.ogg");
    // With false as the second argument the new theme has no rise of its own and stands at full
    // menu volume right after the change.
    EXPECT_FLOAT_EQ(Main().Volume(), kMenuVolume);
    EXPECT_TRUE(Main().IsPlaying());
}

TEST_F(ComBGMPlayerTest, SwitchToThePreviewAlreadyPlayingDoesNothingUntilTheSongChanges) {
    Player().PlayPreviewBGM();
    StepFrames(2);
    ASSERT_EQ(MainClip(), "Music/SongPreview/MusicPreview_006.mp3");
    Player().SwitchBGM(BGMType::PreviewBGM, false, true);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(Main().Volume(), kSongVolume);

    // For previews the kind alone does not decide whether a request is a repeat; the selected song
    // counts too. Going from 6 to 7 with the same kind therefore fades and loads the other clip,
    // and PreviewId follows.
    SelectedSong::SetSongID(7);
    Player().SwitchBGM(BGMType::PreviewBGM, false, true);
    StepSeconds(0.3);
    EXPECT_LT(Main().Volume(), kSongVolume);
    StepSeconds(0.3);
    EXPECT_EQ(MainClip(), "Music/SongPreview/MusicPreview_007.mp3");
    EXPECT_EQ(Player().PreviewId, 7);
    EXPECT_FLOAT_EQ(Main().Volume(), kSongVolume);
}

TEST_F(ComBGMPlayerTest, ExtraPreviewPausesTheMainSourceAndGoingBackReplaysItFromTheStart) {
    Player().PlayPreviewBGM();
    StepSeconds(0.5);
    Player().SwitchBGM(BGMType::PreviewBGMExtra, true, true);
    StepSeconds(0.6);
    EXPECT_EQ(Player().NowBGMType(), BGMType::PreviewBGMExtra);
    // Both sources end up holding the same clip 006, so clip names cannot tell them apart and the
    // test compares the source objects. The main source keeps its clip and is merely paused.
    EXPECT_EQ(&Player().NowBGMPlayer(), &Extra());
    EXPECT_TRUE(Main().IsPaused());
    EXPECT_FALSE(Main().IsPlaying());
    EXPECT_EQ(MainClip(), "Music/SongPreview/MusicPreview_006.mp3");
    EXPECT_TRUE(Extra().IsPlaying());
    EXPECT_EQ(ExtraClip(), "Music/SongPreview/MusicPreview_006.mp3");

    Player().ToBackBGM();
    // The target is logged as soon as the call is made, while the extra source goes on sounding
    // until its fade ends.
    EXPECT_TRUE(Log().Contains("backBGMType__PreviewBGM"));
    StepSeconds(0.25);
    EXPECT_LT(Extra().Volume(), kSongVolume);
    EXPECT_TRUE(Extra().IsPlaying());
    StepSeconds(0.35);
    EXPECT_EQ(Player().NowBGMType(), BGMType::PreviewBGM);
    // Current and previous kind have traded places.
    EXPECT_EQ(Player().BackBGMType(), BGMType::PreviewBGMExtra);
    EXPECT_TRUE(Extra().IsPaused());
    EXPECT_TRUE(Main().IsPlaying());
    // The takeover comes at 0.5 seconds and 0.6 have passed, so a clip begun anew is about 0.1
    // seconds in. One resumed from its pause would already be beyond 0.5.
    EXPECT_LT(Main().TimeSeconds(), 0.2);
    EXPECT_FLOAT_EQ(Main().Volume(), kSongVolume);
}

TEST_F(ComBGMPlayerTest, ToStoryFadesOverToAnotherThemeAndLeavesTheSameThemeAlone) {
    Player().PlayStoryBGM(3);
    StepSeconds(1.0);
    ASSERT_EQ(MainClip(), "Music/BGM/BGM_Story03.ogg");
    ASSERT_FLOAT_EQ(Main().Volume(), kMenuVolume);

    Player().ToStoryBGM(3);
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(Main().Volume(), kMenuVolume);
    // The log entry belongs to a change made by ToStoryBGM: starting story theme 3 with
    // PlayStoryBGM wrote none, and asking for the same theme again must not write one.
    EXPECT_FALSE(Log().Contains("BGMId3"));

    Player().ToStoryBGM(4);
    // The change has a silent gap after the fade. At 0.65 seconds the old clip is still in place
    // at volume 0, by 0.75 the new one is in and rising, and at 1.5 it has reached the menu
    // volume.
    StepSeconds(0.65);
    EXPECT_FLOAT_EQ(Main().Volume(), 0.0f);
    EXPECT_EQ(MainClip(), "Music/BGM/BGM_Story03.ogg");
    StepSeconds(0.1);
    EXPECT_TRUE(Log().Contains("BGMId4"));
    EXPECT_EQ(MainClip(), "Music/BGM/BGM_Story04.ogg");
    EXPECT_EQ(Player().StoryBGMId, 4);
    EXPECT_LT(Main().Volume(), kMenuVolume);
    StepSeconds(0.75);
    EXPECT_FLOAT_EQ(Main().Volume(), kMenuVolume);
    EXPECT_TRUE(Main().IsPlaying());
}

TEST_F(ComBGMPlayerTest, ToMainFadesWaitsPausesAndStartsTheLobbyThemeWithoutFade) {
    StartTheme(BGMType::Result);
    Player().ToMainBGM();
    // At 0.62 seconds the fade is over but Result is still current, because a short wait follows.
    // At 0.72 the lobby theme is already at full volume, which shows that it starts without a
    // rise.
    StepSeconds(0.62);
    EXPECT_FLOAT_EQ(Main().Volume(), 0.0f);
    EXPECT_EQ(Player().NowBGMType(), BGMType::Result);
    StepSeconds(0.1);
    EXPECT_EQ(Player().NowBGMType(), BGMType::Main);
    EXPECT_EQ(MainClip(), "Music/BGM/BGM_Main.ogg");
    EXPECT_FLOAT_EQ(Main().Volume(), kMenuVolume);
}

TEST_F(ComBGMPlayerTest, FadeOutNowSilencesAtOnceAndFadeInPlaysThePausedSourceAgain) {
    StartTheme(BGMType::Title);
    // Moves the song volume well away from the menu volume. The later FadeIn must return to 0.4
    // although the current kind is Null by then; 0.9 would mean that it picked the wrong setting.
    SystemSetting::SetMusicVolume(0.9f);
    Player().FadeOut(0);
    // A duration of 0 takes effect inside the call, so no frame is stepped before these checks.
    // The theme that was silenced becomes the previous kind.
    EXPECT_EQ(Player().NowBGMType(), BGMType::Null);
    EXPECT_EQ(Player().BackBGMType(), BGMType::Title);
    EXPECT_FLOAT_EQ(Main().Volume(), 0.0f);
    EXPECT_TRUE(Main().IsPaused());

    Player().FadeIn(0.5f);
    EXPECT_TRUE(Main().IsPlaying());
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(Main().Volume(), kMenuVolume);
}

TEST_F(ComBGMPlayerTest, TimedFadeOutPausesAfterItsTimeAndAPendingSwitchStillCompletes) {
    StartTheme(BGMType::Title);
    Player().FadeOut(0.5f);
    StepSeconds(0.3);
    // A timed fade keeps the kind and goes on playing until its time is up: still Title at 0.3
    // seconds, Null and paused at 0.6.
    EXPECT_EQ(Player().NowBGMType(), BGMType::Title);
    EXPECT_TRUE(Main().IsPlaying());
    StepSeconds(0.3);
    EXPECT_EQ(Player().NowBGMType(), BGMType::Null);
    EXPECT_TRUE(Main().IsPaused());

    Player().SwitchBGM(BGMType::Main, false, true);
    // Stop does not cancel a switch that is already under way; Main still takes over when the half
    // second ends.
    Player().Stop();
    StepSeconds(0.6);
    EXPECT_EQ(Player().NowBGMType(), BGMType::Main);
    EXPECT_TRUE(Main().IsPlaying());
}

TEST_F(ComBGMPlayerTest, StartingAPreviewCancelsAPendingSwitch) {
    StartTheme(BGMType::Title);
    Player().SwitchBGM(BGMType::Result, false, true);
    StepSeconds(0.2);
    Player().PlayPreviewBGM();
    // Steps past the moment at which Result would have taken over, 0.5 seconds after the request.
    // Unlike Stop, starting a preview drops the pending switch for good.
    StepSeconds(0.6);
    EXPECT_EQ(Player().NowBGMType(), BGMType::PreviewBGM);
    EXPECT_EQ(MainClip(), "Music/SongPreview/MusicPreview_006.mp3");
    EXPECT_FALSE(Log().Contains("nowBGMType__Result"));
}

TEST_F(ComBGMPlayerTest, StorePreviewTogglesAndReturnsToTheLobbyTheme) {
    std::vector<bool> reports;
    auto report = [&reports](bool playing) { reports.push_back(playing); };
    Player().StorePreviewBGM(7, report);
    StepFrames(2);
    EXPECT_EQ(MainClip(), "Music/SongPreview/MusicPreview_007.mp3");
    EXPECT_EQ(Player().NowBGMType(), BGMType::PreviewBGM);
    EXPECT_EQ(Player().StorePreviewId, 7);

    // A second request for the same id stops the preview. The callback then hears false,
    // StorePreviewId goes back to -1 and the lobby theme starts with a rise, hence below 0.4 after
    // two frames and full after 1.1 seconds.
    Player().StorePreviewBGM(7, report);
    StepFrames(2);
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
    EXPECT_EQ(Player().NowBGMType(), BGMType::Main);
    EXPECT_EQ(Player().StorePreviewId, -1);
    EXPECT_EQ(MainClip(), "Music/BGM/BGM_Main.ogg");
    EXPECT_LT(Main().Volume(), kMenuVolume);
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(Main().Volume(), kMenuVolume);
}

TEST_F(ComBGMPlayerTest, LoadBGMPreparesTheSelectedSongWithoutStartingIt) {
    int calls = 0;
    // This overload prepares the song and reports through the callback but leaves the start to the
    // caller. Clip, loop setting and volume are already in place while the source is still silent.
    Player().LoadBGM([&calls] { ++calls; });
    StepFrames(2);
    EXPECT_TRUE(Log().Contains("LoadBGM6"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Player().NowBGMType(), BGMType::BGM);
    EXPECT_EQ(MainClip(), "Music/Song/Music_006.ogg");
    EXPECT_FALSE(Main().Loop());
    EXPECT_FALSE(Main().IsPlaying());
    EXPECT_FLOAT_EQ(Main().Volume(), kSongVolume);
}

TEST_F(ComBGMPlayerTest, MissingSongLogsAndStillCallsBackKeepingTheOldClip) {
    StartTheme(BGMType::Title);
    SelectedSong::SetSongID(42);
    int calls = 0;
    Player().LoadBGM([&calls] { ++calls; });
    StepFrames(2);
    // Asking again for the missing song logs and calls back a second time, so a caller waiting on
    // the callback is never left hanging. The asset source sees just one request, so the miss is
    // remembered.
    Player().LoadBGM([&calls] { ++calls; });
    StepFrames(2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(LogCount("無音檔"), 2);
    // The source keeps the Title clip even though SongBGMClip is null, so the two must not be
    // taken as equal.
    EXPECT_EQ(MainClip(), "Music/BGM/BGM_Title.ogg");
    EXPECT_EQ(Player().SongBGMClip, nullptr);
    EXPECT_EQ(Assets().RequestsOf("Music/Song/Music_042.ogg"), 1);
}

TEST_F(ComBGMPlayerTest, SwitchToTheFullSongStartsItOnceTheFadeEnds) {
    StartTheme(BGMType::Main);
    // Reaching the song through a switch also starts it, unlike LoadBGM with a callback, and it
    // plays once without looping.
    Player().SwitchBGM(BGMType::BGM, false, true);
    StepSeconds(0.6);
    EXPECT_EQ(Player().NowBGMType(), BGMType::BGM);
    EXPECT_EQ(MainClip(), "Music/Song/Music_006.ogg");
    EXPECT_TRUE(Main().IsPlaying());
    EXPECT_FALSE(Main().Loop());
    EXPECT_FLOAT_EQ(Main().Volume(), kSongVolume);
    EXPECT_TRUE(Log().Contains("LoadSong6"));
}

TEST_F(ComBGMPlayerTest, LoadOnlyLeavesTheThemePausedAtTheMenuVolume) {
    Player().LoadBGM(BGMType::Main);
    StepFrames(2);
    EXPECT_EQ(Player().NowBGMType(), BGMType::Main);
    EXPECT_EQ(MainClip(), "Music/BGM/BGM_Main.ogg");
    EXPECT_FALSE(Main().IsPlaying());
    EXPECT_FLOAT_EQ(Main().Volume(), kMenuVolume);
    // A duration of 0 applies at once, with no frame stepped, and the second argument replaces the
    // menu volume as the target.
    Player().FadeIn(0.0f, 0.3f);
    EXPECT_TRUE(Main().IsPlaying());
    EXPECT_FLOAT_EQ(Main().Volume(), 0.3f);
}

TEST_F(ComBGMPlayerTest, BackToNullOnlyLogs) {
    // Nothing has played yet, so the previous kind is Null. The request is logged, and even after
    // the time of a normal switch no source has started.
    Player().ToBackBGM();
    StepSeconds(0.6);
    EXPECT_TRUE(Log().Contains("backBGMType__Null"));
    EXPECT_EQ(Player().NowBGMType(), BGMType::Null);
    EXPECT_FALSE(Main().IsPlaying());
}

TEST_F(ComBGMPlayerTest, PlayerSurvivesASceneLoad) {
    engine::SceneManager::RegisterScene("Next", [] {});
    StartTheme(BGMType::Main);
    ComBGMPlayer* before = &Player();
    engine::SceneManager::LoadScene("Next");
    StepFrames(2);
    // The same object must still be there and its theme still sounding, so neither the player nor
    // its source may belong to the scene that was replaced.
    EXPECT_EQ(&Player(), before);
    EXPECT_TRUE(Main().IsPlaying());
}

}  // namespace

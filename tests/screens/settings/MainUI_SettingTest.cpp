/*
 * Drives the settings screen with simulated time, input and fake services, and checks each change
 * in three places: the screen's text, the live setting and the preference file. Changes count only
 * while the screen is fully shown, so the tests step past the entrance before they touch a
 * control. Several settings live in static or shared objects, which is why tests set their
 * starting values before opening the screen. Reading the file through a new preference object
 * stands for a restart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/MGSetting.h"
#include "core/settings/PlayerSetting.h"
#include "core/settings/PreferenceSystem.h"
#include "core/settings/SystemSetting.h"
#include "core/sound/ComBGMPlayer.h"
#include "data/remote/RemoteConfigSyetem.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/DevelopmentBuild.h"
#include "engine/base/Platform.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/TextFile.h"
#include "rhythm/MGSESystem.h"
#include "rhythm/MGSysteam.h"
#include "screens/settings/MainUI_CorrectionPage.h"
#include "screens/settings/MainUI_DspBufferPage.h"
#include "screens/settings/MainUI_Setting.h"
#include "screens/settings/services/SettingsScreenServices.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/screens/lobby/LobbyFakes.h"
#include "ui/popups/PopupUI_Message.h"
#include "widgets/screen/GroupPageSideArea.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

namespace screens_test {
namespace {

class MainUI_SettingTest : public ScreensFixture {
protected:
    // Shows the screen on the given page and steps past the entrance. The callback counts
    // closings, so a test can tell that the screen reported its end once.
    MainUI_Setting* Opened(int page = 0) {
        MainUI_Setting* settings = Screen<MainUI_Setting>();
        settings->Show([this] { ++closedAfter; }, page);
        StepSeconds(0.6);
        EXPECT_TRUE(settings->IsShow());
        return settings;
    }
    // The preference store as the next run reads it.
    static engine::Preferences Restarted() {
        return engine::Preferences(PreferenceSystem::Store().FilePath());
    }

    int closedAfter = 0;
};

// Runs one table of changes against the same screen. The table holds the edge of each range: the
// hit sound and the speeds wrap around (clip 4 goes to 0, word speed 7.0 goes to 1.0), while the
// volumes stop at their ends (1.0 stays 1.0 and is shown as 10).
TEST_F(MainUI_SettingTest, EverySettingIsStoredTheMomentItChangesAndReadsBackAfterARestart) {
    struct Case {
        std::string name;
        // Puts the setting at its starting value before the screen is opened, so that the opening
        // refresh picks it up.
        std::function<void()> before;
        std::function<void(MainUI_Setting&)> change;
        const char* key;
        // The value expected in the file, as a float even for keys that are stored as integers.
        // Volumes are stored as a tenth of what the screen shows: slider 7 is stored as 0.7.
        float stored;
        // Reads back what the player would see. The two switches have no text, so their cases
        // report the live setting as on or off.
        std::function<std::string(MainUI_Setting&)> shown;
        std::string expectShown;
    };
    auto store = [] { return &PreferenceSystem::Store(); };
    const std::vector<Case> cases = {
        {"hit sound past the last", [] { MGSESystem::Instance().SetClipId(4); },
         [](MainUI_Setting& s) { s.SETypeSet(true); }, "SEClip1", 0.0f,
         [](MainUI_Setting& s) { return s.TextSETypeValue->GetText(); }, "Tap"},
        {"hit sound before the first", [] { MGSESystem::Instance().SetClipId(0); },
         [](MainUI_Setting& s) { s.SETypeSet(false); }, "SEClip1", 4.0f,
         [](MainUI_Setting& s) { return s.TextSETypeValue->GetText(); }, "Click"},
        {"word speed past 7", [&] { store()->SetFloat("WordSpeedLv", 7.0f); },
         [](MainUI_Setting& s) { s.SpeedSet(true); }, "WordSpeedLv", 1.0f,
         [](MainUI_Setting& s) { return s.TextNoteSpeedValue->GetText(); }, "1.0"},
        {"word speed up", [&] { store()->SetFloat("WordSpeedLv", 3.0f); },
         [](MainUI_Setting& s) { s.SpeedSet(true); }, "WordSpeedLv", 3.5f,
         [](MainUI_Setting& s) { return s.TextNoteSpeedValue->GetText(); }, "3.5"},
        {"fall speed below 1", [&] { store()->SetFloat("FallSpeedLv", 1.0f); },
         [](MainUI_Setting& s) { s.FallSpeedSet(false); }, "FallSpeedLv", 7.0f,
         [](MainUI_Setting& s) { return s.TextFallNoteSpeedValue->GetText(); }, "7.0"},
        {"music volume past full", [&] { store()->SetFloat("BGMVolume", 1.0f); },
         [](MainUI_Setting& s) { s.MusicVolumeSet(true); }, "BGMVolume", 1.0f,
         [](MainUI_Setting& s) { return s.TextMusicVolume->GetText(); }, "10"},
        {"menu music volume below silence", [&] { store()->SetFloat("BGMVolumeB", 0.0f); },
         [](MainUI_Setting& s) { s.BGMVolumeBSet(false); }, "BGMVolumeB", 0.0f,
         [](MainUI_Setting& s) { return s.TextBGMVolume->GetText(); }, "0"},
        {"interface volume up", [] {}, [](MainUI_Setting& s) { s.UIvolumeSet(true); }, "SEVolume", 0.5f,
         [](MainUI_Setting& s) { return s.TextUIVolume->GetText(); }, "5"},
        {"hit volume by the slider", [] {}, [](MainUI_Setting& s) { s.SliderSEVolume->SetValue(7.0f); },
         "HitSEVolume", 0.7f, [](MainUI_Setting& s) { return s.TextSEVolume->GetText(); }, "7"},
        {"cursor off", [] {}, [](MainUI_Setting& s) { s.OnCursorDisplaySet(); }, "UseTipBall", 0.0f,
         [](MainUI_Setting&) { return std::string(MGSetting::UseTipBall() ? "on" : "off"); }, "off"},
        {"touch effects off", [] {}, [](MainUI_Setting& s) { s.OnTouchEffectsSet(); }, "TouchEffects", 0.0f,
         [](MainUI_Setting&) { return std::string(PlayerSetting::TouchEffects() ? "on" : "off"); }, "off"},
        {"language Japanese", [] { MGSESystem::Instance().SetClipId(0); },
         [](MainUI_Setting& s) { s.DropdownLanguage->SetValue(3); }, "Language", 3.0f,
         [](MainUI_Setting& s) { return s.TextSETypeValue->GetText(); }, "タップ"},
    };
    for (const Case& c : cases) {
        c.before();
        MainUI_Setting* settings = Screen<MainUI_Setting>();
        // The screen is still open from the case before. It has to be closed and shown again,
        // because a value put into the store by the case's first step reaches the controls when
        // the screen opens.
        if (settings->IsShow()) {
            settings->ClickBack();
            StepSeconds(0.6);
        }
        Opened();
        c.change(*settings);
        engine::Preferences after = Restarted();
        // These four keys hold integers and must be read as such; the others are floats. The
        // default of -1 lies outside every expected value, so a key that was not written fails the
        // comparison and can't pass for a stored 0.
        const float stored = c.key == std::string("Language") || c.key == std::string("SEClip1") ||
                                     c.key == std::string("UseTipBall") ||
                                     c.key == std::string("TouchEffects")
                                 ? static_cast<float>(after.GetInt(c.key, -1))
                                 : after.GetFloat(c.key, -1.0f);
        EXPECT_FLOAT_EQ(stored, c.stored) << c.name;
        EXPECT_EQ(c.shown(*settings), c.expectShown) << c.name;
        // Back to English after each case, so that the names expected in English, such as Tap, do
        // not depend on where the language case stands in the table.
        LocalizationManager::ChangeLanguage(LocalizationManager::EnglishIndex);
    }
}

// The hit sound and the speeds are the play's own: the type the play sounds, from the play's clip
// files, and the speed levels the play reads.
TEST_F(MainUI_SettingTest, TheHitSoundAndSpeedsAreThePlaysOwnSettings) {
    MGSetting::HitSEShow = true;
    MainUI_Setting* settings = Opened();
    // Starting from clip 0, four steps visit clips 1 to 4 and stop short of the wrap. The preview
    // is called after each step, and the clip the play holds must then be the one for that step.
    for (int step = 1; step <= 4; ++step) {
        settings->SETypeSet(true);
        settings->SEPreview();
        const MGSESystem& play = MGSESystem::Instance();
        EXPECT_EQ(play.SEClip1_ID, step) << "the play's hit sound follows the choice";
        ASSERT_NE(play.SEClip, nullptr) << step;
        // The clip's name is its path without the first three characters, so these are cut off
        // before comparing.
        EXPECT_EQ(play.SEClip->Name(), MGSESystem::ClipPath(step).substr(3)) << "the play's clip file";
        EXPECT_EQ(PreferenceSystem::Store().GetInt("SEClip1", -1), step);
    }
    EXPECT_EQ(Log().Lines(engine::LogLevel::Error), std::vector<std::string>{}) << "nothing failed";
    // Both speeds are compared with the value read just before the step, so the checks depend on
    // the step of 0.5 and not on the default levels.
    const float before = MGSysteam::WordSpeedLv();
    settings->SpeedSet(true);
    EXPECT_FLOAT_EQ(MGSysteam::WordSpeedLv(), before + 0.5f) << "the play's word speed";
    const float fallBefore = MGSysteam::FallSpeedLv();
    settings->FallSpeedSet(false);
    EXPECT_FLOAT_EQ(MGSysteam::FallSpeedLv(), fallBefore - 0.5f);
}

// Opening the screen sets sliders, switches and dropdowns from the store, and the same controls
// write to the store when a player moves them. The test holds the two apart: the file must have
// the same text before and after the opening.
TEST_F(MainUI_SettingTest, ReopeningShowsTheStoredValuesAndStoresNothing) {
    engine::Preferences& store = PreferenceSystem::Store();
    store.SetFloat("WordSpeedLv", 5.5f);
    store.SetFloat("FallSpeedLv", 2.0f);
    store.SetFloat("BgDelay", -0.25f);
    store.SetFloat("BGMVolume", 0.8f);
    store.SetInt("UseTipBall", 0);
    // The values above were written to the store directly, so the settings are loaded again before
    // the screen opens.
    MGSetting::LoadSetting();
    // Taken after the last write and before the screen opens; any later difference comes from the
    // opening.
    const std::string before = *engine::TextFile::ReadText(store.FilePath());
    MainUI_Setting* settings = Opened(1);
    EXPECT_EQ(settings->TextNoteSpeedValue->GetText(), "5.5");
    EXPECT_EQ(settings->TextFallNoteSpeedValue->GetText(), "2.0");
    EXPECT_EQ(settings->TextCorrectionValue->GetText(), "-0.25 sec");
    EXPECT_FLOAT_EQ(settings->SliderMusicVolume->Value(), 8.0f);
    EXPECT_EQ(settings->TextMusicVolume->GetText(), "8");
    // The knob's side tells the state of a switch: -KnobX is off, as stored above for the cursor,
    // and +KnobX is on, as the touch effects are when nothing is stored.
    EXPECT_FLOAT_EQ(settings->SwitchPoint->LocalPosition().x, -MainUI_Setting::KnobX);
    EXPECT_FLOAT_EQ(settings->SwitchTouchEffects->LocalPosition().x, MainUI_Setting::KnobX);
    EXPECT_EQ(settings->DropdownLanguage->Value(), 2);
    EXPECT_EQ(settings->DropdownFPS->Value(), 5) << "144 at start";
    EXPECT_TRUE(settings->groupPageSideArea->PageSideOption[1].PageObj->ActiveSelf()) << "opened on page 1";
    EXPECT_EQ(*engine::TextFile::ReadText(store.FilePath()), before) << "the refresh stores nothing";
}

// The language chosen on the screen rewrites its values written in words at once: the hit sound's name and
// the seconds of the timing offset.
TEST_F(MainUI_SettingTest, TheValuesInWordsFollowTheLanguageChosenOnTheScreen) {
    PreferenceSystem::Store().SetFloat("BgDelay", -0.25f);
    MGSetting::LoadSetting();
    MGSESystem::Instance().SetClipId(0);
    MainUI_Setting* settings = Opened();
    struct Case {
        int language;
        const char* offset;
        const char* hitSound;
    };
    // The seconds read the same in the first three languages, so there the hit sound's name is
    // what tells them apart. English comes last and has to bring back both texts.
    for (const Case c : {Case{3, "-0.25秒", "タップ"}, Case{0, "-0.25秒", "輕點"}, Case{1, "-0.25秒", "轻点"},
                         Case{2, "-0.25 sec", "Tap"}}) {
        settings->DropdownLanguage->SetValue(c.language);
        EXPECT_EQ(settings->TextCorrectionValue->GetText(), c.offset) << c.language;
        EXPECT_EQ(settings->TextSETypeValue->GetText(), c.hitSound) << c.language;
    }
}

// A control used during the entrance or the exit must leave its setting alone. The checks compare
// with the defaults, word speed 3.0 and song volume 0.4, so a single step let through (3.5 or 0.5)
// or the slider's 9 (0.9) would show.
TEST_F(MainUI_SettingTest, NothingChangesWhileTheScreenOpensOrCloses) {
    MainUI_Setting* settings = Screen<MainUI_Setting>();
    settings->Show([this] { ++closedAfter; }, 0);
    settings->SpeedSet(true);
    settings->MusicVolumeSet(true);
    settings->OnCursorDisplaySet();
    settings->SliderMusicVolume->SetValue(9.0f);
    EXPECT_FLOAT_EQ(PreferenceSystem::WordSpeedLv(), 3.0f);
    EXPECT_FLOAT_EQ(SystemSetting::MusicVolume(), 0.4f);
    EXPECT_TRUE(MGSetting::UseTipBall());
    StepSeconds(0.6);
    settings->ClickBack();
    // The exit has begun but the screen is still visible; this step must be ignored like the ones
    // during the entrance.
    settings->SpeedSet(true);
    EXPECT_FLOAT_EQ(PreferenceSystem::WordSpeedLv(), 3.0f);
    StepSeconds(0.6);
    EXPECT_TRUE(settings->IsHide());
    EXPECT_EQ(closedAfter, 1);
}

TEST_F(MainUI_SettingTest, TheFrameRateEntriesMapBothWaysAndLastForTheRun) {
    // Dropdown entry and frame rate. Entry 9 does not exist in the list and falls back to 120, the
    // rate of entry 4.
    const std::pair<int, int> entries[] = {{0, 60}, {1, 75}, {2, 90}, {3, 105}, {4, 120}, {5, 144}, {9, 120}};
    MainUI_Setting* settings = Opened(1);
    for (const auto& [entry, rate] : entries) {
        settings->OnFPSSet(entry);
        EXPECT_EQ(SystemSetting::GameFrameRate, rate) << entry;
    }
    EXPECT_EQ(MainUI_Setting::FrameRateEntry(144), 5);
    EXPECT_EQ(MainUI_Setting::FrameRateEntry(133), 4) << "anything else shows the 120 entry";
    // The rate lives in a static value for the run and is not written to the file.
    EXPECT_FALSE(Restarted().HasKey("GameFrameRate"));
}

// One player sounds both menu music and songs, and the current music type decides which of the two
// volumes reaches it. The other volume is stored and leaves the player as it is.
TEST_F(MainUI_SettingTest, SongVolumeAppliesAtOnceOnlyToSongsMenuVolumeOnlyToTheRest) {
    ComBGMPlayer& music = ComBGMPlayer::Instance();
    MainUI_Setting* settings = Opened(1);
    music.SetNowBGMType(ComBGMPlayer::BGMType::Main);
    // Set by hand to a known level, so that a song volume applied by mistake would show as 0.8.
    music.BGMPlayer().SetVolume(0.4f);
    settings->SliderMusicVolume->SetValue(8.0f);
    EXPECT_FLOAT_EQ(music.BGMPlayer().Volume(), 0.4f) << "menu music plays: the song volume waits";
    settings->SliderBGMVolume->SetValue(2.0f);
    EXPECT_FLOAT_EQ(music.BGMPlayer().Volume(), 0.2f);

    music.SetNowBGMType(ComBGMPlayer::BGMType::PreviewBGM);
    // One step down from the 0.8 the slider stored above gives 0.7. It reaches the player at once
    // because a song preview is now the current type.
    settings->MusicVolumeSet(false);
    EXPECT_FLOAT_EQ(music.BGMPlayer().Volume(), 0.7f);
    settings->BGMVolumeBSet(true);
    EXPECT_FLOAT_EQ(music.BGMPlayer().Volume(), 0.7f);
    // The menu volume did move, from 0.2 to 0.3, though the player stayed at 0.7.
    EXPECT_FLOAT_EQ(SystemSetting::BGMVolumeB(), 0.3f);
}

// Follows the hand-over in both directions. The settings wait, become inactive while the other
// page is open, and are active again before that page has finished closing. The two step times
// after each call cover the settings' exit and then the page's entrance.
TEST_F(MainUI_SettingTest, TheCalibrationAndBufferPagesTakeTheScreenAsideAndGiveItBack) {
    MainUI_Setting* settings = Opened();
    settings->CorrectionSet();
    EXPECT_TRUE(settings->IsWait());
    StepSeconds(0.6);
    EXPECT_FALSE(settings->GetGameObject().ActiveSelf()) << "stepped aside";
    auto* page = Station().FindMainUI<MainUI_CorrectionPage>();
    ASSERT_NE(page, nullptr);
    StepSeconds(0.9);
    ASSERT_TRUE(page->IsShow());
    // Two steps of 0.01 from an offset of 0 give the 0.02 sec that the settings must show when
    // they return.
    page->SetBgDelay(true);
    page->SetBgDelay(true);
    page->HideAction();
    StepSeconds(0.3);
    EXPECT_TRUE(settings->GetGameObject().ActiveSelf()) << "back as the page starts to close";
    EXPECT_EQ(settings->TextCorrectionValue->GetText(), "0.02 sec");
    StepSeconds(0.4);
    EXPECT_TRUE(settings->IsShow());
    EXPECT_TRUE(page->IsHide());

    settings->DspBufferSet();
    StepSeconds(0.6);
    auto* buffer = Station().FindMainUI<MainUI_DspBufferPage>();
    ASSERT_NE(buffer, nullptr);
    StepSeconds(0.6);
    ASSERT_TRUE(buffer->IsShow());
    // One press must close the buffer page alone. The settings come back during its exit and have
    // to stay open, so the same press may not reach them too.
    PressKey(engine::KeyCode::Escape);
    StepSeconds(1.1);
    EXPECT_TRUE(buffer->IsHide());
    EXPECT_TRUE(settings->IsShow());
}

// Stands in for the server's reward codes. It notes each code with its repeat flag and answers at
// once with the result the test has set, so a test chooses success or failure before the click.
class RecordingCodes : public IRewardCodes {
public:
    std::vector<std::pair<std::string, bool>> sent;
    ServerAPIResult result = ServerAPIResult::Success();
    engine::Task<ServerAPIResult> UseRewardCode(std::string code, bool isRepeatApi) override {
        sent.emplace_back(std::move(code), isRepeatApi);
        co_return result;
    }
};

TEST_F(MainUI_SettingTest, ARewardCodeIsSentAsTypedAndAFailureGoesToItsHandlerWithARepeat) {
    auto codes = std::make_shared<RecordingCodes>();
    auto failures = std::make_shared<RecordingFailures>();
    SettingsScreenServices::SetRewardCodes(codes);
    ScreenWidgetServices::SetFailures(failures);
    MainUI_Setting* settings = Opened(2);
    settings->ClickRedemptionCode();
    EXPECT_TRUE(codes->sent.empty()) << "an empty code is not sent";

    settings->InputFieldRewardCode->SetText("SPRING 2026");
    // Has to be set before the click, as the fake hands out whatever result it holds when it is
    // called.
    codes->result = ServerAPIResult::Fail(1001, "used");
    settings->ClickRedemptionCode();
    // Gives the screen's task the frames it needs to receive the answer and pass the failure on.
    StepFrames(2);
    ASSERT_EQ(failures->calls.size(), 1u);
    EXPECT_EQ(failures->calls[0].code, 1001);
    // Plays the part of a player who asks for another try. The handler's repeat sends the same
    // code again, this time with the repeat flag set.
    failures->calls[0].repeat();
    StepFrames(2);
    EXPECT_EQ(codes->sent,
              (std::vector<std::pair<std::string, bool>>{{"SPRING 2026", false}, {"SPRING 2026", true}}));
    EXPECT_EQ(settings->InputFieldRewardCode->GetText(), "SPRING 2026") << "kept for another try";
}

TEST_F(MainUI_SettingTest, TheOtherPageShowsTheCreditsAndTheRewardCodeRowByPlatform) {
    MainUI_Setting* settings = Opened(2);
    // A search limited to position 0 finds the text only at the very start, so a result of 0 means
    // that the credits begin with it.
    EXPECT_EQ(settings->TextStaff->GetText().rfind("Brim", 0), 0u);
    EXPECT_FALSE(settings->StaffObj->ActiveSelf());
    settings->OnStaffSet();
    EXPECT_TRUE(settings->StaffObj->ActiveSelf());
    EXPECT_FALSE(settings->ETCListObj->ActiveSelf());
    settings->OnStaffBack();
    EXPECT_TRUE(settings->ETCListObj->ActiveSelf());
    // The check is on the button's grandparent: while that object is inactive, the button below it
    // can't be seen or pressed, whatever its own state.
    EXPECT_FALSE(settings->ButtonDebugTool->GetGameObject().Parent()->Parent()->ActiveSelf())
        << "no control reaches the developer tool";

    struct Case {
        engine::PlatformKind platform;
        bool remoteSwitch;
        bool shown;
    };
    // Desktop shows the row even with the remote switch off. On an iPhone the switch decides, so
    // both of its values are tried.
    for (const Case c :
         {Case{engine::PlatformKind::Desktop, false, true}, Case{engine::PlatformKind::IPhone, false, false},
          Case{engine::PlatformKind::IPhone, true, true}}) {
        engine::Platform::SetKind(c.platform);
        RemoteConfigSyetem::data().UseCuponCode_iOS = c.remoteSwitch;
        // The platform and the switch are read when the page's options are set up, so this runs
        // again after each change.
        settings->ETCOptionInit();
        EXPECT_EQ(settings->RewardCodeObj->ActiveSelf(), c.shown);
    }
}

TEST_F(MainUI_SettingTest, TheConsoleGestureExistsOnlyInDevelopmentBuilds) {
    MainUI_Setting* settings = Opened();
    // Compared with the build constant and not with true, so the same test holds in both kinds of
    // build: there the gesture works, here it stays off.
    EXPECT_EQ(settings->ConsoleGesture().Available(), engine::DevelopmentBuild);
    // Seventeen clicks in the same corner are enough to complete the gesture. The frames between
    // them let each press and release be seen as a click of its own.
    for (int tap = 0; tap < 17; ++tap) {
        ClickMouse({1900.0f, 30.0f});
        StepFrames(2);
    }
    EXPECT_EQ(settings->ConsoleGesture().EnableDebugToolSingleton, engine::DevelopmentBuild);
}

// Escape while a message covers the settings closes the message and leaves the settings open.
TEST_F(MainUI_SettingTest, EscapeOnAMessageClosesOnlyTheMessage) {
    MainUI_Setting* settings = Opened();
    ASSERT_NE(settings, nullptr);
    engine::Task<PopupUI_Message*> call = Station().CallPopup<PopupUI_Message>();
    PopupUI_Message* message = Await(call);
    ASSERT_NE(message, nullptr);
    message->Show("", "A note", nullptr);
    // The message must be fully shown before the key is pressed. The wait ends as soon as it is,
    // or fails after 120 tries.
    ASSERT_TRUE(StepUntil([&] { return message->IsShow(); }, 120));
    PressKey(engine::KeyCode::Escape);
    StepSeconds(1.0);
    EXPECT_FALSE(message->IsShow());
    EXPECT_TRUE(settings->IsShow());
}

}  // namespace
}  // namespace screens_test

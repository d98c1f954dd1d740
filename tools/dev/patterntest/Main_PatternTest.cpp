/*
 * Loads a song's music and chart from a folder and plays them on the game's own stage, with a
 * panel for the play settings. LoadSong fixes the song and starts a routine that loads music, then
 * chart; PlayGame needs that chart, hides the panel and starts the stage, whose pause controls
 * come back through callbacks set in Awake. NowGameStatus gates these callbacks: Run lets them
 * act, Wait blocks them during a transition and at the panel. The hit volume belongs to the scene
 * while it runs and is handed back in OnDestroy.
 */
#include "tools/dev/patterntest/Main_PatternTest.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "core/presentation/SceneBgObj.h"
#include "core/settings/MGSetting.h"
#include "core/settings/PreferenceSystem.h"
#include "core/settings/SystemSetting.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/core/ObjectFinder.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Routines.h"
#include "engine/text/FloatText.h"
#include "rhythm/BRIMMainGame.h"
#include "rhythm/BRIMTrack.h"
#include "rhythm/MGControlSystem.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/UIPauseOptionObj.h"
#include "tools/dev/DevToolTexts.h"
#include "tools/dev/chart/ChartText.h"
#include "ui/dpi/DpiSystem.h"

namespace YuxMusicGameEditor {
namespace {

using Status = MGSysteam::GameStatus;

std::filesystem::path& BaseFolderSetting() {
    static std::filesystem::path folder;
    return folder;
}

// Run does not mean that the game is moving: PauseRoutine sets it again once its wait is over, and
// MGSysteam::Pause tells the two states apart.
bool IsRun() {
    return MGSysteam::NowGameStatus == Status::Run;
}

void Click() {
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
}

// Decimals(0.1f, 2) gives "0.10". Text beyond 31 characters is cut off at the buffer's end.
std::string Decimals(float value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    return text;
}

std::string Shortest(float value) {
    return engine::FloatText::Format(value);
}

// A step of a tenth or a hundredth lands on the step, not beside it.
float RoundTo(float value, float step) {
    // With a step of 0.1, 0.7999999 is rounded to 8 steps and returned as 0.8, so repeated
    // additions do not drift.
    return std::round(value / step) * step;
}

}  // namespace

void Main_PatternTest::SetBaseFolder(std::filesystem::path folder) {
    BaseFolderSetting() = std::move(folder);
}

std::filesystem::path Main_PatternTest::BaseFolder() {
    return BaseFolderSetting().empty() ? engine::Resources::Root() : BaseFolderSetting();
}

std::filesystem::path Main_PatternTest::MusicFile(int songId, const char* extension) {
    char name[32];
    // Three digits are the minimum, not the limit: song 7 gives "Music_007" and song 1234 gives
    // "Music_1234".
    std::snprintf(name, sizeof name, "Music_%03d%s", songId, extension);
    return BaseFolder() / "BGM" / name;
}

// LoadPattern uses this path only to tell an unreadable chart from an absent one, so its song,
// pattern and fixed arguments have to agree with those passed to the loader there.
std::filesystem::path Main_PatternTest::ChartFile(int songId, int pattern) {
    return BaseFolder() / BRIMTrack::getFilePath("", songId, 1, pattern, true);
}

Main_PatternTest::Main_PatternTest() : music_(std::make_unique<engine::AudioSource>()) {}

// Defined here, where engine::AudioSource is a complete type, as the unique_ptr needs in order to
// delete it.
Main_PatternTest::~Main_PatternTest() = default;

// ---- life ----

void Main_PatternTest::Awake() {
    DpiSystem::SetDPI();
    engine::Time::SetTargetFrameRate(60);
    MGSetting::AutoPlay = false;
    // A stage that is already assigned wins; the search only fills an empty reference. The result
    // panel and the pause panel below follow the same rule.
    if (!MainGame)
        MainGame = engine::FindFirstObjectByType<BRIMMainGame>();
    if (ResultText && !ResultObj)
        ResultObj = ResultText->GetGameObject().Parent();
    if (MainGame) {
        // The stage plays through this object's own source and gets a plain pointer to it, which
        // OnDestroy has to take back.
        MainGame->BGMPlayer = music_.get();
        if (!PauseOption)
            PauseOption = MainGame->UI_PauseOption;
        MainGame->PauseBtnEvent = [this] { OnPause(); };
    }
    if (UIPauseOptionObj* pause = PauseOption.Get()) {
        pause->RetryBtnEvent = [this] { OnRetry(); };
        pause->ResumeBtnEvent = [this] { OnResume(); };
        pause->QuitBtnEvent = [this] { OnQuit(); };
        pause->Init(CharID);
    }
    if (SongIDInputField)
        endEdit_ = SongIDInputField->OnEndEdit().Connect([this](const std::string& text) { SongIdSet(text); },
                                                         Lifetime());
}

// The hit sounds stay connected only while this component is enabled; OnDisable drops the
// connection by assigning an empty one.
void Main_PatternTest::OnEnable() {
    hitSounds_ = MGSESystem::Instance().ConnectHitEvents();
}

void Main_PatternTest::OnDisable() {
    hitSounds_ = {};
}

void Main_PatternTest::OnDestroy() {
    // The borrowed hit volume goes back to the player's own; automatic play ends with the scene.
    MGSetting::AutoPlay = false;
    MGSetting::HitSEShow = MGSetting::HitSEVolume() > MGSetting::AudibleVolume;
    // Looked up instead of fetched through Instance(), since the hit-sound player may already be
    // gone at this point; then there is no volume to restore.
    if (MGSESystem* hits = engine::ObjectFinder::FindFirst<MGSESystem>())
        hits->SEPlayerVolumeSet(MGSetting::HitSEVolume());
    // Cleared only if it is still this object's source; a source that something else has assigned
    // since stays in place.
    if (MainGame && MainGame->BGMPlayer == music_.get())
        MainGame->BGMPlayer = nullptr;
    music_->Stop();
}

void Main_PatternTest::Start() {
    StartOwned(&Main_PatternTest::StartRoutine);
}

// Ties the routine to this object's lifetime, since the routines started this way use its members
// throughout.
void Main_PatternTest::StartOwned(engine::Task<> (Main_PatternTest::*routine)()) {
    engine::Routines::Start({Lifetime(), this}, [this, routine] { return (this->*routine)(); });
}

engine::Task<> Main_PatternTest::StartRoutine() {
    MGSetting::MidiMode = false;
    // Has to come before ApplyHitVolume, so that the scene begins at the player's stored volume
    // and not at the member's initial value.
    hitVolume_ = MGSetting::HitSEVolume();
    SoundManager::Instance();
    MGSESystem::Instance();
    ApplyHitVolume();
    UIInitial();
    SceneBgObj& background = SceneBgObj::Instance();
    background.SwitchAlbumPicture(BgId, false);
    background.BlurIn(0.5f, engine::Color{0.5f, 0.5f, 0.5f, 0.5f});
    // The stage is stopped only after the rest of this frame has passed.
    co_await engine::EndOfFrame();
    if (MainGame)
        MainGame->EditStopGame();
}

void Main_PatternTest::Update() {
    // The clock runs by itself only during Run; LoadSongRoutine and StopGame refresh it
    // explicitly.
    if (IsRun())
        TimeSet();
}

// ---- labels ----

void Main_PatternTest::Show(engine::ObjRef<engine::ui::Text>& label, const char* key,
                            std::vector<std::string> arguments) {
    // Labels are optional: an unset one is skipped, so callers need no check of their own.
    if (label)
        DevToolTexts::Show(*label, key, std::move(arguments));
}

void Main_PatternTest::UIInitial() {
    Show(NowSongIdText, "PatternTest_SongId", {std::to_string(MGSysteam::SongID)});
    Show(patternIdText, "PatternTest_Pattern", {std::to_string(patternId)});
    Show(PathText, "PatternTest_Path", {BaseFolder().string()});
    SettingInit();
}

void Main_PatternTest::SettingInit() {
    // A negative SongID is shown as song 0.
    SelectSongId = std::max(0, static_cast<int>(MGSysteam::SongID));
    ShowSelectedSong();
    Show(SpeedText, "PatternTest_WordSpeed", {Shortest(MGSysteam::WordSpeedLv())});
    Show(FallSpeedText, "PatternTest_FallSpeed", {Shortest(MGSysteam::FallSpeedLv())});
    Show(SETypeText, "PatternTest_HitSound", {std::to_string(MGSESystem::Instance().SEClip1_ID)});
    ShowAutoPlay();
    // The volume is shown in tenths, 0.7 as 7. The small addition keeps a product such as
    // 6.9999995 from being floored to 6.
    Show(volumeText, "PatternTest_Volume",
         {std::to_string(static_cast<int>(std::floor(hitVolume_ * 10.0f + 1e-4f)))});
    Show(CorrectionText, "PatternTest_Offset", {Decimals(MGSetting::BgDelay(), 2)});
    NoteStyleSet();
    FXStyleSet();
    Show(BgStyleText, "PatternTest_Background", {std::to_string(BgId)});
    // A stored buffer size is applied again; one never chosen stays the device's and is not stored.
    engine::Preferences& store = PreferenceSystem::Store();
    dspBuffer_ = store.GetInt("DspBuffer", DefaultDspBuffer);
    if (store.HasKey("DspBuffer"))
        SystemSetting::DspBufferSizeSet(dspBuffer_);
    Show(DspBufferSizeText, "PatternTest_DspBuffer", {std::to_string(dspBuffer_)});
}

void Main_PatternTest::ShowSelectedSong() {
    Show(SelectSongIdText, "PatternTest_SelectedSong", {std::to_string(SelectSongId)});
    // Set without notification, so the tool's own update does not count as input by the user.
    if (SongIDInputField)
        SongIDInputField->SetTextWithoutNotify(std::to_string(SelectSongId));
}

void Main_PatternTest::TimeSet() {
    if (TimeText)
        TimeText->SetText(TimeLabel(music_->Time(), MaxTime()));
}

// The position shows hundredths, the length whole seconds: 83.456 of 215.9 gives "01:23.46 /
// 03:35".
std::string Main_PatternTest::TimeLabel(float position, float length) {
    const int whole = static_cast<int>(position);
    const float seconds = std::fmod(position, 60.0f);
    const int total = static_cast<int>(length);
    char text[48];
    std::snprintf(text, sizeof text, "%02d:%05.2f / %02d:%02d", whole / 60, static_cast<double>(seconds),
                  total / 60, total % 60);
    return text;
}

// The arguments follow the numbering of the text entry's placeholders, not the order of the array;
// index 1 is not shown. Values other than indices 2 and 3 are cut to whole numbers.
std::string Main_PatternTest::NoteInfoText(const std::array<float, 11>& stats) {
    auto count = [&stats](size_t i) { return std::to_string(static_cast<long long>(stats[i])); };
    return DevToolTexts::Get("PatternTest_NoteInfo",
                             {count(0), Decimals(stats[2], 2), Decimals(stats[3], 2), count(8), count(9),
                              count(4), count(5), count(6), count(7), count(10)});
}

// Bare numbers, one to a line; their order is the only thing that tells them apart. The score
// loses its fraction.
std::string Main_PatternTest::ResultLines() {
    return std::to_string(MGSysteam::Perfect_P()) + "\n" + std::to_string(MGSysteam::Perfect()) + "\n" +
           std::to_string(MGSysteam::Great()) + "\n" + std::to_string(MGSysteam::Good()) + "\n" +
           std::to_string(MGSysteam::Miss()) + "\n" + std::to_string(MGSysteam::Combo()) + "\n" +
           std::to_string(static_cast<long long>(MGSysteam::Score()));
}

// Without a clip the length is 0, which the time label and the limit in StopGame can both work
// with.
float Main_PatternTest::MaxTime() const {
    return music_->Clip() ? music_->Clip()->LengthSeconds() : 0.0f;
}

void Main_PatternTest::ShowToolPanel(bool shown) {
    if (MainUI)
        MainUI->SetActive(shown);
}

// ---- selection and loading ----

void Main_PatternTest::patternIdSet() {
    // Patterns count from 1 and wrap: with a PatternCount of 4, 3 leads to 4 and 4 back to 1. The
    // loaded chart stays the same until the next LoadSong.
    patternId = patternId % PatternCount + 1;
    Show(patternIdText, "PatternTest_Pattern", {std::to_string(patternId)});
}

void Main_PatternTest::SongIdSet(int Add) {
    // Stops at 0, so song 2 with a step of -10 becomes 0. There is no upper limit; a song without
    // files is reported when it is loaded.
    SelectSongId = std::max(0, SelectSongId + Add);
    ShowSelectedSong();
}

void Main_PatternTest::SongIdSet(std::string_view id) {
    // Text that is no number leaves the selection as it was.
    const std::optional<int> value = ChartText::ParseInt(id);
    if (!value)
        return;
    SelectSongId = std::max(0, *value);
    ShowSelectedSong();
}

void Main_PatternTest::LoadSong() {
    if (loading_)
        return;
    Click();
    // The routine reads SongID, not SelectSongId, so changing the selection during a load does not
    // mix two songs.
    MGSysteam::SongID = SelectSongId;
    // Set before the routine starts and cleared at its end; presses in between are ignored.
    loading_ = true;
    StartOwned(&Main_PatternTest::LoadSongRoutine);
}

engine::Task<> Main_PatternTest::LoadSongRoutine() {
    // A failure here does not end the routine: the chart is loaded all the same, and the message
    // reports both results.
    const bool loaded = co_await LoadBGM();
    Show(NowSongIdText, "PatternTest_SongId", {std::to_string(MGSysteam::SongID)});
    // LoadPattern runs inside this expression and sets MGSysteam::SongName, so the message has to
    // be built before the name is shown below.
    const std::string message =
        DevToolTexts::Get(loaded ? "PatternTest_MusicLoaded" : "PatternTest_MusicFailed") + "\n" +
        LoadPattern();
    if (MainGame_SongName)
        MainGame_SongName->SetText(MGSysteam::SongName);
    if (DebugText)
        DebugText->SetText(message);
    TimeSet();
    loading_ = false;
}

engine::Task<bool> Main_PatternTest::LoadBGM() {
    // A start position remembered from the previous song would be wrong for the new one.
    PlayStartTime = 0.0f;
    std::filesystem::path file = MusicFile(MGSysteam::SongID, ".ogg");
    std::error_code error;
    // An .ogg file takes precedence over a .wav file. The error_code overload turns a file system
    // error into false instead of an exception.
    if (!std::filesystem::is_regular_file(file, error))
        file = MusicFile(MGSysteam::SongID, ".wav");
    // Returns before the source is touched, so the previous clip stays loaded. A file that fails
    // to decode further down stops the playback but leaves the old clip set.
    if (!std::filesystem::is_regular_file(file, error)) {
        SoundManager::Instance().PlaySound(eSound::SE_Error);
        engine::Log::Message(NoMusicLog);
        co_return false;
    }
    // The decode waits for the next frame, as a streamed request would.
    co_await engine::NextFrame();
    std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::LoadFile(file.string());
    music_->Stop();
    music_->SetLoop(false);
    if (!clip) {
        engine::Log::Warning(file.string() + " could not be decoded");
        SoundManager::Instance().PlaySound(eSound::SE_Cancel);
        engine::Log::Message(NoMusicLog);
        co_return false;
    }
    music_->SetClip(std::move(clip));
    music_->SetTime(0.0);
    music_->SetVolume(1.0f);
    co_return true;
}

std::string Main_PatternTest::LoadPattern() {
    const std::filesystem::path file = ChartFile(MGSysteam::SongID, patternId);
    // The old chart is replaced straight away. After a failed load Trackdata is empty, and
    // PlayGame then declines to start.
    Trackdata = BRIMTrack::LoadStreamingJSONTracks(BaseFolder(), "", MGSysteam::SongID, 1, patternId);
    if (!Trackdata) {
        std::error_code error;
        // A file that is there but is no chart is told apart from a missing one; the scene goes on.
        return DevToolTexts::Get(std::filesystem::exists(file, error) ? "PatternTest_ChartUnreadable"
                                                                      : "PatternTest_NoChart");
    }
    const BRIMTrackData chart = *Trackdata;
    if (!MGSysteam::InputTrackData(MGSysteam::SongID, chart)) {
        // A chart that the game refused must not stay behind, or PlayGame would take it as loaded.
        Trackdata.reset();
        return DevToolTexts::Get("PatternTest_ChartUnreadable");
    }
    if (NoteInfo)
        NoteInfo->SetText(NoteInfoText(MGSysteam::TrackStat(chart)));
    MGSysteam::SongName = chart.SongName;
    if (SongNameText)
        SongNameText->SetText(chart.SongName);
    return DevToolTexts::Get("PatternTest_ChartLoaded");
}

// ---- a run ----

void Main_PatternTest::PlayGame() {
    if (!Trackdata) {
        Show(DebugText, "PatternTest_NoChart");
        return;
    }
    if (!MainGame)
        return;
    MGSysteam::Difficulty = patternId;
    // Remembers where the music stands, so that StopGame can return to that spot and the same
    // passage can be played again.
    PlayStartTime = music_->Time();
    MGSysteam::OnRetryEvent();
    MGControlSystem::Instance().MGUpdate = true;
    // The routine belongs to the stage's lifetime, not to this object's, so the lambda copies the
    // stage pointer and the background and does not capture this.
    BRIMMainGame* stage = MainGame.Get();
    const int background = BgId;
    engine::Routines::Start({stage->Lifetime(), stage},
                            [stage, background] { return stage->EditStart_RunGame(background); });
    ShowToolPanel(false);
    // From here Update refreshes the clock, and the pause and quit callbacks are accepted.
    MGSysteam::NowGameStatus = Status::Run;
    if (ResultObj)
        ResultObj->SetActive(false);
}

void Main_PatternTest::OnPause() {
    if (!IsRun())
        return;
    // One button serves both ways: it pauses a moving game and resumes a paused one.
    if (!MGSysteam::Pause)
        StartOwned(&Main_PatternTest::PauseRoutine);
    else
        StartOwned(&Main_PatternTest::ResumeRoutine);
}

void Main_PatternTest::OnResume() {
    if (IsRun() && MGSysteam::Pause)
        StartOwned(&Main_PatternTest::ResumeRoutine);
}

engine::Task<> Main_PatternTest::PauseRoutine() {
    if (ResultText)
        ResultText->SetText(ResultLines());
    if (ResultObj)
        ResultObj->SetActive(true);
    // Blocks the callbacks while the pause panel comes in; they check for Run.
    MGSysteam::NowGameStatus = Status::Wait;
    Click();
    if (PauseOption)
        PauseOption->Play();
    if (MainGame)
        MainGame->PauseGame();
    SystemSetting::SetScreenAutoRotate(true);
    co_await engine::DelaySeconds(PauseSeconds);
    // The game is still paused here, but resume, retry and quit act only during Run, so the gate
    // opens again.
    MGSysteam::NowGameStatus = Status::Run;
}

engine::Task<> Main_PatternTest::ResumeRoutine() {
    if (ResultObj)
        ResultObj->SetActive(false);
    MGSysteam::NowGameStatus = Status::Wait;
    Click();
    if (PauseOption)
        PauseOption->Out();
    co_await engine::DelaySeconds(ResumeWaitSeconds);
    // Run returns only when the stage calls back, so until then the clock stands still and another
    // pause is ignored. The callback captures nothing and does not depend on this object.
    if (MainGame)
        MainGame->ResumeGame([] { MGSysteam::NowGameStatus = Status::Run; });
}

void Main_PatternTest::OnRetry() {
    // Works only from the paused state. As in PlayGame, the routine is bound to the stage and
    // captures nothing of this object.
    if (!IsRun() || !MGSysteam::Pause)
        return;
    engine::Log::Message("OnRetry");
    if (ResultObj)
        ResultObj->SetActive(false);
    SystemSetting::SetScreenAutoRotate(false);
    if (PauseOption)
        PauseOption->Out();
    Click();
    if (BRIMMainGame* stage = MainGame.Get())
        engine::Routines::Start({stage->Lifetime(), stage}, [stage] { return stage->RetryGame(); });
}

// Unlike retry, quitting needs no pause first.
void Main_PatternTest::OnQuit() {
    if (!IsRun())
        return;
    engine::Log::Message("StopGame");
    StopGame();
}

void Main_PatternTest::StopGame() {
    MGSysteam::OnRetryEvent();
    if (MainGame)
        MainGame->EditStopGame();
    music_->Pause();
    // The time is limited to the clip, so a start at 30 seconds in a clip of 20 becomes 20, and
    // without a clip it is 0.
    music_->SetTime(std::clamp(static_cast<double>(PlayStartTime), 0.0, static_cast<double>(MaxTime())));
    ShowToolPanel(true);
    MGSysteam::NowGameStatus = Status::Wait;
    if (PauseOption)
        PauseOption->GetGameObject().SetActive(false);
    // Back at the panel: the hit counts go and the time shows where the music stands again.
    if (ResultObj)
        ResultObj->SetActive(false);
    TimeSet();
}

// ---- settings ----

void Main_PatternTest::SpeedSet() {
    MGSysteam::SetWordSpeedLv(MGSysteam::WordSpeedLv() + 0.5f);
    // The label reads the value back, so it shows what the setter kept, which need not be the sum
    // passed in.
    Show(SpeedText, "PatternTest_WordSpeed", {Shortest(MGSysteam::WordSpeedLv())});
}

void Main_PatternTest::FallSpeedSet() {
    MGSysteam::SetFallSpeedLv(MGSysteam::FallSpeedLv() + 0.5f);
    Show(FallSpeedText, "PatternTest_FallSpeed", {Shortest(MGSysteam::FallSpeedLv())});
}

void Main_PatternTest::SETypeSet() {
    MGSESystem& hits = MGSESystem::Instance();
    // Wraps to 0 after LastHitSound.
    const int id = hits.SEClip1_ID + 1 > LastHitSound ? 0 : hits.SEClip1_ID + 1;
    hits.SetClipId(id);
    // The volume is applied again after the clip change and before the sample plays, so the sample
    // is heard at the scene's volume.
    ApplyHitVolume();
    hits.HitNoteSE();
    Show(SETypeText, "PatternTest_HitSound", {std::to_string(hits.SEClip1_ID)});
}

void Main_PatternTest::NoteStyleSet() {
    // Style 1 is labelled modern, any other value classic. The style itself is not changed here.
    Show(NoteStyleText,
         MGSetting::NoteStyle() == 1 ? "PatternTest_NoteStyleModern" : "PatternTest_NoteStyleClassic");
}

void Main_PatternTest::AutoPlaySet() {
    MGSetting::AutoPlay = !MGSetting::AutoPlay;
    ShowAutoPlay();
}

void Main_PatternTest::ShowAutoPlay() {
    Show(AutoPlayText, "PatternTest_AutoPlay",
         {DevToolTexts::Get(MGSetting::AutoPlay ? "PatternTest_True" : "PatternTest_False")});
}

void Main_PatternTest::volumeSet() {
    // Each press goes up a tenth, and full volume leads back to silence. A stored 0.72 becomes
    // 0.82 and is rounded to 0.8. The tolerance makes a value just below 1 count as full.
    hitVolume_ = hitVolume_ >= 1.0f - 1e-4f ? 0.0f : RoundTo(hitVolume_ + 0.1f, 0.1f);
    ApplyHitVolume();
    Show(volumeText, "PatternTest_Volume",
         {std::to_string(static_cast<int>(std::floor(hitVolume_ * 10.0f + 1e-4f)))});
}

void Main_PatternTest::ApplyHitVolume() {
    // The scene's own volume on the hit-sound player; the stored "HitSEVolume" is the player's.
    MGSetting::HitSEShow = hitVolume_ > MGSetting::AudibleVolume;
    MGSESystem::Instance().SEPlayerVolumeSet(hitVolume_);
}

void Main_PatternTest::CorrectionSet(bool Add) {
    // CorrectionSetHold measures its delay from this press.
    HoldTimer = engine::Time::RealtimeSinceStartup();
    // With an OffsetStep of 0.01, 0.07 goes to 0.08, while 1.0 stays at the upper limit.
    MGSetting::SetBgDelay(std::clamp(
        RoundTo(MGSetting::BgDelay() + (Add ? OffsetStep : -OffsetStep), OffsetStep), -1.0f, 1.0f));
    Show(CorrectionText, "PatternTest_Offset", {Decimals(MGSetting::BgDelay(), 2)});
}

void Main_PatternTest::CorrectionSetHold(bool Add) {
    // Nothing happens until the button has been held longer than HoldRepeatSeconds. HoldTimer is
    // not renewed here, so after that each call makes one step.
    if (engine::Time::RealtimeSinceStartup() - HoldTimer <= HoldRepeatSeconds)
        return;
    MGSetting::SetBgDelay(std::clamp(
        RoundTo(MGSetting::BgDelay() + (Add ? OffsetStep : -OffsetStep), OffsetStep), -1.0f, 1.0f));
    Show(CorrectionText, "PatternTest_Offset", {Decimals(MGSetting::BgDelay(), 2)});
}

void Main_PatternTest::FXStyleSet() {
    Show(FXStyleText, "PatternTest_FxStyle", {std::to_string(MGSetting::FXStyle)});
}

void Main_PatternTest::BgStyleSet() {
    // Wraps to 0 after LastBackground. The choice shows at once, and PlayGame passes it to the
    // stage for the next run.
    BgId = BgId + 1 > LastBackground ? 0 : BgId + 1;
    SceneBgObj::Instance().ShowAlbum(BgId);
    Show(BgStyleText, "PatternTest_Background", {std::to_string(BgId)});
}

void Main_PatternTest::DspBufferSizeSet() {
    // Works from the stored size, not from dspBuffer_, and doubles it within limits. If
    // SmallestDspBuffer were 256 and MaxDoubledDspBuffer 1024, then 512 would become 1024, 1024
    // would start again at 256, and 100, being below half the smallest, would also give 256.
    const int stored = PreferenceSystem::Store().GetInt("DspBuffer", DefaultDspBuffer);
    dspBuffer_ =
        stored >= SmallestDspBuffer / 2 && stored < MaxDoubledDspBuffer ? stored * 2 : SmallestDspBuffer;
    SystemSetting::DspBufferSizeSet(dspBuffer_);
    Show(DspBufferSizeText, "PatternTest_DspBuffer", {std::to_string(dspBuffer_)});
}

void Main_PatternTest::DebugSet() {
    // Flips the object's own active flag, so the tool needs no separate record of whether it is
    // shown.
    if (DebugTool)
        DebugTool->SetActive(!DebugTool->ActiveSelf());
}

}  // namespace YuxMusicGameEditor

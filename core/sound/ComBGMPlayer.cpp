/*
 * Background music runs through two audio sources, one reserved for PreviewBGMExtra and one for
 * the other kinds. A request first records the kind, then loads a clip asynchronously, and the
 * continuation configures the source that NowBGMPlayer picks from the kind current at that moment.
 * Routines and tweens carry the cross-overs and fades, and several requests stop them before
 * starting. PreviewId and StorePreviewId remember which preview was asked for, with -1 for none.
 * Initialize must run first, because the sources are dereferenced without a check.
 */
#include "core/sound/ComBGMPlayer.h"

#include <array>
#include <cstdio>
#include <string>
#include <utility>

#include "core/assets/ResourceStation.h"
#include "core/settings/SystemSetting.h"
#include "core/sound/SelectedSong.h"
#include "engine/base/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Routines.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tween/Tween.h"

namespace {

using BGMType = ComBGMPlayer::BGMType;
using ClipPtr = std::shared_ptr<const engine::AudioClip>;

engine::Task<ClipPtr> LoadClip(eBundle group, std::string name, std::string extension) {
    return ResourceStation::LoadAsset<engine::AudioClip>(group, std::move(name), std::move(extension));
}

constexpr const char* kMissingClipLog = "無音檔";

// Pads with zeros to a minimum width: (7, 3) gives "007", while (1234, 3) stays "1234".
std::string Padded(int number, int digits) {
    std::array<char, 24> text{};
    std::snprintf(text.data(), text.size(), "%0*d", digits, number);
    return text.data();
}

std::string ThemeName(BGMType kind) {
    switch (kind) {
        case BGMType::Title:
            return "BGM_Title";
        case BGMType::Main:
            return "BGM_Main";
        case BGMType::Result:
            return "BGM_Result";
        case BGMType::Tutorial:
            return "BGM_Tutorial";
        default:
            // An empty name tells LoadTheme to skip the load and put a null clip on the source.
            return "";
    }
}

bool IsPreviewKind(BGMType kind) {
    return kind == BGMType::PreviewBGM || kind == BGMType::PreviewBGMExtra;
}

bool IsThemeKind(BGMType kind) {
    return kind == BGMType::Title || kind == BGMType::Main || kind == BGMType::Result ||
           kind == BGMType::Tutorial;
}

}  // namespace

std::string_view ComBGMPlayer::BGMTypeName(BGMType type) {
    // Indexed by the enum's numeric value, so the order here must follow the enum. A value past
    // the end gives an empty view.
    static constexpr std::array<std::string_view, 9> names = {
        "Null", "BGM", "PreviewBGM", "PreviewBGMExtra", "Title", "Main", "Story", "Result", "Tutorial"};
    const auto index = static_cast<size_t>(type);
    return index < names.size() ? names[index] : std::string_view{};
}

void ComBGMPlayer::Initialize() {
    bgmPlayer_ = std::make_unique<engine::AudioSource>();
    bgmPlayerExtra_ = std::make_unique<engine::AudioSource>();
}

// A change of kind can change the answer, so code that must act on the old source has to do so
// before SetNowBGMType.
engine::AudioSource& ComBGMPlayer::NowBGMPlayer() {
    return nowBGMType_ == BGMType::PreviewBGMExtra ? *bgmPlayerExtra_ : *bgmPlayer_;
}

void ComBGMPlayer::SetNowBGMType(BGMType type) {
    // Repeating the current kind must not touch the history. After Story then Main, a second Main
    // keeps Story as the kind to go back to; without this return it would become Main.
    if (type == nowBGMType_)
        return;
    backBGMType_ = nowBGMType_;
    nowBGMType_ = type;
}

float ComBGMPlayer::MusicVolume() const {
    return SystemSetting::MusicVolume();
}

float ComBGMPlayer::BGMVolumeB() const {
    return SystemSetting::BGMVolumeB();
}

// Songs and previews follow the music volume; the other kinds, Null included, follow the menu
// volume.
float ComBGMPlayer::ClassVolume(BGMType type) const {
    return (type == BGMType::BGM || IsPreviewKind(type)) ? MusicVolume() : BGMVolumeB();
}

void ComBGMPlayer::StopRoutines() {
    // Reaches the cross-over and fade-out routines because they are started with this object as
    // their key.
    engine::Routines::StopAll(this);
}

void ComBGMPlayer::KillSourceTweens() {
    engine::Tweens::Kill(&NowBGMPlayer());
}

// The source is the tween's target, which is how KillSourceTweens finds the fade again.
void ComBGMPlayer::FadeSource(engine::AudioSource& source, float volume, float time) {
    engine::Tween::To(source.VolumeGetter(), source.VolumeSetter(), volume, time)
        .SetTarget(&source, Lifetime());
}

// ---- requests by kind ----

void ComBGMPlayer::PlayBGM(BGMType ToBGM, bool isFadeIn) {
    // The kind is set before loading because the continuation uses it to pick the source.
    SetNowBGMType(ToBGM);
    switch (ToBGM) {
        case BGMType::BGM:
            LoadSongAndPlay();
            break;
        case BGMType::PreviewBGM:
        case BGMType::PreviewBGMExtra:
            PreviewId = SelectedSong::SongID();
            PlayPreviewSong(PreviewId);
            break;
        case BGMType::Story:
            PlayStoryBGM(StoryBGMId);
            break;
        default:
            // Themes land here, and so does Null, which has no theme name and so ends with an
            // empty clip.
            LoadTheme(ToBGM, isFadeIn ? ThemeArrival::PlayWithFadeIn : ThemeArrival::Play);
            break;
    }
}

void ComBGMPlayer::LoadBGM(BGMType ToBGM) {
    // Song, preview and story requests have no load-only form here and go through PlayBGM. Themes
    // are loaded and left paused; Null takes the same path and clears the clip.
    if (!IsThemeKind(ToBGM) && ToBGM != BGMType::Null) {
        PlayBGM(ToBGM, false);
        return;
    }
    SetNowBGMType(ToBGM);
    LoadTheme(ToBGM, ThemeArrival::LoadOnly);
}

void ComBGMPlayer::LoadBGM(std::function<void()> callBack) {
    engine::Log::Message("LoadBGM" + std::to_string(SelectedSong::SongID()));
    // Tweens are killed before the kind changes, while NowBGMPlayer still names the source being
    // faded.
    KillSourceTweens();
    StopRoutines();
    SetNowBGMType(BGMType::BGM);
    // Nothing starts playback here; the callback is where a caller can do so.
    LoadSong(SelectedSong::SongID(), std::move(callBack));
}

void ComBGMPlayer::LoadSongAndPlay() {
    KillSourceTweens();
    StopRoutines();
    SetNowBGMType(BGMType::BGM);
    LoadSong(SelectedSong::SongID(), [this] { NowBGMPlayer().Play(); });
}

void ComBGMPlayer::LoadTheme(BGMType kind, ThemeArrival arrival) {
    // Forgetting both previews lets the same song be previewed again later instead of being taken
    // for one already running.
    PreviewId = -1;
    StorePreviewId = -1;
    engine::RunOwned(Lifetime(), [this, kind, arrival]() -> engine::Task<> {
        const std::string name = ThemeName(kind);
        ClipPtr clip;
        if (!name.empty())
            clip = co_await LoadClip(eBundle::BGM, name, sFileExtension::Audio_OGG);
        engine::Log::Message("nowBGMType__" + std::string(BGMTypeName(nowBGMType_)));
        SongBGMClip = clip;
        engine::AudioSource& source = NowBGMPlayer();
        source.SetClip(clip);
        source.SetLoop(true);
        switch (arrival) {
            case ThemeArrival::PlayWithFadeIn:
                // Silence must come before FadeIn, which starts the source and fades from whatever
                // volume it has.
                source.SetVolume(0.0f);
                FadeIn(ThemeFadeInTime);
                break;
            case ThemeArrival::Play:
                source.SetVolume(BGMVolumeB());
                source.Play();
                break;
            case ThemeArrival::LoadOnly:
                // The volume is made ready now, so a later start needs no further setup.
                source.SetVolume(BGMVolumeB());
                source.Pause();
                break;
        }
    }).Forget();
}

void ComBGMPlayer::PlayStoryBGM(int Id, std::function<void()> callback) {
    SetNowBGMType(BGMType::Story);
    PreviewId = -1;
    StorePreviewId = -1;
    StoryBGMId = Id;
    engine::RunOwned(Lifetime(), [this, Id, callback = std::move(callback)]() -> engine::Task<> {
        ClipPtr clip =
            co_await LoadClip(eBundle::BGM, "BGM_Story" + Padded(Id, 2), sFileExtension::Audio_OGG);
        SongBGMClip = clip;
        engine::AudioSource& source = NowBGMPlayer();
        source.SetClip(clip);
        source.SetVolume(0.0f);
        source.SetLoop(true);
        // The fade ends at the menu volume while the kind is Story. The callback below runs once
        // the fade has been started, not when it is finished.
        FadeIn(StoryFadeInTime);
        if (callback)
            callback();
    }).Forget();
}

void ComBGMPlayer::LoadSong(int songId, std::function<void()> callback) {
    PreviewId = -1;
    StorePreviewId = -1;
    engine::Log::Message("LoadSong" + std::to_string(SelectedSong::SongID()));
    engine::RunOwned(Lifetime(), [this, songId, callback = std::move(callback)]() -> engine::Task<> {
        ClipPtr clip =
            co_await LoadClip(eBundle::Song, "Music_" + Padded(songId, 3), sFileExtension::Audio_OGG);
        SongBGMClip = clip;
        engine::AudioSource& source = NowBGMPlayer();
        // A song plays through once, unlike themes, stories and previews, which loop.
        source.SetLoop(false);
        if (clip) {
            source.SetClip(clip);
            source.SetTime(0.0);
            source.SetVolume(MusicVolume());
        } else {
            engine::Log::Message(kMissingClipLog);
        }
        // Runs whether or not the clip was found, so a waiting caller is not left hanging.
        if (callback)
            callback();
    }).Forget();
}

// Sets neither the kind nor the preview ids: callers do that first, since the source is picked
// from the kind after the load.
void ComBGMPlayer::PlayPreviewSong(int songId, std::function<void()> callback) {
    engine::RunOwned(Lifetime(), [this, songId, callback = std::move(callback)]() -> engine::Task<> {
        ClipPtr clip = co_await LoadClip(eBundle::SongPreview, "MusicPreview_" + Padded(songId, 3),
                                         sFileExtension::Audio_MP3);
        SongBGMClip = clip;
        engine::AudioSource& source = NowBGMPlayer();
        source.SetLoop(true);
        if (clip) {
            source.SetClip(clip);
            source.SetTime(0.0);
            source.Play();
            source.SetVolume(MusicVolume());
        } else {
            engine::Log::Message(kMissingClipLog);
        }
        if (callback)
            callback();
    }).Forget();
}

void ComBGMPlayer::PlayPreviewBGM(std::function<void()> callback) {
    const int selected = SelectedSong::SongID();
    // Both tests are needed, since PreviewId can still match after the kind has moved on, for
    // example after a fade-out to Null. On a match the preview keeps playing and the callback runs
    // at once.
    if (PreviewId == selected && nowBGMType_ == BGMType::PreviewBGM) {
        if (callback)
            callback();
        return;
    }
    KillSourceTweens();
    StopRoutines();
    PreviewId = selected;
    SetNowBGMType(BGMType::PreviewBGM);
    PlayPreviewSong(PreviewId, std::move(callback));
}

void ComBGMPlayer::StorePreviewBGM(int SongId, std::function<void(bool)> PlayAction) {
    StopRoutines();
    // The same id again acts as a stop button. A first call with 12 plays and later reports true,
    // a second with 12 stops and reports false, and a call with 15 in between switches to that
    // song.
    if (SongId == StorePreviewId) {
        PreviewStop();
        if (PlayAction)
            PlayAction(false);
        return;
    }
    StorePreviewId = SongId;
    SetNowBGMType(BGMType::PreviewBGM);
    PlayPreviewSong(SongId, [PlayAction = std::move(PlayAction)] {
        if (PlayAction)
            PlayAction(true);
    });
}

void ComBGMPlayer::PreviewStop() {
    // Without a store preview there is nothing to stop, so other music is left alone.
    if (StorePreviewId < 0)
        return;
    // Cleared before the main theme is requested, so a further PreviewStop returns early.
    StorePreviewId = -1;
    NowBGMPlayer().Stop();
    if (nowBGMType_ != BGMType::Main)
        PlayBGM(BGMType::Main, true);
}

void ComBGMPlayer::PlayTitleBGM() {
    // Asking for the title theme while it is current leaves it running. The result and tutorial
    // requests have no such test and load their theme again each time.
    if (nowBGMType_ != BGMType::Title)
        PlayBGM(BGMType::Title, false);
}

void ComBGMPlayer::PlayMainBGM() {
    if (nowBGMType_ != BGMType::Main)
        PlayBGM(BGMType::Main, true);
}

void ComBGMPlayer::PlayResultBGM() {
    PlayBGM(BGMType::Result, false);
}

void ComBGMPlayer::PlayTutorialBGM() {
    PlayBGM(BGMType::Tutorial, false);
}

// ---- cross-overs and routines ----

void ComBGMPlayer::ToMainBGM() {
    if (nowBGMType_ == BGMType::Main)
        return;
    StopRoutines();
    // Run as a keyed routine so that a later StopRoutines can cancel the wait, and with it the
    // pause and the start of the main theme.
    engine::Routines::Start({Lifetime(), this}, [this]() -> engine::Task<> {
        FadeSource(NowBGMPlayer(), 0.0f, RoutineFadeTime);
        co_await engine::DelaySeconds(ToMainWaitTime);
        NowBGMPlayer().Pause();
        PlayBGM(BGMType::Main, false);
    });
}

void ComBGMPlayer::ToStoryBGM(int BGMId) {
    StopRoutines();
    engine::Routines::Start({Lifetime(), this}, [this, BGMId]() -> engine::Task<> {
        // Checked inside the routine, after older routines were stopped. A pending move to the
        // main theme is thus cancelled even when the requested story music is already current.
        if (nowBGMType_ == BGMType::Story && BGMId == StoryBGMId)
            co_return;
        FadeSource(NowBGMPlayer(), 0.0f, RoutineFadeTime);
        co_await engine::DelaySeconds(ToStoryWaitTime);
        NowBGMPlayer().Pause();
        engine::Log::Message("BGMId" + std::to_string(BGMId));
        PlayStoryBGM(BGMId);
    });
}

void ComBGMPlayer::SwitchBGM(BGMType ToBGM, bool isFadIn, bool SwitchPause) {
    // For previews the kind alone is not enough: with song 6 previewed and song 8 now selected,
    // PreviewBGM to PreviewBGM is still a switch.
    const bool needed = IsPreviewKind(nowBGMType_)
                            ? (PreviewId != SelectedSong::SongID() || nowBGMType_ != ToBGM)
                            : nowBGMType_ != ToBGM;
    if (!needed)
        return;
    engine::AudioSource& source = NowBGMPlayer();
    // The kind stays unchanged during this fade; PlayBGM sets it on completion, so the pause still
    // reaches the old source.
    engine::Tween::To(source.VolumeGetter(), source.VolumeSetter(), 0.0f, SwitchFadeTime)
        .SetTarget(&source, Lifetime())
        .OnComplete([this, ToBGM, isFadIn, SwitchPause] {
            if (SwitchPause)
                NowBGMPlayer().Pause();
            PlayBGM(ToBGM, isFadIn);
        });
}

void ComBGMPlayer::ToBackBGM() {
    engine::Log::Message("backBGMType__" + std::string(BGMTypeName(backBGMType_)));
    // Each completed switch records the kind it left, so repeated calls alternate: from Story back
    // to Main, then to Story again. After a fade-out from Main the kind is Null and this returns
    // to Main.
    if (backBGMType_ != BGMType::Null)
        SwitchBGM(backBGMType_, true, true);
}

// ---- volume ----

void ComBGMPlayer::FadeOut(float OutTime) {
    StopRoutines();
    // With no time to fade, everything happens before the call returns, without a routine.
    if (OutTime <= 0.0f) {
        engine::AudioSource& source = NowBGMPlayer();
        source.SetVolume(0.0f);
        source.Pause();
        SetNowBGMType(BGMType::Null);
        return;
    }
    engine::Routines::Start({Lifetime(), this}, [this, OutTime]() -> engine::Task<> {
        FadeSource(NowBGMPlayer(), 0.0f, OutTime);
        co_await engine::DelaySeconds(OutTime);
        NowBGMPlayer().Pause();
        // Null comes last. Set earlier, it would make NowBGMPlayer drop the extra source, and the
        // pause would hit the other one.
        SetNowBGMType(BGMType::Null);
    });
}

void ComBGMPlayer::FadeIn(float InTime) {
    engine::AudioSource& source = NowBGMPlayer();
    if (!source.IsPlaying())
        source.Play();
    // The target follows the current kind, so SetNowBGMType must have run before.
    FadeSource(source, ClassVolume(nowBGMType_), InTime);
}

void ComBGMPlayer::FadeIn(float InTime, float volume) {
    engine::AudioSource& source = NowBGMPlayer();
    if (!source.IsPlaying())
        source.Play();
    // FadeTo handles a time of 0 or less by setting the volume directly.
    FadeTo(InTime, volume);
}

void ComBGMPlayer::FadeTo(float InTime, float volume) {
    engine::AudioSource& source = NowBGMPlayer();
    if (InTime <= 0.0f)
        source.SetVolume(volume);
    else
        FadeSource(source, volume, InTime);
}

void ComBGMPlayer::Stop() {
    // Routines go first, or a waiting cross-over could start new music after the stop. Ending on
    // Null lets PlayMainBGM and PlayTitleBGM start their themes again.
    StopRoutines();
    NowBGMPlayer().Stop();
    SetNowBGMType(BGMType::Null);
}

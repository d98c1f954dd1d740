#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/base/PersistentSingleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

// The one music player of the run, kept across scene loads: themes, story themes, song previews and
// the full song of the chart being played, on a main source and a second source for the preview of a
// popup that lies over a paused preview. It remembers the kind that played before the last change so
// an interruption can hand the music back (ToBackBGM).
class ComBGMPlayer : public PersistentSingleton<ComBGMPlayer> {
public:
    enum class BGMType { Null = 0, BGM, PreviewBGM, PreviewBGMExtra, Title, Main, Story, Result, Tutorial };
    static std::string_view BGMTypeName(BGMType type);

    static constexpr float ThemeFadeInTime = 1.0f;
    static constexpr float StoryFadeInTime = 0.7f;
    static constexpr float SwitchFadeTime = 0.5f;
    static constexpr float RoutineFadeTime = 0.6f;
    static constexpr float ToMainWaitTime = 0.65f;
    static constexpr float ToStoryWaitTime = 0.7f;

    void Initialize() override;

    engine::AudioSource& BGMPlayer() { return *bgmPlayer_; }
    engine::AudioSource& BGMPlayerExtra() { return *bgmPlayerExtra_; }
    // The extra source while the kind is PreviewBGMExtra, else the main one.
    engine::AudioSource& NowBGMPlayer();

    BGMType NowBGMType() const { return nowBGMType_; }
    // A different kind moves the current one to the back kind; the current kind changes nothing.
    void SetNowBGMType(BGMType type);
    BGMType BackBGMType() const { return backBGMType_; }

    float MusicVolume() const;
    float BGMVolumeB() const;

    // The clip the last load delivered (null when it delivered nothing).
    std::shared_ptr<const engine::AudioClip> SongBGMClip;
    int PreviewId = -1;
    int StorePreviewId = -1;
    int StoryBGMId = -1;

    void PlayBGM(BGMType ToBGM, bool isFadeIn);
    // As PlayBGM, except that the themes are only loaded (set, looping, paused).
    void LoadBGM(BGMType ToBGM);
    // Loads the full song of the selected song into the main source without starting it.
    void LoadBGM(std::function<void()> callBack);
    void LoadSong(int songId, std::function<void()> callback = {});
    void PlayPreviewSong(int songId, std::function<void()> callback = {});
    void PlayStoryBGM(int Id, std::function<void()> callback = {});
    void PlayPreviewBGM(std::function<void()> callback = {});
    // Preview toggle of a song page; PlayAction(true) once the preview plays, (false) when stopped.
    void StorePreviewBGM(int SongId, std::function<void(bool)> PlayAction);
    void PreviewStop();

    void PlayTitleBGM();
    void PlayMainBGM();
    void PlayResultBGM();
    void PlayTutorialBGM();
    void ToMainBGM();
    void ToStoryBGM(int BGMId);
    void SwitchBGM(BGMType ToBGM, bool isFadIn, bool SwitchPause);
    void ToBackBGM();

    void FadeOut(float OutTime);
    void FadeIn(float InTime);
    void FadeIn(float InTime, float volume);
    void FadeTo(float InTime, float volume);
    void Stop();

private:
    enum class ThemeArrival { Play, PlayWithFadeIn, LoadOnly };

    float ClassVolume(BGMType type) const;
    void LoadTheme(BGMType kind, ThemeArrival arrival);
    void LoadSongAndPlay();
    void StopRoutines();
    void KillSourceTweens();
    void FadeSource(engine::AudioSource& source, float volume, float time);

    std::unique_ptr<engine::AudioSource> bgmPlayer_;
    std::unique_ptr<engine::AudioSource> bgmPlayerExtra_;
    BGMType nowBGMType_ = BGMType::Null;
    BGMType backBGMType_ = BGMType::Null;
};

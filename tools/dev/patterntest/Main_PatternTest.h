#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "rhythm/BRIMTrackData.h"
#include "rhythm/MGSESystem.h"

namespace engine {
class AudioSource;
}
class BRIMMainGame;
class UIPauseOptionObj;

namespace YuxMusicGameEditor {

// The chart test scene's controller: a chart author loads one music file and one chart file of a
// song from a folder of the device, reads the chart's note statistics, plays it on the game's stage
// from wherever the music stands, pauses (the hit counts show), resumes, retries and quits, and
// changes the play settings between runs. Nothing detects the end of a chart: a run goes on until it
// is paused and quit.
//
// The folder holds "BGM/Music_<id, three digits>.ogg" (else ".wav") and
// "BRIMTrack/BRIMTrack<id, two digits>_Ch1_D<chart 1..5>.txt". The hit volume is the player's until
// changed here, and never stored: the scene borrows it. A chart file that is no chart shows
// "檔案格式錯誤" and leaves the scene as it was.
class Main_PatternTest : public engine::Behaviour {
public:
    static constexpr int PatternCount = 5;
    static constexpr int LastBackground = 10;
    static constexpr int LastHitSound = 4;
    static constexpr int DefaultDspBuffer = 256;
    static constexpr int MaxDoubledDspBuffer = 1024;
    static constexpr int SmallestDspBuffer = 128;
    static constexpr float OffsetStep = 0.01f;
    static constexpr double HoldRepeatSeconds = 0.5;
    static constexpr double PauseSeconds = 0.6;
    static constexpr double ResumeWaitSeconds = 0.5;
    static constexpr const char* NoMusicLog = "無音檔";

    // The folder the scene reads from (set by whoever opens the scene; the content folder otherwise).
    static void SetBaseFolder(std::filesystem::path folder);
    static std::filesystem::path BaseFolder();
    static std::filesystem::path MusicFile(int songId, const char* extension);
    static std::filesystem::path ChartFile(int songId, int pattern);

    engine::ObjRef<BRIMMainGame> MainGame;
    engine::ObjRef<engine::ui::Text> MainGame_SongName;
    engine::ObjRef<engine::GameObject> MainUI;
    engine::ObjRef<engine::ui::Text> DebugText;
    engine::ObjRef<engine::ui::Text> SongNameText;
    engine::ObjRef<engine::ui::Text> NowSongIdText;
    engine::ObjRef<engine::ui::Text> SelectSongIdText;
    engine::ObjRef<engine::ui::InputField> SongIDInputField;
    int SelectSongId = 0;
    int patternId = 1;
    engine::ObjRef<engine::ui::Text> patternIdText;
    std::optional<BRIMTrackData> Trackdata;
    engine::ObjRef<engine::ui::Text> PathText;
    float PlayStartTime = 0.0f;
    engine::ObjRef<engine::ui::Text> NoteInfo;
    engine::ObjRef<UIPauseOptionObj> PauseOption;
    engine::ObjRef<engine::ui::Text> SpeedText;
    engine::ObjRef<engine::ui::Text> FallSpeedText;
    engine::ObjRef<engine::ui::Text> SETypeText;
    engine::ObjRef<engine::ui::Text> NoteStyleText;
    engine::ObjRef<engine::ui::Text> AutoPlayText;
    engine::ObjRef<engine::ui::Text> volumeText;
    engine::ObjRef<engine::ui::Text> CorrectionText;
    double HoldTimer = 0.0;
    engine::ObjRef<engine::ui::Text> FXStyleText;
    // Album picture 1 first: the sample content has no album 0 (it would show the default cover).
    int BgId = 1;
    engine::ObjRef<engine::ui::Text> BgStyleText;
    engine::ObjRef<engine::ui::Text> DspBufferSizeText;
    int CharID = 1;
    engine::ObjRef<engine::ui::Text> TimeText;
    engine::ObjRef<engine::GameObject> ResultObj;
    engine::ObjRef<engine::ui::Text> ResultText;
    engine::ObjRef<engine::GameObject> DebugTool;

    Main_PatternTest();
    ~Main_PatternTest() override;

    // The music source the stage follows (owned by the scene).
    engine::AudioSource& BGMPlayer() { return *music_; }

    void patternIdSet();
    void SongIdSet(int Add);
    void SongIdSet(std::string_view id);
    // Loads the music and then the chart of SelectSongId (a routine; Loading() while it runs).
    void LoadSong();
    bool Loading() const { return loading_; }
    void PlayGame();
    void OnPause();
    void OnResume();
    void OnRetry();
    void OnQuit();

    void SpeedSet();
    void FallSpeedSet();
    void SETypeSet();
    void NoteStyleSet();
    void AutoPlaySet();
    void volumeSet();
    void CorrectionSet(bool Add);
    void CorrectionSetHold(bool Add);
    void FXStyleSet();
    void BgStyleSet();
    void DspBufferSizeSet();
    void DebugSet();

    // The music clip's length in seconds, 0 without one.
    float MaxTime() const;
    // The hit volume the scene plays with.
    float HitVolume() const { return hitVolume_; }
    // The buffer size the audio-buffer control stands at.
    int DspBufferSize() const { return dspBuffer_; }

    // The two-line statistics label of TrackStat's eleven numbers.
    static std::string NoteInfoText(const std::array<float, 11>& stats);
    // "mm:ss.ss / mm:ss".
    static std::string TimeLabel(float position, float length);
    // Seven lines: Perfect+, Perfect, Great, Good, Miss, combo, score.
    static std::string ResultLines();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Task<> StartRoutine();
    engine::Task<> LoadSongRoutine();
    engine::Task<bool> LoadBGM();
    std::string LoadPattern();
    engine::Task<> PauseRoutine();
    engine::Task<> ResumeRoutine();
    void StopGame();
    void UIInitial();
    void SettingInit();
    void TimeSet();
    void ShowToolPanel(bool shown);
    void ShowSelectedSong();
    void ShowAutoPlay();
    void ApplyHitVolume();
    void Show(engine::ObjRef<engine::ui::Text>& label, const char* key,
              std::vector<std::string> arguments = {});
    void StartOwned(engine::Task<> (Main_PatternTest::*routine)());

    std::unique_ptr<engine::AudioSource> music_;
    float hitVolume_ = 0.0f;
    int dspBuffer_ = DefaultDspBuffer;
    bool loading_ = false;
    MGSESystem::HitEventConnections hitSounds_;
    engine::ScopedConnection endEdit_;
};

}  // namespace YuxMusicGameEditor

#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/sound/SelectedSong.h"
#include "engine/base/Event.h"
#include "rhythm/BRIMTrackData.h"
#include "rhythm/ForwardedField.h"
#include "rhythm/GameNoteData.h"
#include "rhythm/HitGrade.h"
#include "rhythm/MusicScore.h"
#include "rhythm/NoteKinds.h"
#include "rhythm/PlaySession.h"
#include "rhythm/PlayStates.h"

class BasisNote;
class ISongCatalogue;

// How a chart load for play ended.
enum class ChartLoadStatus {
    Loaded,
    Missing,     // no such chart ("無資料")
    Unreadable,  // not a chart document ("檔案格式錯誤")
    Refused,     // a chart without any judgeable note
};

// The static way in to the rhythm play: the names of the current play's state, which forward to the
// current play session (PlaySession, owned by the game scene) and to the song selection
// (SelectedSong), the rules over them, and the events through which judgement, the stage, the play
// screen, the hit sounds and the hit effects meet. Main thread only; events are raised synchronously.
class MGSysteam {
    static GameTasksMode SelectedMode() { return static_cast<GameTasksMode>(SelectedSong::Mode()); }
    static void SelectMode(GameTasksMode mode) { SelectedSong::SetMode(static_cast<int>(mode)); }

public:
    using GameStatus = ::GameStatus;
    using GameTasksMode = ::GameTasksMode;

    static constexpr int SpeedMaxLv = 7;

    // ---- the current play (PlaySession) ----
    static constexpr ForwardedField<&CurrentSessionField<&PlaySession::Pause>> Pause{};
    static constexpr ForwardedField<&CurrentSessionField<&PlaySession::NowGameStatus>> NowGameStatus{};
    static constexpr ForwardedField<&CurrentSessionField<&PlaySession::DownNoteTime>> DownNoteTime{};
    static constexpr ForwardedField<&CurrentSessionField<&PlaySession::EditDownNoteTime>> EditDownNoteTime{};
    static constexpr ForwardedField<&CurrentSessionField<&PlaySession::EditDown_Speed>> EditDown_Speed{};
    static constexpr ForwardedField<&CurrentSessionField<&PlaySession::DownSpeed>> DownSpeed{};
    static constexpr ForwardedField<&CurrentSessionField<&PlaySession::SpeedLv>> SpeedLv{};
    static constexpr ForwardedField<&CurrentSessionField<&PlaySession::FallSpeed>> FallSpeed{};
    static constexpr ForwardedField<&CurrentSessionField<&PlaySession::FallNoteTime>> FallNoteTime{};
    static constexpr ForwardedField<&CurrentSessionField<&PlaySession::WordNoteTime>> WordNoteTime{};
    static constexpr ForwardedField<&CurrentSessionField<&PlaySession::Nowtrack>> Nowtrack{};
    static constexpr ForwardedField<&CurrentSessionField<&PlaySession::GameNoteDatas>> GameNoteDatas{};
    static constexpr ForwardedField<&CurrentSessionField<&PlaySession::SpeedNoteDatas>> SpeedNoteDatas{};
    static constexpr ForwardedField<&CurrentSessionField<&PlaySession::BPMNoteDatas>> BPMNoteDatas{};
    static constexpr ForwardedField<&CurrentSessionField<&PlaySession::SongName>> SongName{};
    static constexpr ForwardedField<&CurrentSessionField<&PlaySession::BPM>> BPM{};
    static constexpr ForwardedField<&CurrentSessionField<&PlaySession::NoteTotal>> NoteTotal{};
    // The counts of the play now; with no play open, those the last play ended with.
    static constexpr ForwardedField<&CurrentSessionField<&PlaySession::musicScore>> musicScore{};

    // ---- the selection (SelectedSong) ----
    static constexpr ForwardedValue<&SelectedSong::SongID, &SelectedSong::SetSongID> SongID{};
    static constexpr ForwardedValue<&SelectedSong::Difficulty, &SelectedSong::SetDifficulty> Difficulty{};
    static constexpr ForwardedValue<&SelectedSong::SortingID, &SelectedSong::SetSortingID> SortingID{};
    static constexpr ForwardedValue<&MGSysteam::SelectedMode, &MGSysteam::SelectMode> TasksMode{};

    // ---- events ----
    // The combo went from a value other than 0 to 0.
    static inline engine::Event<> ComboClear;
    // Every judged hit, with its combo-grade value (4 Perfect+ ... 0 Miss).
    static inline engine::Event<int> ComboSetEvent;
    static inline engine::Event<> HitNoteSE;
    static inline engine::Event<> HitNoteSE_Drag;
    static inline engine::Event<BasisNote&> HitMidiSE;
    // A judged hit asks for its effect: effect index (3 Perfect+ ... 0 Good, -1 Miss) and note.
    static inline engine::Event<int, BasisNote&> HitNoteFX;
    static inline engine::Event<> PauseEvent;
    static inline engine::Event<> ResumeEvent;
    static inline engine::Event<> RetryEvent;
    // The judged hits reached the note total: 3 all Perfect+ or Perfect, 2 no Miss, 1 otherwise.
    static inline engine::Event<int> GameEndEvent;
    static inline engine::Event<float> BPMRateSetEvent;

    // ---- counts, combo and score ----
    static int Perfect_P() { return musicScore->Perfect_P; }
    static int Perfect() { return musicScore->Perfect; }
    static int Great() { return musicScore->Great; }
    static int Good() { return musicScore->Good; }
    static int Miss() { return musicScore->Miss; }
    // A negative value is stored as 0; a value equal to the stored count does nothing; otherwise the
    // score and the judged hits are recomputed (which may end the play).
    static void SetPerfect_P(int value) { SetCount(musicScore->Perfect_P, value); }
    static void SetPerfect(int value) { SetCount(musicScore->Perfect, value); }
    static void SetGreat(int value) { SetCount(musicScore->Great, value); }
    static void SetGood(int value) { SetCount(musicScore->Good, value); }
    static void SetMiss(int value) { SetCount(musicScore->Miss, value); }
    // The count of a grade, and adding to it.
    static int Count(HitGrade grade);
    static void AddCount(HitGrade grade, int hits = 1);

    static void CalScore();
    static float Score() { return PlaySession::Current().score; }
    static int AllNote() { return PlaySession::Current().allNote; }
    // The end-of-play test.
    static void SetAllNote(int value);
    // The result code the counts give against the note total: 3, 2 or 1.
    static int PlayResult();

    static int Combo() { return PlaySession::Current().combo; }
    static void SetCombo(int value);
    // Combo + 1 for a hit, 0 for a Miss.
    static void ComboStep(HitGrade grade);
    static void ComboSet(int HitGrade) { ComboSetEvent.Invoke(HitGrade); }

    static void BaseScoreReset(int NoteCount);
    static float BPMRate() { return PlaySession::Current().bpmRate; }
    static void SetBPMRate(float rate);

    static void OnPauseEvent() { PauseEvent.Invoke(); }
    static void OnResumeEvent() { ResumeEvent.Invoke(); }
    static void OnRetryEvent() { RetryEvent.Invoke(); }
    static void OnGameEndEvent(int results) { GameEndEvent.Invoke(results); }

    static bool isChallengeMode() {
        return TasksMode == GameTasksMode::GameTasks || TasksMode == GameTasksMode::SPChallenge;
    }
    // Automatic play was on at some time of this play (from its start, switched on during it, or a hit
    // judged by it); such a play is not recorded, rated, paid or handed to a work.
    static bool AutoPlayUsed() { return PlaySession::Current().autoPlayUsed; }
    static void MarkAutoPlayed() { PlaySession::Current().autoPlayUsed = true; }
    // Grows at every Retry and Reset, so work started for an earlier play can tell it is stale.
    static unsigned PlayGeneration() { return PlaySession::Current().playGeneration; }

    static void Retry();
    static void Reset();

    // ---- selection ----
    static void SetSongCatalogue(ISongCatalogue* library) { songCatalogue_ = library; }
    static ISongCatalogue* SongCatalogue() { return songCatalogue_; }
    static void SetSongID(int id);
    static void SaveDifficulty();
    static void SongIDReset();
    static bool NextSong(bool add);

    // ---- speed levels and leads ----
    static float WordSpeedLv();
    static void SetWordSpeedLv(float level);
    static float FallSpeedLv();
    static void SetFallSpeedLv(float level);
    // Also reads the settings the play uses once per play (PlaySession::ReadSettings).
    static void NoteDelayTimeReset();
    static void FallSpeedSet(float Lv);
    static void WordSpeedSet(float Lv);
    static void DownSpeedSet(float Lv);
    static void EditDownSpeedSet(float Lv);
    static float NoteDelayTime(NoteMoveType type);
    // The word and fall leads with the player's timing offset.
    static float WordLead();
    static float FallLead();

    // ---- chart ----
    // Makes a chart the current play. A chart without a judgeable note is refused (logged) and
    // leaves the current chart as it was.
    static bool InputTrackData(int SId, BRIMTrackData track);
    // Loads the chart of a song for play from the built-in resources.
    static ChartLoadStatus LoadChart(int songId, int mode, int difficulty);
    static int GetHoldNoteCount(float NoteTime, float HoldTime);
    static std::vector<float> GetHoldNoteTime(float NoteTime, float HoldTime);
    // The same into `offsets`, reusing its capacity.
    static void GetHoldNoteTime(float NoteTime, float HoldTime, std::vector<float>& offsets);
    static void CalNoteTotal();
    static std::array<float, 11> TrackStat(const BRIMTrackData& track);
    static float CalDiff(const std::array<float, 11>& stats);

    static constexpr const char* SongIdMissingWarning = "無此歌曲ID";
    static constexpr const char* EmptyDifficultyWarning = "此難度無任何歌曲，修正難度與歌曲ID";
    static constexpr const char* SongNotSelectableWarning = "此歌曲ID無法選擇，修正歌曲ID";

private:
    friend class MGSysteamReset;
    static void SetCount(int& count, int value);
    static void ResetState();

    static inline ISongCatalogue* songCatalogue_ = nullptr;
};

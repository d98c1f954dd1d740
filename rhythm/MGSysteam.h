#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "rhythm/BRIMTrackData.h"
#include "rhythm/GameNoteData.h"
#include "rhythm/HitGrade.h"
#include "rhythm/MusicScore.h"
#include "rhythm/NoteKinds.h"

class BasisNote;
class ISongCatalogue;

// How a chart load for play ended.
enum class ChartLoadStatus {
    Loaded,
    Missing,     // no such chart ("無資料")
    Unreadable,  // not a chart document ("檔案格式錯誤")
    Refused,     // a chart without any judgeable note
};

// The state of the one rhythm play the process runs at a time: the selection, the speed levels and
// note leads, the loaded chart, the live counts, combo and score, the status, and the events through
// which judgement, the stage, the play screen, the hit sounds and the hit effects meet. Everything
// is static and lives for the whole process. Main thread only; events are raised synchronously.
class MGSysteam {
public:
    enum class GameStatus : int { Ready = 0, Wait = 1, Run = 2, End = 3 };
    enum class GameTasksMode : int { None = 0, TimePush = 1, GameTasks = 2, SPChallenge = 3 };

    static constexpr int SpeedMaxLv = 7;

    // ---- state ----
    static inline bool Pause = true;
    static inline GameStatus NowGameStatus = GameStatus::Ready;
    static inline float DownNoteTime = 2.0f;
    static inline float EditDownNoteTime = 4.0f;
    static inline float EditDown_Speed = 60.0f;
    static inline float DownSpeed = 60.0f;
    static inline int SpeedLv = 3;
    static inline float FallSpeed = 140.0f;
    static inline float FallNoteTime = 1.0f;
    static inline float WordNoteTime = 1.07f;
    static inline std::shared_ptr<const BRIMTrackData> Nowtrack;
    static inline std::vector<GameNoteData> GameNoteDatas;
    static inline std::vector<GameNoteData> SpeedNoteDatas;
    static inline std::vector<GameNoteData> BPMNoteDatas;
    static inline int Difficulty = 2;
    static inline int SongID = 6;
    static inline int SortingID = 0;
    static inline std::string SongName;
    static inline float BPM = 100.0f;
    static inline int NoteTotal = 100;
    static inline GameTasksMode TasksMode = GameTasksMode::TimePush;
    static inline MusicScore musicScore;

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
    static int Perfect_P() { return musicScore.Perfect_P; }
    static int Perfect() { return musicScore.Perfect; }
    static int Great() { return musicScore.Great; }
    static int Good() { return musicScore.Good; }
    static int Miss() { return musicScore.Miss; }
    // A negative value is stored as 0; a value equal to the stored count does nothing; otherwise the
    // score and the judged hits are recomputed (which may end the play).
    static void SetPerfect_P(int value) { SetCount(musicScore.Perfect_P, value); }
    static void SetPerfect(int value) { SetCount(musicScore.Perfect, value); }
    static void SetGreat(int value) { SetCount(musicScore.Great, value); }
    static void SetGood(int value) { SetCount(musicScore.Good, value); }
    static void SetMiss(int value) { SetCount(musicScore.Miss, value); }
    // The count of a grade, and adding to it.
    static int Count(HitGrade grade);
    static void AddCount(HitGrade grade, int hits = 1);

    static void CalScore();
    static float Score() { return score_; }
    static int AllNote() { return allNote_; }
    // The end-of-play test.
    static void SetAllNote(int value);
    // The result code the counts give against the note total: 3, 2 or 1.
    static int PlayResult();

    static int Combo() { return combo_; }
    static void SetCombo(int value);
    // Combo + 1 for a hit, 0 for a Miss.
    static void ComboStep(HitGrade grade);
    static void ComboSet(int HitGrade) { ComboSetEvent.Invoke(HitGrade); }

    static void BaseScoreReset(int NoteCount);
    static float BPMRate() { return bpmRate_; }
    static void SetBPMRate(float rate);

    static void OnPauseEvent() { PauseEvent.Invoke(); }
    static void OnResumeEvent() { ResumeEvent.Invoke(); }
    static void OnRetryEvent() { RetryEvent.Invoke(); }
    static void OnGameEndEvent(int results) { GameEndEvent.Invoke(results); }

    static bool isChallengeMode() {
        return TasksMode == GameTasksMode::GameTasks || TasksMode == GameTasksMode::SPChallenge;
    }
    // Some hit of this play was judged by automatic play; such a play is not recorded or rated.
    static bool AutoPlayUsed() { return autoPlayUsed_; }
    static void MarkAutoPlayed() { autoPlayUsed_ = true; }
    // Grows at every Retry and Reset, so work started for an earlier play can tell it is stale.
    static unsigned PlayGeneration() { return playGeneration_; }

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

    static inline float score_ = 0.0f;
    static inline int allNote_ = 0;
    static inline int combo_ = 0;
    static inline float bpmRate_ = 1.0f;
    static inline bool autoPlayUsed_ = false;
    static inline unsigned playGeneration_ = 0;
    static inline ISongCatalogue* songCatalogue_ = nullptr;
};

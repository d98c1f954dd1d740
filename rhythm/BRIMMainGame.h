#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/render/Camera.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rhythm/GameNoteData.h"
#include "rhythm/MainTipPiontObj.h"
#include "rhythm/NoteField.h"
#include "rhythm/NoteObjectPool.h"
#include "rhythm/TipGuideDirector.h"
#include "rhythm/TipPiontObj.h"

namespace engine {
class AudioSource;
}
class BasisNote;
class BRIMShowNote_Obj;
class CheckArea_Word;
class DoubleLine;
class FallNote;
class FullComboObj;
class GameBigWord;
class Note_Word2;
class Note_WordBg;
class Tool_BRIMOptimizationText;
class UICombo;
class UIPauseOptionObj;
class UIReadyObj;
class UIShowAnimation;

// The stage of the game scene: it splits the loaded chart into one list per kind of row, runs the
// ready count and the lead-in, advances the play clock against the music each frame and releases
// every row whose time has come to the part that shows it (word and falling notes from their
// pools, background words, big words, show notes, tip guides, camera moves and the judgement line),
// and runs pause, resume, retry, the end of play and the chart test run. It judges nothing: the play
// state raises the end of play and the play screen calls GameEnd.
//
// Parts: BRIMMainGame.cpp (life, chart lists, frame loop, pause, resume, retry, end, score),
// BRIMMainGame_Pools.cpp (templates, pools, spawning), BRIMMainGame_Tips.cpp (tip guides),
// BRIMMainGame_Camera.cpp (camera and judgement-line rows), BRIMMainGame_Edit.cpp (test run, seek).
class BRIMMainGame : public engine::Behaviour {
public:
    using Rows = std::vector<GameNoteData*>;
    using Tips = TipGuideDirector<MainTipPiontObj, TipPiontObj>;

    static constexpr float LinkTime = 0.01f;
    static constexpr float ScoreStepSeconds = 0.029f;
    static constexpr double RetryFirstWaitMilliseconds = 700.0;
    static constexpr double RetrySecondWaitMilliseconds = 100.0;
    static constexpr float PoolShrinkTime = 0.5f;
    static constexpr float CheckLineTime = 0.5f;
    static constexpr float CameraTurnTime = 0.3f;
    static constexpr int BgNotePoolSize = 60;
    static constexpr int DoubleLinePoolSize = 30;
    static constexpr int FreeGuideCount = 40;
    static constexpr float RestCameraHeight = 130.0f;

    BRIMMainGame();
    ~BRIMMainGame() override;

    // ---- scene references (the scene builder sets them) ----
    engine::ObjRef<engine::Camera> MainCamera;
    engine::ObjRef<engine::GameObject> MainScene;
    engine::ObjRef<CheckArea_Word> CheckArea;
    engine::ObjRef<engine::ui::CanvasGroup> UITopCanvas;
    engine::ObjRef<engine::ui::CanvasGroup> UIBgCanvas;
    engine::ObjRef<engine::ui::CanvasGroup> GameBgCanvas;
    engine::ObjRef<UIShowAnimation> BorderR;
    engine::ObjRef<UIShowAnimation> BorderL;
    engine::ObjRef<engine::ui::Text> SongText;
    engine::ObjRef<engine::ui::Text> ScoreText;
    engine::ObjRef<engine::ui::Text> LvText;
    std::array<engine::Color, 5> LvColor{};
    engine::ObjRef<UIReadyObj> UI_ReadyObj;
    engine::ObjRef<UICombo> UI_Combo;
    engine::ObjRef<UIPauseOptionObj> UI_PauseOption;
    engine::ObjRef<engine::GameObject> ReadyPauseIcon;
    engine::ObjRef<FullComboObj> fullComboObjAP;
    engine::ObjRef<FullComboObj> fullComboObjFC;
    engine::ObjRef<engine::GameObject> Pool;
    engine::ObjRef<engine::GameObject> LinePool;
    engine::ObjRef<engine::GameObject> CheckLineObj;
    engine::ObjRef<engine::ui::Image> TimeBarBg;
    engine::ObjRef<engine::ui::Image> TimeBar;
    engine::ObjRef<engine::GameObject> TimePoint;

    // ---- found among the children when created ----
    engine::ObjRef<Tool_BRIMOptimizationText> tool_BRIMOptimizationText;
    engine::ObjRef<GameBigWord> BigWordObj;
    engine::ObjRef<BRIMShowNote_Obj> ShowObj;

    // ---- assigned by the host ----
    // The music (the music player's source); it outlives the stage.
    engine::AudioSource* BGMPlayer = nullptr;
    std::function<void()> PauseBtnEvent;

    // ---- the notes on screen ----
    NoteField Field;

    // ---- clocks and origins ----
    float Playtime = 0.0f;
    float PlaytimeFall = 0.0f;
    float NoteDelayTime = 0.0f;
    float FallNoteDelayTime = 0.0f;
    engine::Vector3 OriginPosition{-2000.0f, 0.0f, 0.0f};
    engine::Vector3 OriginPositionFall{-2000.0f, 0.0f, 150.0f};

    // ---- chart lists and cursors ----
    Rows GameNoteDatas;
    Rows FallGameNoteDatas;
    Rows BigWordDatas;
    Rows BgNoteDatas;
    Rows CheckLineDatas;
    Rows CameraDatas;
    int GameNoteId = 0;
    int FallGameNoteId = 0;
    int BigWordId = 0;
    int BgNoteId = 0;
    int CheckLineId = 0;
    int CameraId = 0;
    // The guide lists (TipMoveDatas, TipPoolDatas), cursors and decisions.
    Tips TipGuides;

    // ---- time bar and score display ----
    bool UseTimeBar = true;
    float MaxTime = 90.0f;
    float BarL = 1920.0f;
    float score = 0.0f;
    float Addscore = 0.0f;
    bool isShowScore = false;
    bool isPoolInitial = false;

    // ---- pools ----
    NoteObjectPool<Note_Word2> NotePool;
    NoteObjectPool<Note_Word2> BigNotePool;
    NoteObjectPool<Note_Word2> EXNotePool;
    NoteObjectPool<Note_Word2> DragNotePool;
    NoteObjectPool<Note_Word2> ArrowNotePool;
    NoteObjectPool<Note_Word2> HoldNotePool;
    NoteObjectPool<FallNote> FallNotePool;
    NoteObjectPool<FallNote> FallBigNotePool;
    NoteObjectPool<FallNote> FallEXNotePool;
    NoteObjectPool<FallNote> FallDragNotePool;
    NoteObjectPool<FallNote> FallArrowNotePool;
    NoteObjectPool<FallNote> FallHoldNotePool;
    std::vector<Note_WordBg*> BgNotePool;
    int BgNotePoolID = 0;
    std::vector<DoubleLine*> DoubleLinePool;
    int DoubleLineID = 0;
    bool UseLookNextNote = false;
    float DragAngle = 0.0f;
    // The template names found by NoteTemplateLoad (empty: the template does not exist).
    struct TemplateNames {
        std::string Note, EXNote, BigNote, DragNote, ArrowNote, HoldNote, BgNote, MainTipPiont, TipPiontObj,
            DoubleLine, FallNote, FallEXNote, FallBigNote, FallDragNote, FallArrowNote, FallHoldNote;
    };
    TemplateNames Templates;

    // ---- camera ----
    engine::Tween CameraTweener1;
    engine::Tween CameraTweener2;

    // ---- operations for the clients ----
    void PatternLoad();
    void StartGame();
    void PauseGame();
    void ResumeGame(std::function<void()> callback);
    engine::Task<> RetryGame();
    void GameEnd(bool ClearNote);
    engine::Task<> EditStart_RunGame(int BGId);
    void EditStopGame();
    void OnPauseBtn();
    double PhaseTimer() const;
    void SetPhaseTimer(double time);
    float EndCountdown() const;
    float SongProgressRatio() const;
    Note_Word2* AddNote(GameNoteData& row);
    FallNote* AddFallNote(GameNoteData& row);
    void AddBgNote(GameNoteData& row);
    void TipMoveEndEvent(int TipId);

    // ---- steps named by the frame loop and the other Parts ----
    void NoteDelayTimeSet();
    void TimeUIInit();
    void TimeBarSet();
    void TimeBarStartSet();
    void isLinkSet();
    void Check_MainNote(float vTime, double HitTimer);
    void Check_GameNoteDatas(float vTime);
    void Check_FallGameNoteDatas();
    void Check_EtcNoteList();
    void ComboClose();
    void ComboSet(int HitGrade);
    void RetryEvent();
    void NoteReset();
    void NoteClose();
    void NoteAnimationPause();
    void NoteAnimationPlay();

    // Pools (BRIMMainGame_Pools.cpp).
    void NoteTemplateLoad();
    void NotePoolInitial();
    void FallNotePoolInitial();
    DoubleLine* CreationDoubleLine(engine::Vector3 first, engine::Vector3 second, Note_Word2& newer,
                                   Note_Word2& older);

    // Tip guides (BRIMMainGame_Tips.cpp).
    void TipPiontPoolInitial();
    void TipNextCheck(double T, bool isEnd) { TipGuides.TipNextCheck(T, isEnd); }
    void TipNextCheck(int i, double T, bool isEnd) { TipGuides.TipNextCheck(i, T, isEnd); }
    void TipPointMove(double N) { TipGuides.TipPointMove(N); }
    void TipClose();
    void TipPoolReset();

    // Camera and judgement line (BRIMMainGame_Camera.cpp).
    void CameraFOVSet();
    void CameraInitShowSet(const GameNoteData* row);
    void CameraShowSet(const GameNoteData& row, const GameNoteData* before);
    void CheckLineShow(bool show);
    void CheckLineShowSet(const GameNoteData& row);
    void CheckLineInitShowSet(const GameNoteData* row);
    engine::GameObject* CameraHolder() const;

    // Seek (BRIMMainGame_Edit.cpp).
    void NoteIdReset(float Nowtime);

    // ---- state for the play screen and tests ----
    // Grows at every start, retry and end: a ready count or a lead-in of an earlier start does
    // nothing when it ends.
    unsigned PlayGeneration() const { return playGeneration_; }
    // The lead-in runs: after the ready count, before the music.
    bool LeadInRunning() const { return leadInRunning_; }
    // Where on the screen (pixels, y from the bottom) the note is judged, as MainCamera shows it now: a
    // word note where it stands, a falling note where its lane meets the judgement line; nothing
    // without the camera. `towards` (a flick's direction, degrees clockwise from up on the play
    // field) moves the point that far along the field.
    std::optional<engine::Vector2> HitPointOnScreen(const BasisNote& note, std::optional<float> towards = {},
                                                    float distance = 0.0f) const;
    // The music of this play has been started (and not stopped by a retry).
    bool MusicStarted() const { return musicStarted_; }
    // Every word and falling row has been released.
    bool AllRowsReleased() const;
    // Builds the pools now when the first frame has not come yet (tests, the test tool).
    void EnsureInitialized();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void StartLeadIn(unsigned play);
    engine::Task<> LeadIn(unsigned play);
    void ScoreStep();
    void SetScoreText(float value);
    void PlayMusic();
    void ResumeMusic();
    void StopCameraMoves();
    void PauseLinks(bool pause);
    template <typename T>
    T* Prepare(T* note, GameNoteData& row);
    FallNote* PrepareFall(FallNote* note, GameNoteData& row);
    // A pool of the note template `name` (none without it) with `count` notes, each starting at the
    // stage's origin `start` as it is when the note is made.
    template <typename T>
    NoteObjectPool<T> MakeNotePool(std::string busyWarning, const std::string& name, int count,
                                   engine::Vector3 BRIMMainGame::*start);

    unsigned playGeneration_ = 0;
    bool leadInRunning_ = false;
    bool musicStarted_ = false;
    // The music was started timed ahead at the lead-in's start.
    bool musicScheduled_ = false;
    bool initialized_ = false;
    bool lineHiding_ = false;
    float scoreWait_ = 0.0f;
    float bgDelay_ = 0.0f;
    engine::ScopedConnection comboClearConnection_;
    engine::ScopedConnection comboSetConnection_;
    engine::ScopedConnection retryConnection_;
    std::vector<engine::ScopedConnection> tipConnections_;
    // The last word note released in the frame's chord (for its link line).
    Note_Word2* chordNote_ = nullptr;
    GameNoteData* chordRow_ = nullptr;
};

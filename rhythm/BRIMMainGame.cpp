/*
 * Runs one play of a song from chart to end. PatternLoad sorts the chart's rows into lists,
 * StartGame goes through the ready count to the LeadIn coroutine, and Update then steps the shared
 * clock in MGControlSystem, handles touches and moves a cursor through each list as rows fall due.
 * Timed work that may outlive its play carries the generation number it was started with and gives
 * up once playGeneration_ has moved on. Pausing goes through MGSysteam::Pause, which turns Update
 * into a hold. PatternLoad has to fill the lists before a play can release anything, while a retry
 * only rewinds the cursors.
 */
#include "rhythm/BRIMMainGame.h"

#include <algorithm>
#include <cmath>

#include "core/localization/LocalizationManager.h"
#include "core/presentation/SceneBgObj.h"
#include "core/settings/MGSetting.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/base/Time.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Routines.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/TweenScript.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "rhythm/BRIMShowNote_Obj.h"
#include "rhythm/CheckArea_Word.h"
#include "rhythm/DoubleLine.h"
#include "rhythm/FallNote.h"
#include "rhythm/GameBigWord.h"
#include "rhythm/MGControlSystem.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/MGTrackSetting.h"
#include "rhythm/NoteFXSystem.h"
#include "rhythm/Note_Word2.h"
#include "rhythm/Note_WordBg.h"
#include "rhythm/PlaySession.h"
#include "rhythm/StageTweens.h"
#include "rhythm/Tool_BRIMOptimizationText.h"
#include "rhythm/TouchJudgement.h"
#include "rhythm/UICombo.h"
#include "rhythm/UIReadyObj.h"
#include "rhythm/UIShowAnimation.h"

namespace {

// Chart times are floats, so a gap meant to equal LinkTime can come out slightly larger. Between
// 64 and 128 seconds neighbouring floats lie about 0.0000076 apart, and the rounding of two times
// can shift their difference by about that much, which this slack covers.
constexpr float LinkSlack = 1e-5f;
// Tweens a play may run at once (words, lines, camera moves, note fades).
constexpr int PlayTweensAtOnce = 64;

// GameEnd fades these same groups to 0, so tweens on the group are killed before alpha goes back
// to 1; a fade still running would pull it down again. Alpha is restored when hiding too, and an
// empty reference is skipped.
void SetShown(const engine::ObjRef<engine::ui::CanvasGroup>& group, bool shown) {
    if (group) {
        engine::Tweens::Kill(group.Get());
        group->SetAlpha(1.0f);
        group->GetGameObject().SetActive(shown);
    }
}

}  // namespace

BRIMMainGame::BRIMMainGame() {
    // The guides get a function, not a value, so they read the clock as it stands at the moment
    // they ask.
    TipGuides.PlayClock = [] { return MGControlSystem::Instance().GameTimer; };
}

BRIMMainGame::~BRIMMainGame() = default;

// ---- life ----

void BRIMMainGame::Awake() {
    // The origins are taken before the pools are built, because pooled notes start from them. The
    // falling origin lies 150 further along z than the stage.
    OriginPosition = GetTransform().Position();
    OriginPositionFall = OriginPosition + engine::Vector3{0.0f, 0.0f, 150.0f};
    if (CheckArea && MainCamera)
        CheckArea->MainCamera = MainCamera;
    if (CheckArea) {
        CheckArea->Judgement().SetNoteField(&Field);
        // The stage reads the frame's touches between the clock's step and the notes' update.
        CheckArea->SetDrivenByStage(true);
    }
    engine::GameObject& self = GetGameObject();
    tool_BRIMOptimizationText = self.GetComponentInChildren<Tool_BRIMOptimizationText>(true);
    BigWordObj = self.GetComponentInChildren<GameBigWord>(true);
    ShowObj = self.GetComponentInChildren<BRIMShowNote_Obj>(true);
}

void BRIMMainGame::OnEnable() {
    // The handlers capture this, so the connections are held as members and OnDisable drops them
    // by assigning empty ones. A disabled stage therefore no longer reacts to combo or retry
    // events.
    comboClearConnection_ = MGSysteam::ComboClear.Connect([this] { ComboClose(); });
    comboSetConnection_ = MGSysteam::ComboSetEvent.Connect([this](int grade) { ComboSet(grade); });
    retryConnection_ = MGSysteam::RetryEvent.Connect([this] { RetryEvent(); });
}

void BRIMMainGame::OnDisable() {
    comboClearConnection_ = {};
    comboSetConnection_ = {};
    retryConnection_ = {};
}

void BRIMMainGame::Start() {
    EnsureInitialized();
}

void BRIMMainGame::EnsureInitialized() {
    // Both Start and StartGame come through here, whichever is first. The flag is set before the
    // work begins, so a nested call returns at once and the pools are not built twice.
    if (initialized_)
        return;
    initialized_ = true;
    if (UI_ReadyObj)
        UI_ReadyObj->Init();
    if (UITopCanvas)
        UITopCanvas->GetGameObject().SetActive(false);
    if (UIBgCanvas)
        UIBgCanvas->GetGameObject().SetActive(false);
    NoteFXSystem::Instance().FXReload();
    SceneBgObj::Instance();
    if (!isPoolInitial) {
        // The templates come first: the pool builders work from the names this step stores in
        // Templates.
        NoteTemplateLoad();
        NotePoolInitial();
        TipPiontPoolInitial();
        FallNotePoolInitial();
        isPoolInitial = true;
    }
    NoteDelayTimeSet();
    TimeUIInit();
    CameraFOVSet();
}

// ---- clocks ----

double BRIMMainGame::PhaseTimer() const {
    return MGControlSystem::Instance().GameTimer;
}

void BRIMMainGame::SetPhaseTimer(double time) {
    MGControlSystem::Instance().SetTime(time);
}

float BRIMMainGame::EndCountdown() const {
    // The result is larger than MaxTime while the clock is still negative in the lead-in (clock -2
    // with MaxTime 90 gives 92) and negative once the last row's time has passed.
    return MaxTime - static_cast<float>(PhaseTimer());
}

float BRIMMainGame::SongProgressRatio() const {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // lengths, before the division below.
    if (!(MaxTime > 0.0f))
        return 0.0f;
    return std::clamp(static_cast<float>(PhaseTimer()) / MaxTime, 0.0f, 1.0f);
}

void BRIMMainGame::NoteDelayTimeSet() {
    MGSysteam::NoteDelayTimeReset();
    // Read once per play (the offset is a stored preference).
    bgDelay_ = PlaySession::Current().BgDelay;
    // The delay is added to the clock to get Playtime, so it is how early a word row is released.
    // With a delay of 1.5, a row at time 10 appears when the clock reaches 8.5.
    NoteDelayTime = MGSysteam::NoteDelayTime(NoteMoveType::WordNote) + bgDelay_;
    FallNoteDelayTime = MGSysteam::NoteDelayTime(NoteMoveType::FallNote) + bgDelay_;
}

// ---- the chart ----

void BRIMMainGame::PatternLoad() {
    for (Rows* list :
         {&GameNoteDatas, &FallGameNoteDatas, &BigWordDatas, &BgNoteDatas, &CheckLineDatas, &CameraDatas})
        list->clear();
    TipGuides.ClearLists();
    // The cursors index the new lists.
    GameNoteId = FallGameNoteId = BigWordId = BgNoteId = CheckLineId = CameraId = 0;
    engine::Log::Message("ALLNOTE" + std::to_string(MGSysteam::GameNoteDatas->size()));
    // The lists hold pointers to the chart's own rows, not copies, so PatternLoad must run again
    // whenever that container is refilled or its rows move. Chart order is kept within each list,
    // and a cursor waits at its first row that is not due, so a row placed too late in the chart
    // is also released late.
    for (GameNoteData& row : MGSysteam::GameNoteDatas) {
        const float pos = static_cast<float>(row.trackPos);
        switch (MGTrackSetting::GetTrackType(pos)) {
            case TrackType::NoTip:
                GameNoteDatas.push_back(&row);
                break;
            case TrackType::MainTrack:
                GameNoteDatas.push_back(&row);
                TipGuides.TipMoveDatas[0].push_back(&row);
                break;
            case TrackType::Track:
                GameNoteDatas.push_back(&row);
                for (int i = 0; i < 3; ++i) {
                    // The first matching tip track wins, and its list index is one higher because
                    // list 0 belongs to the main track: a match at i = 2 goes to list 3. Without a
                    // match the note is still played, just with no guide row.
                    if (MGTrackSetting::CheckTipTrack(pos, i)) {
                        TipGuides.TipMoveDatas[static_cast<size_t>(i + 1)].push_back(&row);
                        break;
                    }
                }
                break;
            case TrackType::FreeTrack:
                GameNoteDatas.push_back(&row);
                TipGuides.TipPoolDatas.push_back(&row);
                break;
            case TrackType::BigWord:
                BigWordDatas.push_back(&row);
                break;
            // Both background kinds share one list and one cursor; Check_MainNote later separates
            // show notes from background words by the row's Type.
            case TrackType::BgWord:
            case TrackType::BgWordB:
                BgNoteDatas.push_back(&row);
                break;
            case TrackType::Fall:
                FallGameNoteDatas.push_back(&row);
                break;
            case TrackType::CheckLine:
                CheckLineDatas.push_back(&row);
                break;
            case TrackType::Camera:
                CameraDatas.push_back(&row);
                break;
            default:
                break;
        }
    }
    // The chart's words, lines and camera moves start tweens all through the play.
    engine::TweenScript::Reserve(PlayTweensAtOnce);
    SetScoreText(0.0f);
    score = 0.0f;
    // Clamped because it indexes the five colours of LvColor. The translation key uses the
    // unclamped value, so a Difficulty of 7 asks for "Diff7" and takes the fifth colour.
    const int difficulty = std::clamp<int>(MGSysteam::Difficulty, 1, 5);
    if (LvText) {
        LvText->SetText(LocalizationManager::GetTranslation(LocalizationTable::MainGame,
                                                            "Diff" + std::to_string(MGSysteam::Difficulty)));
        LvText->SetColor(LvColor[static_cast<size_t>(difficulty - 1)]);
    }
    if (SongText)
        SongText->SetText(MGSysteam::SongName);
    engine::Log::Message("GameNote:" + std::to_string(GameNoteDatas.size()));
    engine::Log::Message("FallGameNote:" + std::to_string(FallGameNoteDatas.size()));
    engine::Log::Message("TempGameNote:" + std::to_string(GameNoteDatas.size() + FallGameNoteDatas.size()));
    if (tool_BRIMOptimizationText) {
        // A vector of pointers does not convert to a vector of pointers to const, so the pointers
        // are copied into a new one; the rows themselves are not.
        auto constRows = [](const Rows& rows) {
            return std::vector<const GameNoteData*>(rows.begin(), rows.end());
        };
        tool_BRIMOptimizationText->Optimization(constRows(GameNoteDatas), constRows(BigWordDatas),
                                                constRows(BgNoteDatas));
    }
    // Links and the time bar's length are derived from the finished lists, so both steps come
    // after the split.
    isLinkSet();
    TimeBarStartSet();
    MGControlSystem::Instance().SpeedTrackPosReset();
    // Show notes travel in the background list, so that is the list to preload from.
    if (ShowObj)
        ShowObj->PreloadChart(BgNoteDatas);
}

// Marks rows that belong to one chord by comparing neighbours in time across the word and falling
// lists together. Times 5.000, 5.008 and 5.016 mark all three rows, since each gap is within
// LinkTime although the outer two are 0.016 apart. Types 0, 11 and 12 neither get a mark nor stand
// between two others. Marks are only ever set here, not cleared.
void BRIMMainGame::isLinkSet() {
    Rows rows;
    rows.reserve(GameNoteDatas.size() + FallGameNoteDatas.size());
    for (const Rows* list : {&GameNoteDatas, &FallGameNoteDatas}) {
        for (GameNoteData* row : *list) {
            if (row->Type != 0 && row->Type != 11 && row->Type != 12)
                rows.push_back(row);
        }
    }
    // The falling rows were appended behind the word rows, so the neighbour test needs a sort by
    // time first. Being stable, it keeps a word row ahead of a falling row with the same time.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const GameNoteData* a, const GameNoteData* b) { return a->time < b->time; });
    for (size_t i = 1; i < rows.size(); ++i) {
        if (rows[i]->time - rows[i - 1]->time <= LinkTime + LinkSlack) {
            rows[i]->isLinke = true;
            rows[i - 1]->isLinke = true;
        }
    }
}

// Takes the play's length from the last row and adds NoteValue when that row is a hold. A last
// word at 80 and a falling hold at 85 with NoteValue 3 give 88. With both lists empty MaxTime
// keeps the value it had.
void BRIMMainGame::TimeBarStartSet() {
    if (!GameNoteDatas.empty())
        MaxTime = GameNoteDatas.back()->time;
    if (!FallGameNoteDatas.empty() && FallGameNoteDatas.back()->time > MaxTime) {
        const GameNoteData& last = *FallGameNoteDatas.back();
        MaxTime = last.time + (last.Type == static_cast<int>(NoteType::HoldNote) ? last.NoteValue : 0.0f);
    } else if (!GameNoteDatas.empty() && GameNoteDatas.back()->Type == static_cast<int>(NoteType::HoldNote)) {
        MaxTime += GameNoteDatas.back()->NoteValue;
    }
}

void BRIMMainGame::TimeUIInit() {
    const float width = static_cast<float>(engine::Platform::ScreenWidth());
    const float height = static_cast<float>(engine::Platform::ScreenHeight());
    // A zero height gives ratio 0 instead of a division by zero and leads to the canvas-width
    // branch.
    const float ratio = height > 0.0f ? width / height : 0.0f;
    // The limit lies just above 16:9, which is about 1.778. A 1920 x 1080 screen therefore
    // measures the canvas, while 2340 x 1080 (about 2.167) gets a centred bar with a fixed width
    // of 1920.
    if (ratio > 1.79f) {
        BarL = 1920.0f;
        if (TimeBar) {
            engine::RectTransform& rect = *TimeBar->GetGameObject().GetRectTransform();
            rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect.SetSizeDelta({1920.0f, 8.0f});
        }
    } else if (UIBgCanvas) {
        if (engine::RectTransform* rect = UIBgCanvas->GetGameObject().GetRectTransform())
            BarL = rect->GetRect().width;
    }
    if (TimePoint) {
        if (engine::RectTransform* rect = TimePoint->GetRectTransform())
            rect->SetAnchoredPosition({-BarL / 2.0f, rect->AnchoredPosition().y});
    }
    if (TimeBar)
        TimeBar->SetFillAmount(0.0f);
}

void BRIMMainGame::TimeBarSet() {
    // Charts of 10 seconds or less leave the bar and its point where TimeUIInit put them.
    if (!UseTimeBar || !(MaxTime > 10.0f))
        return;
    const float ratio = std::clamp(static_cast<float>(PhaseTimer()) / MaxTime, 0.0f, 1.0f);
    if (TimeBar)
        TimeBar->SetFillAmount(ratio);
    if (TimePoint) {
        // The point is placed from the bar's middle: with BarL 1920, a ratio of 0 gives -960, 0.25
        // gives -480 and 1 gives 960. Its height is kept.
        if (engine::RectTransform* rect = TimePoint->GetRectTransform())
            rect->SetAnchoredPosition({(ratio - 0.5f) * BarL, rect->AnchoredPosition().y});
    }
}

bool BRIMMainGame::AllRowsReleased() const {
    // A cursor equal to the list's size means that its last row is out, so an empty list counts as
    // released from the start.
    return GameNoteId >= static_cast<int>(GameNoteDatas.size()) &&
           FallGameNoteId >= static_cast<int>(FallGameNoteDatas.size());
}

// ---- start and lead-in ----

void BRIMMainGame::StartGame() {
    // A host may start the play before the first frame has run Start, and the pools must exist by
    // then.
    EnsureInitialized();
    MGSysteam::NowGameStatus = MGSysteam::GameStatus::Wait;
    if (MainScene)
        MainScene->SetActive(true);
    SetShown(UITopCanvas, true);
    SetShown(UIBgCanvas, true);
    SetShown(GameBgCanvas, true);
    if (BorderR)
        BorderR->PlayForward();
    if (BorderL)
        BorderL->PlayForward();
    engine::Log::Message("StartGame");
    // A debug play speed of an earlier play does not carry over (the clock's speed resets at the lead-in).
    if (BGMPlayer != nullptr)
        BGMPlayer->SetPitch(1.0f);
    // Taking a new number cuts off a ready count or lead-in of an earlier start. The callback
    // keeps its own copy and compares it when the count ends.
    const unsigned play = ++playGeneration_;
    musicStarted_ = false;
    auto begin = [this, play] {
        if (play == playGeneration_)
            StartLeadIn(play);
    };
    if (UI_ReadyObj)
        UI_ReadyObj->Show(begin);
    else
        begin();
}

void BRIMMainGame::StartLeadIn(unsigned play) {
    engine::Routines::Start({Lifetime(), &leadInRunning_}, [this, play] { return LeadIn(play); });
}

engine::Task<> BRIMMainGame::LeadIn(unsigned play) {
    engine::Log::Message("PreStart");
    MGControlSystem& clock = MGControlSystem::Instance();
    // BeginLeadIn leaves the clock before 0, so -GameTimer is the time left until the song's
    // start: a clock of -2 asks for music 2 seconds from now.
    int wait = clock.BeginLeadIn(NoteDelayTime, FallNoteDelayTime);
    // The music is started now, timed so that its first sample is heard when the clock reaches 0
    // (a lead shorter than the output's delay grows to it); without a known output position it
    // starts after the wait.
    musicScheduled_ = BGMPlayer != nullptr && clock.StartMusicAhead(*BGMPlayer, -clock.GameTimer).has_value();
    // StartMusicAhead may have put the clock further back, so the wait is worked out again from
    // where the clock now stands.
    if (musicScheduled_)
        wait = MGControlSystem::LeadInMilliseconds(static_cast<float>(-clock.GameTimer));
    // Comes after the clock has been settled, so the guides start from the final lead-in time.
    if (MGSetting::UseTipBall() && TipGuides.HasGuides())
        TipGuides.StartCheck(PhaseTimer());
    leadInRunning_ = true;
    // The lead-in counts play time only: frames while the play is paused do not shorten it, and a
    // retry, an end or a new start meanwhile ends it without starting the music.
    double waited = 0.0;
    // The wait is in milliseconds while waited counts seconds. A wait of 2000 takes about 120
    // unpaused frames at 60 per second; a wait of 0 or less goes straight on to the music.
    while (waited * 1000.0 < static_cast<double>(wait)) {
        co_await engine::NextFrame();
        // leadInRunning_ is left alone on this way out, because a newer lead-in may already have
        // set it for itself.
        if (play != playGeneration_) {
            co_return;
        }
        if (!MGSysteam::Pause)
            waited += engine::Time::DeltaTime();
    }
    leadInRunning_ = false;
    if (play != playGeneration_)
        co_return;
    PlayMusic();
    MGSysteam::NowGameStatus = MGSysteam::GameStatus::Run;
}

void BRIMMainGame::PlayMusic() {
    // Marks the end of the lead-in even if there is no player or the source was already started
    // ahead. ResumeGame and ResumeMusic choose their way of resuming by this flag.
    musicStarted_ = true;
    if (BGMPlayer != nullptr && !musicScheduled_)
        BGMPlayer->Play();
}

// ---- each frame ----

void BRIMMainGame::Update() {
    MGControlSystem& clock = MGControlSystem::Instance();
    if (MGSysteam::Pause) {
        // While paused nothing below runs: no row is released, no note is updated and the score
        // display rests.
        clock.Hold();
        // Touches wait while paused; the touch area still drops its stale pending hits.
        if (CheckArea)
            CheckArea->HandleInput();
        return;
    }
    const std::optional<double> music =
        BGMPlayer != nullptr ? MGControlSystem::MusicPosition(*BGMPlayer) : std::nullopt;
    // The clock is stepped before anything else, since Playtime, the touches, the notes and the
    // release checks all read it. Without a music position it is given an empty optional.
    clock.NoteDeltaTimeUpdate(clock.GameTimer, music);
    Playtime = static_cast<float>(clock.GameTimer) + NoteDelayTime;
    PlaytimeFall = static_cast<float>(clock.GameTimer) + FallNoteDelayTime;
    // The frame's touches, each at its own time, before the late misses of the notes' update.
    if (CheckArea)
        CheckArea->HandleInput();
    // Notes are updated before new rows are released, so a note added further down is not part of
    // this frame's update.
    if (clock.MGUpdate)
        Field.NoteUpdate();
    Check_MainNote(Playtime, clock.GameTimer);
    Check_FallGameNoteDatas();
    Check_EtcNoteList();
    if (MGSetting::UseTipBall() && TipGuides.HasGuides())
        TipGuides.TipPointMove(clock.GameTimer + bgDelay_);
    TimeBarSet();
    if (isShowScore) {
        // The count-up steps with the play, so it rests while the play is paused.
        scoreWait_ -= engine::Time::DeltaTime();
        // Catches up after a long frame: if 0.1 seconds pass with 0.029 left to wait, the
        // remainder of -0.071 takes three steps to become positive. The loop also ends as soon as
        // ScoreStep reaches the target.
        while (isShowScore && scoreWait_ <= 0.0f) {
            ScoreStep();
            scoreWait_ += ScoreStepSeconds;
        }
    }
}

// Uses two clocks: vTime runs ahead by the note delay, for rows that must appear early, and
// HitTimer is the play clock itself, for big words and the show updates.
void BRIMMainGame::Check_MainNote(float vTime, double HitTimer) {
    Check_GameNoteDatas(vTime);
    // At most one background row is released per call, so two rows with the same time come out on
    // successive frames. The cursor moves on even when no object is there to show the row.
    if (BgNoteId < static_cast<int>(BgNoteDatas.size()) &&
        vTime >= BgNoteDatas[static_cast<size_t>(BgNoteId)]->time) {
        GameNoteData& row = *BgNoteDatas[static_cast<size_t>(BgNoteId)];
        if (row.Type == static_cast<int>(NoteType::ShowNote1) ||
            row.Type == static_cast<int>(NoteType::ShowNote2)) {
            if (ShowObj)
                ShowObj->ShowSet(row);
        } else {
            AddBgNote(row);
        }
        ++BgNoteId;
    }
    if (BigWordId < static_cast<int>(BigWordDatas.size()) &&
        HitTimer >= static_cast<double>(BigWordDatas[static_cast<size_t>(BigWordId)]->time)) {
        if (BigWordObj)
            BigWordObj->ShowSet(*BigWordDatas[static_cast<size_t>(BigWordId)]);
        ++BigWordId;
    }
    if (BigWordObj)
        BigWordObj->BigWordUpdate(static_cast<float>(HitTimer));
    if (ShowObj)
        ShowObj->NoteUpdate(static_cast<float>(HitTimer));
}

// Releases at most one chord per call. With rows at 4.000, 4.005 and 4.050 and vTime at 4.1, the
// first two go out now and the third in the next frame, because its gap of 0.045 is over LinkTime.
void BRIMMainGame::Check_GameNoteDatas(float vTime) {
    const int count = static_cast<int>(GameNoteDatas.size());
    bool first = true;
    float previous = 0.0f;
    // Cleared on each call, so a link line joins only notes released in the same frame.
    chordNote_ = nullptr;
    chordRow_ = nullptr;
    while (GameNoteId < count) {
        GameNoteData& row = *GameNoteDatas[static_cast<size_t>(GameNoteId)];
        if (!(vTime >= row.time))
            break;
        if (!first && row.time - previous > LinkTime + LinkSlack)
            break;
        Note_Word2* note = AddNote(row);
        // Two linked notes of one chord are joined by a link line (drag notes are not linked).
        if (note != nullptr && row.isLinke && chordNote_ != nullptr && chordRow_ != nullptr &&
            chordRow_->isLinke && row.Type != 0)
            CreationDoubleLine(chordRow_->Pos + OriginPosition, row.Pos + OriginPosition, *note, *chordNote_);
        // A drag note does not replace the remembered note, so the notes before and after it in a
        // chord can still be joined. In a chord of three linked notes, each is joined to the one
        // before it.
        if (note != nullptr && row.Type != 0) {
            chordNote_ = note;
            chordRow_ = &row;
        }
        previous = row.time;
        first = false;
        // The cursor also moves past a row for which AddNote returned no note; that row is not
        // tried again.
        ++GameNoteId;
    }
}

void BRIMMainGame::Check_FallGameNoteDatas() {
    MGControlSystem& clock = MGControlSystem::Instance();
    // Unlike the word rows, all falling rows that are due go out in the same frame, whatever the
    // gaps between them.
    while (FallGameNoteId < static_cast<int>(FallGameNoteDatas.size()) &&
           clock.CheckCreationFallNote(FallGameNoteDatas[static_cast<size_t>(FallGameNoteId)]->time)) {
        AddFallNote(*FallGameNoteDatas[static_cast<size_t>(FallGameNoteId)]);
        ++FallGameNoteId;
    }
}

void BRIMMainGame::Check_EtcNoteList() {
    const double clock = PhaseTimer();
    if (CheckLineId < static_cast<int>(CheckLineDatas.size())) {
        const GameNoteData& row = *CheckLineDatas[static_cast<size_t>(CheckLineId)];
        // Type 2 is released early, as soon as either advanced clock reaches the row. For a row at
        // 20 with delays of 1 and 2, that is at clock 18; other types wait until 20.
        const bool due = row.Type == 2 ? (PlaytimeFall >= row.time || Playtime >= row.time)
                                       : clock >= static_cast<double>(row.time);
        if (due) {
            CheckLineShowSet(row);
            ++CheckLineId;
        }
    }
    if (CameraId < static_cast<int>(CameraDatas.size())) {
        const GameNoteData& row = *CameraDatas[static_cast<size_t>(CameraId)];
        if (clock >= static_cast<double>(row.time)) {
            // The row before is handed over too, null for the first one, so the move can be worked
            // out from where the camera was last sent.
            CameraShowSet(row, CameraId > 0 ? CameraDatas[static_cast<size_t>(CameraId - 1)] : nullptr);
            ++CameraId;
        }
    }
}

// ---- pause and resume ----

void BRIMMainGame::OnPauseBtn() {
    // The button pauses nothing by itself; the host's callback decides and can call PauseGame.
    if (PauseBtnEvent)
        PauseBtnEvent();
}

void BRIMMainGame::PauseGame() {
    MGSysteam::Pause = true;
    if (BGMPlayer != nullptr && BGMPlayer->IsPlaying())
        BGMPlayer->Pause();
    MGSysteam::OnPauseEvent();
    NoteAnimationPause();
    NoteFXSystem::Instance().ResetPos();
}

void BRIMMainGame::ResumeGame(std::function<void()> callback) {
    // The clock takes the music's position at once; during the lead-in the music has not started
    // and the clock stays where the lead-in left it.
    if (musicStarted_ && BGMPlayer != nullptr && BGMPlayer->IsPaused())
        SetPhaseTimer(BGMPlayer->TimeSeconds());
    // A retry, an end or a new start during the ready count changes the generation. The resume is
    // then dropped, and the caller's callback is not run.
    const unsigned play = playGeneration_;
    auto resume = [this, play, callback = std::move(callback)] {
        if (play != playGeneration_)
            return;
        MGSysteam::OnResumeEvent();
        ResumeMusic();
        // The pause lasts through the whole ready count, so Update keeps holding the clock until
        // the music has been dealt with.
        MGSysteam::Pause = false;
        NoteAnimationPlay();
        if (callback)
            callback();
    };
    if (UI_ReadyObj)
        UI_ReadyObj->Show(std::move(resume));
    else
        resume();
}

void BRIMMainGame::ResumeMusic() {
    if (BGMPlayer == nullptr || !BGMPlayer->IsPaused())
        return;
    MGControlSystem& clock = MGControlSystem::Instance();
    if (musicStarted_) {
        // Heard from where it paused once the clock, put back by the output's delay, reaches it.
        if (!clock.StartMusicAhead(*BGMPlayer, 0.0))
            BGMPlayer->UnPause();
    } else if (musicScheduled_) {
        // Paused in the lead-in: its start is timed again for the clock's 0.
        musicScheduled_ = clock.StartMusicAhead(*BGMPlayer, -clock.GameTimer).has_value();
    }
}

// Everything stopped here needs its counterpart in NoteAnimationPlay, or it stays frozen after a
// resume.
void BRIMMainGame::NoteAnimationPause() {
    for (BasisNote* note : Field.ActiveNoteList)
        note->NotePause();
    for (BasisNote* note : Field.ActiveFallNoteList)
        note->NotePause();
    if (MainScene)
        StageTweens::Pause(*MainScene);
    if (MainCamera) {
        engine::Tweens::Pause(&MainCamera->GetGameObject());
        if (engine::GameObject* holder = CameraHolder())
            engine::Tweens::Pause(holder);
    }
    CameraTweener1.Pause();
    CameraTweener2.Pause();
    PauseLinks(true);
}

void BRIMMainGame::NoteAnimationPlay() {
    for (BasisNote* note : Field.ActiveNoteList)
        note->NoteResume();
    for (BasisNote* note : Field.ActiveFallNoteList)
        note->NoteResume();
    if (MainScene)
        StageTweens::Play(*MainScene);
    if (MainCamera) {
        engine::Tweens::Play(&MainCamera->GetGameObject());
        if (engine::GameObject* holder = CameraHolder())
            engine::Tweens::Play(holder);
    }
    CameraTweener1.Play();
    CameraTweener2.Play();
    PauseLinks(false);
}

void BRIMMainGame::PauseLinks(bool pause) {
    // Goes through the whole pool, idle lines included.
    for (DoubleLine* line : DoubleLinePool) {
        if (pause)
            line->Pause();
        else
            line->Resume();
    }
}

// ---- retry ----

engine::Task<> BRIMMainGame::RetryGame() {
    MGSysteam::NowGameStatus = MGSysteam::GameStatus::Wait;
    // A ready count or a lead-in still running belongs to the play being wound down.
    ++playGeneration_;
    leadInRunning_ = false;
    musicStarted_ = false;
    musicScheduled_ = false;
    if (BGMPlayer != nullptr) {
        BGMPlayer->Stop();
        BGMPlayer->SetTime(0.0);
    }
    // Makes Update return early during the wind-down, so no rows are released while the field is
    // being emptied.
    MGSysteam::Pause = true;
    if (CheckArea)
        CheckArea->Judgement().CancelPendingHits();
    if (BigWordObj)
        BigWordObj->Out();
    if (ShowObj)
        ShowObj->Out();
    TipClose();
    if (Pool)
        engine::TransformTween::Scale(*Pool, 0.0f, PoolShrinkTime);
    CheckLineShow(false);
    // Longer than the pool's shrink of 0.5 seconds, so the field has finished shrinking when the
    // retry event goes out.
    co_await engine::Delay(RetryFirstWaitMilliseconds);
    MGSysteam::OnRetryEvent();
    co_await engine::Delay(RetrySecondWaitMilliseconds);
    if (Pool) {
        // The shrink tween is ended before the scale is restored, and both happen before
        // StartGame, since the next play needs the pool at full size.
        engine::Tweens::Kill(Pool.Get());
        Pool->GetTransform().SetLocalScale(engine::Vector3::One());
    }
    StartGame();
}

void BRIMMainGame::RetryEvent() {
    MGSysteam::Retry();
    if (UI_Combo)
        UI_Combo->AllPerfectReset();
    ComboClose();
    SetScoreText(0.0f);
    score = 0.0f;
    isShowScore = false;
    // Only the cursors go back: the lists, link marks and MaxTime from PatternLoad serve the next
    // play unchanged.
    GameNoteId = FallGameNoteId = CheckLineId = CameraId = BigWordId = BgNoteId = 0;
    if (CheckArea)
        CheckArea->Judgement().CancelPendingHits();
    NoteReset();
    // The clock is set before TimeBarSet, which reads it to draw the empty bar.
    SetPhaseTimer(0.0);
    TimeBarSet();
    CameraInitShowSet(nullptr);
    StopCameraMoves();
    CheckLineInitShowSet(nullptr);
}

// ---- clearing the field ----

void BRIMMainGame::NoteReset() {
    // The retry's way of clearing: big words and show notes are closed with Close and active link
    // lines with FastClose, while NoteClose lets the first two leave through Out.
    Field.ClearActiveNote();
    for (DoubleLine* line : DoubleLinePool)
        if (line->GetGameObject().ActiveSelf())
            line->FastClose();
    if (MGSetting::UseTipBall())
        TipPoolReset();
    if (BigWordObj)
        BigWordObj->Close();
    if (ShowObj)
        ShowObj->Close();
    for (Note_WordBg* word : BgNotePool)
        if (word->GetGameObject().ActiveSelf())
            word->Close();
}

void BRIMMainGame::NoteClose() {
    Field.ClearActiveNote();
    TipClose();
    if (BigWordObj)
        BigWordObj->Out();
    if (ShowObj)
        ShowObj->Out();
    for (Note_WordBg* word : BgNotePool)
        if (word->GetGameObject().ActiveSelf())
            word->Close();
}

// ---- end of play ----

void BRIMMainGame::GameEnd(bool ClearNote) {
    // A lead-in still running never starts the music after this.
    ++playGeneration_;
    leadInRunning_ = false;
    if (CheckArea)
        CheckArea->Judgement().CancelPendingHits();
    // When ClearNote is false, the notes still on the field are left to their own course.
    if (ClearNote)
        NoteClose();
    ComboClose();
    MGSysteam::NowGameStatus = MGSysteam::GameStatus::End;
    NoteFXSystem::Instance().ResetPos();
    // The canvases are faded but stay active; SetShown in StartGame brings back their alpha.
    if (UITopCanvas)
        engine::ui::UiTweens::FadeTo(*UITopCanvas, 0.0f, 0.7f);
    if (BorderR)
        BorderR->PlayBackward();
    if (BorderL)
        BorderL->PlayBackward();
    if (UIBgCanvas)
        engine::ui::UiTweens::FadeTo(*UIBgCanvas, 0.0f, 0.7f);
    if (GameBgCanvas)
        engine::ui::UiTweens::FadeTo(*GameBgCanvas, 0.0f, 0.8f);
    CheckLineShow(false);
}

// ---- combo and score ----

void BRIMMainGame::ComboClose() {
    if (MainScene && MainScene->ActiveSelf() && UI_Combo)
        UI_Combo->ComboColse();
}

void BRIMMainGame::ComboSet(int HitGrade) {
    if (!MainScene || !MainScene->ActiveSelf())
        return;
    if (UI_Combo)
        UI_Combo->ComboSet(HitGrade);
    const float target = MGSysteam::Score();
    // A fifth of the gap is added per step: from 1000 to 1500 that is 100 a step. A hit during the
    // count-up works out a new step from the score shown at that moment. The upper bound is kept
    // at 0 or more because std::clamp needs its bounds in order.
    Addscore = std::clamp(target - score, 0.0f, std::max(target, 0.0f)) / 5.0f;
    if (!isShowScore) {
        isShowScore = true;
        // The first step is taken at once, and Update takes the later ones every ScoreStepSeconds.
        ScoreStep();
        scoreWait_ = ScoreStepSeconds;
    }
}

void BRIMMainGame::ScoreStep() {
    const float target = MGSysteam::Score();
    // Clamping to the target stops the last step from overshooting, and also pulls the display
    // down if the target has dropped below it.
    score = std::clamp(score + Addscore, 0.0f, std::max(target, 0.0f));
    SetScoreText(score);
    if (!(score < target))
        isShowScore = false;
}

void BRIMMainGame::SetScoreText(float value) {
    // The fraction is cut off, not rounded: 1234.9 is shown as 1234.
    if (ScoreText)
        ScoreText->SetText(std::to_string(static_cast<long long>(value)));
}

std::optional<engine::Vector2> BRIMMainGame::HitPointOnScreen(const BasisNote& note,
                                                              std::optional<float> towards,
                                                              float distance) const {
    const engine::Camera* camera = MainCamera.Get();
    if (camera == nullptr)
        return std::nullopt;
    engine::Vector3 point = note.WorldPosition();
    // A falling note is still on its way, so its end position is used instead of where it is now.
    if (const auto* falling = dynamic_cast<const FallNote*>(&note))
        point = falling->EndPos;
    if (towards) {
        constexpr float DegreesToRadians = 0.017453292519943295f;
        // Sine goes to x and cosine to z, so 0 degrees moves the point along +z and 90 degrees
        // along +x; a distance of 2 at 90 degrees adds 2 to x.
        point = point + engine::Vector3{std::sin(*towards * DegreesToRadians), 0.0f,
                                        std::cos(*towards * DegreesToRadians)} *
                            distance;
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint(point);
    return engine::Vector2{screen.x, screen.y};
}

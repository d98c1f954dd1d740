#pragma once

#include <functional>
#include <optional>

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/RoutineHandle.h"
#include "engine/tasks/Task.h"
#include "rhythm/MGSESystem.h"
#include "rhythm/MusicConditionData.h"

class BRIMMainGame;
class GroupConditionRateGame;

// The play screen of the game scene: it loads the selected chart and its music, fades the scene in
// and starts the stage; it turns pause taps, the back key and the pause panel's buttons into pause,
// resume, retry and quit, watches the challenge condition in challenge plays, and runs the closing
// presentation of the end of play before it leaves the scene.
class MainUI_BrimGame : public engine::Behaviour {
public:
    // How a play ended, for whoever follows the play (the development run, the result hand-over).
    struct PlayReport {
        int results = 0;
        int perfectPlus = 0;
        int perfect = 0;
        int great = 0;
        int good = 0;
        int miss = 0;
        int maxCombo = 0;
        int score = 0;
        int rank = 0;
        int noteTotal = 0;
        // Some hit was judged by automatic play: the play is not recorded, rated or uploaded.
        bool automatic = false;
        // The chart could not be played (missing, unreadable, no judgeable note).
        bool chartUnavailable = false;
    };

    static constexpr double ReadyPauseMilliseconds = 1000.0;
    static constexpr double PauseMilliseconds = 700.0;
    static constexpr const char* ChartUnavailableKey = "ChartUnavailable";
    static constexpr const char* NoResultScreenLog =
        "The result screen is is not registered; the play returns to the lobby";
    static constexpr const char* NotRecordedLog = "The play used automatic play and is not recorded";
    static constexpr const char* AutoPlayMarkKey = "AutoPlayNotRecorded";

    engine::ObjRef<engine::GameObject> DebugCanvas;
    engine::ObjRef<BRIMMainGame> MainGame;
    bool UseReadyPause = true;
    bool ReadyPause = false;
    bool isShowChallengeInfo = true;
    engine::ObjRef<GroupConditionRateGame> groupConditionRate;
    // Says "Automatic play: not recorded" while automatic play is on.
    engine::ObjRef<engine::GameObject> AutoPlayMark;

    // Raised when a play has ended (or could not start), just before the screen leaves the scene.
    static engine::Event<const PlayReport&>& PlayEnded();
    // Whether the Result scene has its screen; until then a finished play goes to the lobby.
    static inline bool ResultScreenReady = false;

    // ---- operations ----
    void OnPauseBtn();
    void OnBackBtn();
    void OnResume();
    void OnRetry();
    void OnQuit();
    void CancelReadyPause();
    void GameEndEvent(int results);
    void ChallengeProgressUpdate(int HitGrade);
    void ChallengeFailed();
    void PauseOptionShow();
    void groupConditionRateInit();
    void GroupConditionRateShowSet(bool show);

    // The report of the play now (counts, score, rank and the given result code).
    static PlayReport ReportOf(int results);
    // The play may be paused now: it runs (or its lead-in does), the music plays or has yet to start.
    bool CanPause() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    engine::Task<> LoadSongData();
    engine::Task<> SceneIn();
    engine::Task<> Pause();
    engine::Task<> Resume();
    engine::Task<> QuitGame();
    engine::Task<> ToResult(int results);
    void StartRoutine(engine::Task<> (MainUI_BrimGame::*routine)());
    void StartToResult(int results);
    void ChartUnavailable();
    void Finish(int results);
    void DebugKeys();
    void ForcedEnd(int results);
    void CheckMusicEnd();
    void ShowAutoPlayMark();

    MGSESystem::HitEventConnections hitSounds_;
    engine::ScopedConnection gameEnd_;
    engine::ScopedConnection comboSet_;
    engine::RoutineHandle readyPauseTimer_;
    bool finishing_ = false;
};

#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "songs/SongResults.h"
#include "ui/screens/MainUIBase.h"

class GroupAccountTop;
class MusicScore;
class PopupUIBase;
class IMissionProgressPopup;

// The result of a play: a timed presentation (titles and album, the hit counts and the score counting
// up, the new-record and play marks, the rank, the rating change, the all-Perfect+ score, the music
// coins) while the play is recorded, rewarded and handed to a character's work. When both are done
// the exits appear: next (back to where the song was chosen), retry, the island, and after a failed
// hand-over the lobby.
class MainUI_Total : public MainUIBase {
public:
    static constexpr const char* TemplateName = "MainUI_Total";
    static constexpr const char* MissionProgressPopup = "PopupUI_MissionProgress";
    static constexpr const char* MusicChallengePopup = "PopupUI_MusicChallenge";
    static constexpr const char* ResultLog = "MainUI_Total: result of song ";
    static constexpr float Timer = 0.3f;
    static constexpr engine::Color AllPerfectColor{1.0f, 0.84f, 0.30f, 1.0f};
    // "Automatic play: not recorded", in table MainGame.
    static constexpr const char* NotRecordedKey = "AutoPlayNotRecorded";

    enum HitCount { Perfect = 0, Great, Good, Miss, MaxCombo };

    engine::ObjRef<engine::ui::Image> ImageMusicPicture;
    engine::ObjRef<engine::ui::Text> TextSongName;
    engine::ObjRef<engine::ui::Image> ImageDifficulty;
    engine::ObjRef<engine::ui::Text> TextDifficulty;
    engine::ObjRef<engine::ui::Text> TextDifficultyNumber;
    engine::ObjRef<engine::ui::Text> TextPlus;
    engine::ObjRef<engine::ui::Image> ImageRank;
    engine::ObjRef<engine::ui::Text> TextScore;
    engine::ObjRef<engine::ui::Text> TextPerfect;
    engine::ObjRef<engine::ui::Text> TextScorePus;
    engine::ObjRef<engine::ui::Text> TextPerfectPus;
    engine::ObjRef<engine::GameObject> ScoreEffect;
    engine::ObjRef<engine::ui::Text> TextHighScore;
    engine::ObjRef<engine::ui::Text> TextHighPerfect;
    std::array<engine::ObjRef<engine::ui::Text>, 5> TextHitTimes;
    engine::ObjRef<engine::ui::Image> ImageAPMark;
    engine::ObjRef<engine::GameObject> ImageNewRecord;
    // Shown in place of the rank and the play mark when automatic play judged the play.
    engine::ObjRef<engine::ui::Text> TextNotRecorded;
    engine::ObjRef<GroupAccountTop> groupAccountTop;
    engine::ObjRef<engine::ui::Button> ButtonWorkInfo;
    engine::ObjRef<engine::ui::Button> ButtonNext;
    engine::ObjRef<engine::ui::Button> ButtonRetry;
    engine::ObjRef<engine::ui::Button> ButtonMap;
    engine::ObjRef<engine::ui::Text> TextUploadMessage;
    engine::ObjRef<engine::GameObject> UploadPanel;

    bool BaseShowDone = false;
    int PushUploadDone = 0;
    int TempHighScore = 0;
    int TempHighPerfect = 0;
    bool HaveCollectMusicCoin = false;
    bool HaveWork = false;
    int WorkPushValue = 0;
    bool isMissionFinish = false;
    bool ChallengeClear = false;
    // Automatic play judged the play: nothing of it is recorded, rated, paid or handed to a work.
    bool AutomaticPlay = false;
    // What the music-coin grant added this showing (0 when nothing was granted).
    int GrantedMusicCoin = 0;

    static void RegisterTemplate();
    // The Perfect+ count beside a score (ScoreLabels::PerfectPlus).
    static std::string PerfectText(int count);

    engine::Task<void> Init(UIStation& station) override;
    void InitSet() override;
    void show_Action() override;
    void EscapeDo() override;

    // Records the play into its chart record and the ratings (nothing for an automatic play): before
    // the coins' grant, which tells the server of it.
    void RecordPlay();
    engine::Task<void> CollectMusicCoinSet();
    int CalMusicCoinAdd() const;
    static int DailyMusicCoinMax();
    void CheckChallenge();
    engine::Task<void> ResultSave();
    engine::Task<void> UploadSongLibRecord();
    void TotalShowFinish();
    void RequestReview();

    void CheckMissionProgressStart();
    void CheckMissionProgressEnd();
    void ToFinish();
    void ShowRewardPushBack(bool success);
    void OnButtonWorkInfo();

    void DoNext();
    void DoRetry();
    void DoMap();
    void ForceBackToLobby(bool isForce);
    void DoHideAction();
    void DoChallengeGame();
    void onMusicPointTipEvent();
    void onCollectionResetEvent();
    void ShowResume();

    // The mission-progress popup, once it has been obtained (null when there is none).
    engine::Task<PopupUIBase*> MissionProgress();
    // The presentation, the hand-over or an exit is running (tests wait on it).
    bool PresentationRunning() const { return presenting_; }

protected:
    void Awake() override;

private:
    engine::Task<void> RunPresentation();
    engine::Task<void> ShowSet();
    engine::Task<void> InitUI();
    engine::Task<void> RunHandOver();
    engine::Task<void> RunProgressShow();
    engine::Task<void> RunExit(int kind);
    void InfoReset();
    void ShowAPPus();
    void CountUp(engine::ui::Text* text, int to, float seconds, bool perfectFormat);
    IMissionProgressPopup* ProgressPopupNow() const;
    IMissionProgressPopup* AsProgress(PopupUIBase* popup) const;

    bool presenting_ = false;
    bool popupsObtained_ = false;
    engine::ObjRef<PopupUIBase> missionProgress_;
    engine::TaskCompletionSource<PopupUIBase*> missionProgressReady_;
    std::shared_ptr<MusicScore> playScore_;
    SongResults::RecordOutcome recorded_;
    // The coins' grant uploaded the records: the record step sends them no more.
    bool recordsSent_ = false;
};

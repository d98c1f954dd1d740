#pragma once

#include <functional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/work/MissionProgressLocalData.h"
#include "rhythm/MGSysteam.h"
#include "screens/character/ChallengeDifficulty.h"
#include "ui/popup/PopupUIBase.h"
#include "widgets/cells/ElementMissionAward2.h"

// The last step before a song is played as a challenge: the challenge of the work's current search
// point (or of its special point) set up and graded by the character's margin over the point's
// requirements, its song, difficulty, condition and rewards; the difficulty may be changed within the
// challenge's mode and, for a free-choice challenge, the song. The start hands over to the song intro.
class PopupUI_MusicChallenge : public PopupUIBase {
public:
    using GameTasksMode = MGSysteam::GameTasksMode;

    engine::ObjRef<engine::ui::Text> TextSongName;
    engine::ObjRef<engine::GameObject> MusicPictureParent;
    engine::ObjRef<engine::ui::Image> ImageMusicPicture;
    engine::ObjRef<engine::ui::Image> ImageDifficulty;
    engine::ObjRef<engine::ui::Text> TextDifficulty;
    engine::ObjRef<engine::ui::Text> TextDifficultyNumber;
    engine::ObjRef<engine::GameObject> ObjectPlus;
    engine::ObjRef<engine::ui::Text> TextCondition;
    std::vector<engine::ObjRef<ElementMissionAward2>> RewardItems;
    engine::ObjRef<engine::ui::Button> ButtonStart;
    engine::ObjRef<engine::ui::Button> ButtonClose;
    engine::ObjRef<engine::ui::Button> ButtonSetDiff;
    engine::ObjRef<engine::ui::Button> ButtonNextSong;
    engine::ObjRef<engine::ui::Button> ButtonPreviousSong;

    int CharID = 0;
    GameTasksMode gameTasksMode = GameTasksMode::GameTasks;
    int AttributeValueAdjust = 0;
    bool isToChallengeGame = false;
    int SelectDiff() const { return selectDiff_; }
    int CondDiff() const { return condDiff_; }
    int DiffChooseMode() const { return diffChooseMode_; }
    bool SetDiffShown() const;

    // Sets the challenge up for the work's current point (GameTasks) or its special point
    // (SPChallenge) and shows the picker; `callback` runs when it closes without starting,
    // `callbackToGame` when it hands over to the song.
    void Show(const MissionProgressLocalData& data, GameTasksMode TasksMode, bool isTotalScene,
              std::function<void()> callback, std::function<void()> callbackToGame);
    using PopupUIBase::Show;
    void onSetDiff();
    void NextSong(bool add);
    void onStart();
    void ClickBack();
    void EscapeDo() override { ClickBack(); }

    // The charts of the song shown, as the difficulty rules see them.
    static ChallengeDifficulty::Charts ChartsOfShownSong();

    static void RegisterTemplate();

protected:
    void Awake() override;
    void HideEnd() override;

private:
    void ChallengeCondAdjust();
    void SetUI();
    void SetDiff();
    void SetRewardItems(const MissionProgressLocalData& data);
    engine::Task<void> ToChallengeGame();

    int selectDiff_ = 1;
    int condDiff_ = 1;
    int diffChooseMode_ = 1;
    std::function<void()> onCloseEvent_;
    std::function<void()> toGameEvent_;
    std::vector<engine::ScopedConnection> clicks_;
};

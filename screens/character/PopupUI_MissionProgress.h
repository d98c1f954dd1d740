#pragma once

#include <functional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "player/work/MissionProgressLocalData.h"
#include "screens/character/GroupChallengeEvent.h"
#include "screens/character/GroupWorkMap.h"
#include "screens/character/ProgressControls.h"
#include "songs/screens/ResultServices.h"
#include "ui/popup/PopupUIBase.h"

// The progress of a character's running work: its mini-map with the head walking the time a song took
// off, the time still needed, and the controls to play for it again, to finish it and to close. Opened
// from the island for a running work and by the song result after a song played for it. The close
// action runs once when the popup has hidden through its own controls; a hide without callbacks (the
// forced return to the lobby) runs nothing.
class PopupUI_MissionProgress : public PopupUIBase, public IMissionProgressPopup {
public:
    engine::ObjRef<GroupWorkMap> WorkMap;
    engine::ObjRef<engine::ui::Text> TextTitle;
    engine::ObjRef<engine::ui::Text> TextWorkInfo;
    engine::ObjRef<engine::ui::Button> ButtonPlay;
    engine::ObjRef<engine::ui::CanvasGroup> PlayGroup;
    engine::ObjRef<engine::ui::Button> ButtonFinish;
    engine::ObjRef<engine::ui::Button> ButtonX;
    engine::ObjRef<engine::GameObject> GroupCompletedInfo;
    engine::ObjRef<engine::ui::CanvasGroup> CompletedFade;
    engine::ObjRef<engine::ui::Text> TextCompleted;
    engine::ObjRef<::GroupChallengeEvent> GroupChallengeEvent;
    engine::ObjRef<engine::ui::Button> buttonTargetContent;
    engine::ObjRef<engine::ui::Button> buttonAcquiredItems;
    engine::ObjRef<engine::ui::Button> buttonGiveUp;
    engine::ObjRef<engine::ui::Button> buttonEquipmentEffect;

    int CharID = 0;
    bool isTotalScene = false;
    const MissionProgressLocalData& Data() const { return data_; }
    const ProgressControls& Controls() const { return controls_; }
    // The walk after a song has ended and the controls take taps again.
    bool Settled() const { return IsShow() && !(WorkMap && WorkMap->Walking()); }

    // From the island: the running work of the character.
    void ShowMainMapMode(int charID, std::function<void()> close, std::function<void()> song,
                         std::function<void()> challenge, std::function<void()> fastPass);
    // From the island right after a mission of song challenges started: the start animation, then
    // the challenge panel of the first point.
    void ShowMainMapMode_GameTasksIn(int charID, std::function<void()> close, std::function<void()> song,
                                     std::function<void()> challenge, std::function<void()> fastPassClear);
    // From the song result.
    void SetTotalData(int seconds, int charId) override;
    void SetTotalData_GameTasks(bool isClear, int charId) override;
    void ShowProgressAction(int value, Handlers handlers) override;
    void ShowResults(Handlers handlers) override;
    using PopupUIBase::Show;

    void ButtonEnabled(int argument);
    void ClickPlay();
    void ClickFinish();
    void ClickX();
    void EscapeDo() override { ClickX(); }
    // The challenge panel's controls: the song picker once this popup has faded out, and the fast pass
    // of a point (or of the special point) whose success is certain.
    void onChallenge();
    void onFastPass();
    // Ends the work as not cleared once the popup has faded out.
    void onGiveUp();
    void onTargetContent();
    void onAcquiredItems();
    void onMapPoint();
    void onMapSPPoint();
    void onEquipmentEffect();

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    void Load(int charID, int pushSeconds, int isClear, bool isTotal);
    void Keep(Handlers handlers);
    void ActionEnd();
    void MissionUISet();
    void ShowCompleted(bool isClear);
    engine::Task<void> GameTasksIn();
    // The end of a time-push walk: the banner, the timer fading out and the unlock sound once the work
    // is completed.
    engine::Task<void> ShowCompletedAction();
    engine::Task<void> ShowCompletedAction_GameTasks();
    engine::Task<void> ShowCompletedAction_SPChallenge();
    engine::Task<void> FastPassSP();
    engine::Task<void> FastPassGameTasks();
    engine::Task<void> FastPassGameTasksFinish();
    void FastPassFailed();
    void FinishSPEventEnd();
    void DataUpdate();

    MissionProgressLocalData data_;
    ProgressControls controls_;
    std::function<void()> onToSongEvent_;
    std::function<void()> onToChallengeEvent_;
    std::function<void()> onFastPassClearEvent_;
    std::function<void()> onFastPassFailEvent_;
    std::vector<engine::ScopedConnection> clicks_;
};

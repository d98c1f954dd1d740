#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/character/ButtonStartWork.h"
#include "screens/character/IMissionMarker.h"
#include "ui/popup/PopupUIBase.h"
#include "widgets/cells/ElementMissionAward2.h"

// The start of a mission played by song challenges: a mission point, a game task or an activity task.
// It shows the hunting area's picture, the favoured attribute, the search points and the main target
// (the last point), the clear rewards and, for an activity task, its title, dates and the character or
// head it is tied to. The start refuses a full storage and a roster without a free character, hands
// over to the assignment popup and starts the mission with one song (a mission point) or one a point;
// the songs are drawn once per start, so a repeat after a time-out sends the same request. Then the
// progress popup opens on the mission with its start animation.
class PopupUI_MissionArea_Challenge : public PopupUIBase {
public:
    static constexpr int TutorialID = 1;
    static constexpr engine::Color ColorActivityTask{1.0f, 0.78f, 0.45f, 1.0f};

    engine::ObjRef<engine::ui::Image> ImageTitlePicture;
    engine::ObjRef<engine::ui::Text> TextTitle;
    engine::ObjRef<engine::ui::Text> TextPointCount;
    engine::ObjRef<engine::ui::Text> TextEventDate;
    engine::ObjRef<engine::ui::Text> TextAdvantageAttribute;
    engine::ObjRef<engine::GameObject> MainTarget;
    engine::ObjRef<engine::ui::Image> ImageMainTarget;
    engine::ObjRef<engine::ui::Text> TextTargetName;
    std::vector<engine::ObjRef<ElementMissionAward2>> RewardItems;
    engine::ObjRef<::ButtonStartWork> ButtonStartWork;
    engine::ObjRef<engine::ui::Button> ButtonInfo;
    engine::ObjRef<engine::ui::Button> buttonClose;
    engine::ObjRef<engine::ui::Image> ImageTitleBg;
    engine::ObjRef<engine::GameObject> AvatarGroup;
    engine::ObjRef<engine::ui::Image> ImageAvatar;
    engine::ObjRef<engine::GameObject> CharacterGroup;
    engine::ObjRef<engine::ui::Image> ImageCharacter;

    eCharacterAttributeType AdvantageAttribute = eCharacterAttributeType::None;
    int MissionType = 1;
    IMissionMarker* Marker() const { return marker_.get(); }
    // The songs of the start under way (drawn by its first request).
    const std::vector<int>& StartSongs() const { return startSongs_; }

    void Show_MissionPoint(std::shared_ptr<IMissionMarker> marker, std::function<void()> callback);
    void Show_GameTask(std::shared_ptr<IMissionMarker> marker, std::function<void()> callback);
    void Show_ActivityTask(std::shared_ptr<IMissionMarker> marker, std::function<void()> callback);
    using PopupUIBase::Show;
    void ClickStart();
    void ClickInfo();
    void onClose();
    void EscapeDo() override { onClose(); }
    // The assignment's hand-back; a repeat (isRepeatApi) keeps the songs of the first request.
    void DoMission(int CharID, int selectPropsID, bool isRepeatApi);
    void MissionAdvantageAttribute(eCharacterAttributeType characterAttributeType);

    // "{0}\n{1} ~ {2}": the label, then the start and end days in the device's local time (M/d/yyyy).
    static std::string EventDateText(const std::string& label, engine::DateTime startUtc,
                                     engine::DateTime endUtc);

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    void Open(std::shared_ptr<IMissionMarker> marker, std::function<void()> callback);
    void UISet_HuntAreaSetting();
    void SetRewardItems();
    engine::Task<void> ActivityTie();
    engine::Task<void> StartMission();
    engine::Task<void> Mission(int CharID, int selectPropsID, bool isRepeatApi);
    void DoMission_End();

    std::shared_ptr<IMissionMarker> marker_;
    std::vector<int> startSongs_;
    unsigned show_ = 0;
    std::vector<engine::ScopedConnection> clicks_;
};

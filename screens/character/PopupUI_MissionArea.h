#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/character/ButtonStartWork.h"
#include "screens/character/IMissionMarker.h"
#include "ui/popup/PopupUIBase.h"
#include "widgets/cells/ElementTime.h"

// The start of a hunt: the hunting area's picture, the attribute that favours it, its search points,
// its duration (15 minutes a point before effects) and stamina cost. The start refuses a full storage
// and a roster without a free character, hands over to the assignment popup and starts the hunt with
// the chosen character; the hunt's song is drawn once per start, so a repeat after a time-out sends the
// same request. Then the marker counts down and the progress popup opens on the hunt.
class PopupUI_MissionArea : public PopupUIBase {
public:
    static constexpr int TutorialID = 0;
    static constexpr int SecondsPerPoint = 900;

    engine::ObjRef<engine::ui::Image> ImageTitlePicture;
    engine::ObjRef<engine::ui::Text> TextTitle;
    engine::ObjRef<engine::ui::Text> TextPointCount;
    engine::ObjRef<engine::ui::Text> TextAdvantageAttribute;
    engine::ObjRef<::ElementTime> elementTime;
    engine::ObjRef<::ButtonStartWork> ButtonStartWork;
    engine::ObjRef<engine::ui::Button> ButtonTargetContent;
    engine::ObjRef<engine::ui::Button> ButtonInfo;
    engine::ObjRef<engine::ui::Button> buttonClose;

    eCharacterAttributeType AdvantageAttribute = eCharacterAttributeType::None;
    IMissionMarker* Marker() const { return marker_.get(); }
    // The song of the start under way (drawn by its first request).
    int StartSong() const { return startSong_; }

    void Show_HuntingArea(std::shared_ptr<IMissionMarker> marker, std::function<void()> callback);
    using PopupUIBase::Show;
    void ClickStart();
    void ClickInfo();
    void onTargetContent();
    void onClose();
    void EscapeDo() override { onClose(); }
    // The assignment's hand-back; a repeat (isRepeatApi) keeps the song of the first request.
    void DoMission_HuntArea(int CharID, int selectPropsID, bool isRepeatApi);
    void MissionAdvantageAttribute(eCharacterAttributeType characterAttributeType);

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    void UISet_HuntAreaSetting();
    engine::Task<void> StartMission();
    engine::Task<void> Hunt(int CharID, int selectPropsID, bool isRepeatApi);
    void DoMission_HuntArea_End();

    std::shared_ptr<IMissionMarker> marker_;
    int startSong_ = -1;
    std::vector<engine::ScopedConnection> clicks_;
};

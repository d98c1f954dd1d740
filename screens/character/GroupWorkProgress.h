#pragma once

#include <functional>

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/work/MissionProgressLocalData.h"
#include "widgets/cells/ElementTime.h"

// A one-row summary of a character's running work: head and name, the work's target with its
// picture, the time still needed and (hidden) the time a song just took off. Taps go to its owner; it
// fades out on request.
class GroupWorkProgress : public engine::Behaviour {
public:
    engine::ObjRef<engine::ui::Image> ImageCharacterHead;
    engine::ObjRef<engine::ui::Text> TextName;
    engine::ObjRef<engine::ui::Text> TextWork;
    engine::ObjRef<::ElementTime> elementTime;
    engine::ObjRef<engine::ui::Text> TextTimerAdd;
    engine::ObjRef<engine::ui::Image> ImageWork;
    engine::ObjRef<engine::GameObject> ClearedObj;
    engine::ObjRef<engine::ui::Button> button;
    engine::ObjRef<engine::ui::CanvasGroup> Root;
    std::function<void()> onClickEvent;
    std::function<void()> onCloseEvent;

    const MissionProgressLocalData& Data() const { return data_; }

    void Show();
    void SetData(const MissionProgressLocalData& data);
    // Fades out over 0.5 s, then hides the time taken off and runs onCloseEvent; stays active.
    void HideAction();

    static GroupWorkProgress& Build(engine::GameObject& parent, const char* name, engine::Vector2 position);

protected:
    void Awake() override;

private:
    MissionProgressLocalData data_;
    engine::ScopedConnection click_;
};

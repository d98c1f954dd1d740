#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "story/events/PopupUI_ChooseEventBase.h"
#include "story/events/eChooseEvent_Situation_State.h"

// The option event with a situation picture: the picture (group EventPicture) and the offered pair at
// once; after the choice the outcome types in under it, then the award. The pair never follows the
// event's preset options.
class PopupUI_ChooseEvent_Situation : public PopupUI_ChooseEventBase {
public:
    engine::ObjRef<engine::GameObject> GroupSituation;
    engine::ObjRef<engine::ui::Image> ImageSituation;

    eChooseEvent_Situation_State State() const;
    void SetState(eChooseEvent_Situation_State value, const ::ChooseEventRequireData* record = nullptr);
    void ClickChoose(const ::ChooseEventRequireData& record);

    static void RegisterTemplate();

protected:
    void SetDefault() override;
    void Enter() override { SetState(eChooseEvent_Situation_State::ShowContent); }
    bool InContent() const override { return State() == eChooseEvent_Situation_State::ShowContent; }
    void EnterIdle() override { SetState(eChooseEvent_Situation_State::Idle); }
};

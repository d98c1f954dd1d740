#pragma once

#include <functional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/countdown/CDSystem.h"
#include "widgets/cells/ElementTime.h"
#include "widgets/frames/ElementItemFrame3.h"

class PopupUI_BuildingWorkPlaceBase;

// The selected product of a crafting workplace: icon, name and effect, and, while that product is
// being made, the remaining time and the skip button that opens the timer skip dialog.
class ElementWorkPlaceMaking : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    engine::ObjRef<::ElementItemFrame3> ElementItemFrame3;
    engine::ObjRef<engine::ui::Text> TextName;
    engine::ObjRef<engine::ui::Text> TextEffect;
    engine::ObjRef<engine::GameObject> ObjectCDGroup;
    engine::ObjRef<::ElementTime> ElementTimeCD;
    engine::ObjRef<engine::ui::Button> ButtonSkip;

    int ProductID = -1;
    int ItemID = 0;
    Action GemSkipCallBack;
    Action TicketSkipCallBack;
    Action AdsSkipCallBack;

    void SetData(int productID, PopupUI_BuildingWorkPlaceBase& popup, Action gem, Action ticket, Action ads);
    void CheckIsMaking();
    void OnCDTimeChange(CDSystem& cdSystem);
    void OnCDFinish(CDSystem&) { CheckIsMaking(); }
    void ClickSkip();

protected:
    void Awake() override;

private:
    PopupUI_BuildingWorkPlaceBase* popup_ = nullptr;
    int shownSecond_ = -2;
    engine::ScopedConnection click_;
};

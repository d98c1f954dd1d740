#pragma once

#include <vector>

#include "data/save/model/CampfireQuestData.h"
#include "data/save/model/ItemValueStateData.h"
#include "data/save/model/eCDState.h"
#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PopupUI_BuildingCampfire;

// One order slot of the campfire board: the order's character and name while it is available (with a mark
// when the preview inventory holds every needed item), the remaining wait and the skip button while it
// waits, or nothing for an empty slot.
class ElementCampfireQuest : public engine::Behaviour {
public:
    engine::ObjRef<engine::GameObject> ObjectActiveGroup;
    engine::ObjRef<engine::ui::Image> ImageCharacterHead;
    engine::ObjRef<engine::ui::Text> TextName;
    engine::ObjRef<engine::GameObject> ObjectSelect;
    engine::ObjRef<engine::GameObject> ObjectExchangeTips;
    engine::ObjRef<engine::GameObject> ObjectInactiveGroup;
    engine::ObjRef<engine::ui::Text> TextTime;
    engine::ObjRef<engine::ui::Button> ButtonSkip;
    engine::ObjRef<engine::ui::Button> ButtonThis;

    int Index = 0;
    std::vector<ItemValueStateData> NeedItems;

    void Init(int index, PopupUI_BuildingCampfire& popup);
    void SetData();
    void SetState(eCDState state);
    void ShowCD(int remainSecond);
    void ShowSelect(bool show);
    void CheckItemEnough();
    // Whether the slot has an order whose wait is over.
    bool IsAvailable() const;
    void ClickThis();
    void ClickSkip();

protected:
    void Awake() override;

private:
    const CampfireQuestData* Slot() const;
    PopupUI_BuildingCampfire* popup_ = nullptr;
    int shownSecond_ = -2;
    std::vector<engine::ScopedConnection> connections_;
};

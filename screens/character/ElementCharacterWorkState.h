#pragma once

#include <optional>
#include <string>

#include "data/save/model/MissionValueStateData.h"
#include "data/save/model/WorkValueStateData.h"
#include "data/save/model/eWorkType.h"
#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/character/ElementExpBar2.h"
#include "screens/character/ElementStaminaBar.h"
#include "screens/character/ElementTime4.h"
#include "ui/popup/PopupUIBase.h"

// One row of the work-state overview: head, level, experience and stamina, the island's clan with what
// the character is doing, and the countdown of its running work. A tap leads to the work (the
// IWorkStateStrategy chain): the progress of a running one, the collection of a finished one.
class ElementCharacterWorkState : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "ElementCharacterWorkState";

    engine::ObjRef<engine::ui::Button> ButtonThis;
    engine::ObjRef<engine::ui::Image> ImageCharacterHead;
    engine::ObjRef<ElementStaminaBar> StaminaBar;
    engine::ObjRef<engine::ui::Text> TextLevel;
    engine::ObjRef<ElementExpBar2> ExpBar;
    engine::ObjRef<engine::ui::Text> TextWorkState;
    engine::ObjRef<ElementTime4> Time4;

    int CharID() const { return charID_; }
    eWorkType WorkTypeNow() const { return workTypeNow_; }
    int TotalSecond() const { return totalSecond_; }
    const WorkValueStateData& Work() const { return work_; }
    const std::optional<MissionValueStateData>& Mission() const { return mission_; }
    // "Clan<MapID + 1>" of table Character; empty when the character has no work.
    std::string ClanName() const;

    void SetaData(int charID, engine::ObjRef<PopupUIBase> popup);
    void SetupWorkState();
    void ClickThis();

    static void RegisterTemplate();

protected:
    void Awake() override;
    void Update() override;

private:
    void SetState(const std::string& text, bool withClan = true);
    void ShowTimer(bool shown);
    void Finish();

    int charID_ = 0;
    eWorkType workTypeNow_ = eWorkType::None;
    int totalSecond_ = 0;
    bool counting_ = false;
    engine::DateTime endTime_;
    WorkValueStateData work_;
    std::optional<MissionValueStateData> mission_;
    engine::ObjRef<PopupUIBase> popup_;
    engine::ScopedConnection click_;
};

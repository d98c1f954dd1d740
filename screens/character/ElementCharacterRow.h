#pragma once

#include <optional>
#include <string>

#include "core/assets/eBundle.h"
#include "data/save/model/MissionValueStateData.h"
#include "data/save/model/WorkValueStateData.h"
#include "data/save/model/eWorkType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/core/Templates.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/character/ElementExpBar2.h"
#include "screens/character/ElementStaminaBar.h"
#include "screens/character/ElementTime4.h"

// One character row (the picker's and the work overview's): head, name, level, experience and stamina, what
// the character is doing and the countdown of its running work; an ended work with a challenge waits
// for it. The kinds differ in the text before a work's state and in how an ended work waiting for its
// challenge shows.
class ElementCharacterRow : public engine::Behaviour {
public:
    engine::ObjRef<engine::ui::Button> ButtonThis;
    engine::ObjRef<engine::ui::Image> ImageCharacterHead;
    engine::ObjRef<ElementStaminaBar> StaminaBar;
    engine::ObjRef<engine::ui::Text> TextLevel;
    engine::ObjRef<engine::ui::Text> TextName;
    engine::ObjRef<ElementExpBar2> ExpBar;
    engine::ObjRef<engine::ui::Text> TextWorkState;
    engine::ObjRef<ElementTime4> Time4;

    int CharID() const { return charID_; }
    eWorkType WorkTypeNow() const { return workTypeNow_; }
    int TotalSecond() const { return totalSecond_; }
    const WorkValueStateData& Work() const { return work_; }
    const std::optional<MissionValueStateData>& Mission() const { return mission_; }

    // The state text of the character's work record, and whether its work still runs; sets the
    // countdown's end when the work runs.
    void SetupWorkState();

    // A 1000 x 150 row; the state text's width and size are the kind's.
    template <class Row>
    static void RegisterRow(const char* templateName, float stateWidth, int stateFontSize) {
        engine::Templates::RegisterUI(std::string(BundleName(eBundle::ElementUI)), templateName,
                                      [stateWidth, stateFontSize](engine::GameObject& root) {
                                          ElementCharacterRow& row = root.AddComponent<Row>();
                                          row.Build(root, stateWidth, stateFontSize);
                                      });
    }

protected:
    void Update() override;

    // The character's head, name, stamina (now, no cost), level text and experience bar.
    void ShowCharacter(int charID);
    // A row without work: the text alone and no countdown.
    void ShowIdle(const std::string& text);
    void SetState(const std::string& text, bool withPrefix = true);
    void ShowTimer(bool shown);

    // What stands before the state of a work (nothing by default).
    virtual std::string StatePrefix() const { return {}; }
    // An ended work waiting for its challenge: by default its state, and the timer waits.
    virtual void ShowChallengeWait(const MissionValueStateData& mission, const std::string& stateText);

private:
    void Build(engine::GameObject& root, float stateWidth, int stateFontSize);
    void Finish();

    int charID_ = 0;
    eWorkType workTypeNow_ = eWorkType::None;
    int totalSecond_ = 0;
    bool counting_ = false;
    engine::DateTime endTime_;
    WorkValueStateData work_;
    std::optional<MissionValueStateData> mission_;
};

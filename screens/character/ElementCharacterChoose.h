#pragma once

#include <functional>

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

// One row of the character picker: head, level, experience and stamina, and on the island what the
// character is doing now with the countdown of its running work.
class ElementCharacterChoose : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "ElementCharacterChoose";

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

    void SetaData(int charID, std::function<void(ElementCharacterChoose&)> onClick);
    // A character row's stamina (now, no cost), level text and experience bar.
    static void FillValues(int charID, const engine::ObjRef<ElementStaminaBar>& stamina,
                           const engine::ObjRef<engine::ui::Text>& level,
                           const engine::ObjRef<ElementExpBar2>& exp);

    // The state text of a work record (Map mode), and whether its work still runs; ended works with a
    // challenge wait for it. Sets the countdown's end when the work runs.
    void SetupWorkState();

    static void RegisterTemplate();

    // The look the character rows share (the picker's and the work overview's): a 1000 x 150 row.
    struct RowParts {
        engine::ui::Button* button = nullptr;
        engine::ui::Image* head = nullptr;
        engine::ui::Text* level = nullptr;
        ElementExpBar2* exp = nullptr;
        ElementStaminaBar* stamina = nullptr;
        engine::ui::Text* state = nullptr;
        ElementTime4* time = nullptr;
    };
    static RowParts BuildRow(engine::GameObject& root, float stateWidth, int stateFontSize);

protected:
    void Awake() override;
    void Update() override;

private:
    void SetState(const std::string& text);
    void ShowTimer(bool shown);
    void Finish();

    int charID_ = 0;
    eWorkType workTypeNow_ = eWorkType::None;
    int totalSecond_ = 0;
    bool counting_ = false;
    bool hasChallenge_ = false;
    bool spCleared_ = false;
    engine::DateTime endTime_;
    std::function<void(ElementCharacterChoose&)> onClick_;
    engine::ScopedConnection click_;
};

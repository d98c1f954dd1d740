#pragma once

#include <functional>

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/character/ElementStaminaBar.h"

// One row of the assignment roster: the character's head, name and stamina bar, which shows the work's
// cost while the row is the selected one. A tap asks the owner to select the row.
class ElementAssignCharacterNew : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "ElementAssignCharacterNew";
    using SelectAction = std::function<void(int, int)>;

    engine::ObjRef<engine::ui::Button> ButtonThis;
    engine::ObjRef<engine::ui::Image> ImageCharacter;
    engine::ObjRef<engine::ui::Text> TextName;
    engine::ObjRef<ElementStaminaBar> StaminaBar;

    int CharID() const { return charID_; }
    int Index() const { return index_; }
    float CostStamina() const { return costStamina_; }

    void SetData(int charID, int index, float costStamina, SelectAction selectCallBack);
    // Draws the bar with the cost when selectIndex is this row's index, else without.
    void ShowSelect(int selectIndex);

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    int charID_ = 0;
    int index_ = 0;
    float costStamina_ = 0.0f;
    SelectAction selectCallBack_;
    engine::ScopedConnection click_;
};

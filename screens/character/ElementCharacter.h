#pragma once

#include <functional>

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/character/ElementStaminaBar.h"

// One entry of the character sheet's list: head, stamina, selection marker and a hint; a tap selects
// the entry, a tap on the selected one asks for the character's values.
class ElementCharacter : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "ElementCharacter";

    engine::ObjRef<engine::ui::Button> ButtonThis;
    engine::ObjRef<engine::ui::Image> ImageCharacter;
    engine::ObjRef<engine::ui::Text> TextName;
    engine::ObjRef<engine::GameObject> ObjectSelect;
    engine::ObjRef<engine::GameObject> ObjectInfoTips;
    engine::ObjRef<ElementStaminaBar> StaminaBar;

    int CharID = 0;
    int Index = 0;
    bool IsSelectThis = false;
    std::function<void(int, int)> SelectCallBack;
    std::function<void()> ShowInfoCallBack;

    void SetData(int charID, int index, std::function<void(int, int)> select, std::function<void()> showInfo);
    void ShowSelect(int selectCharacter);
    void Tap();

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    engine::ScopedConnection click_;
};

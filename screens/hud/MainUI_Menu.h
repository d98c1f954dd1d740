#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "ui/screens/MainUIBase.h"

// A menu of island buttons: the character sheet (shown as a bare popup, with no close action and none
// of the sheet's set-up), and package, missions and options buttons that only click. No handler looks
// at a status. Nothing in the game opens this screen.
class MainUI_Menu : public MainUIBase {
public:
    static constexpr const char* TemplateName = "MainUI_Menu";
    static constexpr const char* CharacterPopup = "PopupUI_Character";

    engine::ObjRef<engine::ui::Button> ButtonCharacter;
    engine::ObjRef<engine::ui::Button> ButtonPackage;
    engine::ObjRef<engine::ui::Button> ButtonMission;
    engine::ObjRef<engine::ui::Button> ButtonOption;

    void ClickCharacter();
    void ClickPackage();
    void ClickMission();
    void ClickOption();

protected:
    void Awake() override;

private:
    std::vector<engine::ScopedConnection> connections_;
};

#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "ui/screens/MainUIBase.h"

// An island scene bar: the work overview (shown as a bare popup, with no close action), a map button
// that only clicks, and the songs as the feature bar's play button. Each acts only while the bar is
// shown. Nothing in the game opens this screen.
class MainUI_Scene : public MainUIBase {
public:
    static constexpr const char* TemplateName = "MainUI_Scene";
    static constexpr const char* WorkStatePopup = "PopupUI_CharacterWorkState";

    engine::ObjRef<engine::ui::Button> ButtonCharacterWorkState;
    engine::ObjRef<engine::ui::Button> ButtonMap;
    engine::ObjRef<engine::ui::Button> ButtonMusicGame;

    void ClickCharacterWorkState();
    void ClickMap();
    void ClickMusicGame();

protected:
    void Awake() override;

private:
    std::vector<engine::ScopedConnection> connections_;
};

#pragma once

#include <functional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/hud/HudHandOff.h"
#include "ui/screens/MainUIBase.h"

// The island's feature bar: start a song, back to the lobby (the save written first), the character
// sheet, the work overview and the player missions, with a badge of the player-mission rewards waiting
// to be claimed (at most 99). Its treasure button opens nothing and is not shown.
class MainUI_MainGameFeature : public MainUIBase {
public:
    static constexpr const char* TemplateName = "MainUI_MainGameFeature";
    static constexpr int BadgeCap = 99;

    engine::ObjRef<engine::ui::Button> ButtonPlayMusic;
    engine::ObjRef<engine::ui::Button> ButtonBackMainLobby;
    engine::ObjRef<engine::ui::Button> ButtonCharacter;
    engine::ObjRef<engine::ui::Button> ButtonWork;
    engine::ObjRef<engine::ui::Button> ButtonMission;
    engine::ObjRef<engine::ui::Button> ButtonTreasure;
    engine::ObjRef<engine::GameObject> ObjectFinish;
    engine::ObjRef<engine::ui::Text> TextFinishCount;
    HudHandOff::Hooks Hooks;
    // The close action of what the bar opens: the island takes taps again.
    std::function<void()> callbackBack;

    void InitSet() override;
    // The claimable rewards counted again (capped).
    void OnPlayerMissionRewardStateChange();
    int FinishCount() const { return finishCount_; }

    void ClickPlayMusic();
    void ClickBackMainLobby();
    void ClickCharacter();
    void ClickWork();
    void ClickMission();
    void ClickTreasure() {}

protected:
    void Awake() override;

private:
    int finishCount_ = 0;
    std::vector<engine::ScopedConnection> connections_;
};

/*
 * Wires three buttons to click handlers, each of which does nothing unless IsShow() is true. The
 * map handler ends with the click sound, the work handler goes on to open a popup, and the music
 * handler leaves its flow to HudSongSwitch, in a task bound to this object's lifetime.
 */
#include "screens/hud/MainUI_Scene.h"

#include "core/sound/SoundManager.h"
#include "engine/tasks/RunOwned.h"
#include "screens/hud/HudButtons.h"
#include "screens/hud/HudPopupOpener.h"
#include "screens/hud/HudSongSwitch.h"
#include "ui/popup/PopupUIBase.h"

namespace {

void Click() {
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
}

}  // namespace

void MainUI_Scene::Awake() {
    WireButton(*this, connections_, ButtonCharacterWorkState, &MainUI_Scene::ClickCharacterWorkState);
    WireButton(*this, connections_, ButtonMap, &MainUI_Scene::ClickMap);
    WireButton(*this, connections_, ButtonMusicGame, &MainUI_Scene::ClickMusicGame);
}

void MainUI_Scene::ClickCharacterWorkState() {
    if (!IsShow())
        return;
    Click();
    HudPopupOpener::Open(TemplateName, WorkStatePopup, [](PopupUIBase* popup) {
        if (popup != nullptr)
            popup->Show();
    });
}

void MainUI_Scene::ClickMap() {
    if (IsShow())
        Click();
}

void MainUI_Scene::ClickMusicGame() {
    if (!IsShow())
        return;
    engine::RunOwned(Lifetime(), [this] { return HudSongSwitch::Run(*this); }).Forget();
}

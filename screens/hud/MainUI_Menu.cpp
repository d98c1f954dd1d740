/*
 * Wires the four menu buttons to handlers that play the click sound, after which the character
 * button alone goes on to open a popup.
 */
#include "screens/hud/MainUI_Menu.h"

#include "core/sound/SoundManager.h"
#include "screens/hud/HudButtons.h"
#include "screens/hud/HudPopupOpener.h"
#include "ui/popup/PopupUIBase.h"

namespace {

void Click() {
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
}

}  // namespace

void MainUI_Menu::Awake() {
    WireButton(*this, connections_, ButtonCharacter, &MainUI_Menu::ClickCharacter);
    WireButton(*this, connections_, ButtonPackage, &MainUI_Menu::ClickPackage);
    WireButton(*this, connections_, ButtonMission, &MainUI_Menu::ClickMission);
    WireButton(*this, connections_, ButtonOption, &MainUI_Menu::ClickOption);
}

void MainUI_Menu::ClickCharacter() {
    Click();
    HudPopupOpener::Open(TemplateName, CharacterPopup, [](PopupUIBase* popup) {
        // A null popup is skipped, so the tap then ends with just its click sound.
        if (popup != nullptr)
            popup->Show();
    });
}

void MainUI_Menu::ClickPackage() {
    Click();
}

void MainUI_Menu::ClickMission() {
    Click();
}

void MainUI_Menu::ClickOption() {
    Click();
}

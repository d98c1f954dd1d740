#include "screens/hud/character/HudCharacterPopups.h"

#include <utility>

#include "screens/character/CharacterScreensSetup.h"
#include "ui/station/UIStation.h"

void HudCharacterPopups::ShowCharacter(std::function<void()> closeCallback) {
    if (UIStation::ExistingInstance() == nullptr) {
        if (closeCallback)
            closeCallback();
        return;
    }
    CharacterScreensSetup::OpenCharacterSheet(std::move(closeCallback));
}

void HudCharacterPopups::ShowCharacterWorkState(std::function<void()> closeCallback) {
    if (UIStation::ExistingInstance() == nullptr) {
        if (closeCallback)
            closeCallback();
        return;
    }
    CharacterScreensSetup::OpenCharacterWorkState(std::move(closeCallback));
}

/*
 * Forwards both popup requests to CharacterScreensSetup and moves the close callback along, so
 * nothing is kept here between calls.
 */
#include "screens/hud/character/HudCharacterPopups.h"

#include <utility>

#include "screens/character/CharacterScreensSetup.h"

void HudCharacterPopups::ShowCharacter(std::function<void()> closeCallback) {
    CharacterScreensSetup::OpenCharacterSheet(std::move(closeCallback));
}

void HudCharacterPopups::ShowCharacterWorkState(std::function<void()> closeCallback) {
    CharacterScreensSetup::OpenCharacterWorkState(std::move(closeCallback));
}

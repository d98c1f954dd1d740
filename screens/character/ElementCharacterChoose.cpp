/*
 * Fills a picker row on top of the shared character row and reports taps with the row itself, so
 * the owner can read its character and work. Outside map mode the work state is left blank.
 */
#include "screens/character/ElementCharacterChoose.h"

#include <utility>

#include "ui/app/AppStateManager.h"

void ElementCharacterChoose::SetaData(int charID, std::function<void(ElementCharacterChoose&)> onClick) {
    onClick_ = std::move(onClick);
    // Must come before SetupWorkState, which looks up the work of the character ID stored here.
    ShowCharacter(charID);
    if (AppStateManager::Instance().NowPlayMode == AppStateManager::PlayMode::Map)
        SetupWorkState();
    else
        ShowIdle("");
}

void ElementCharacterChoose::Awake() {
    if (ButtonThis)
        click_ = ButtonThis->OnClick().Connect(
            [this] {
                if (onClick_)
                    onClick_(*this);
            },
            Lifetime());
}

void ElementCharacterChoose::RegisterTemplate() {
    RegisterRow<ElementCharacterChoose>(TemplateName, 360.0f, 30);
}

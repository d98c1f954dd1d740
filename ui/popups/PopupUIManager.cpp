/*
 * Starts a tutorial popup from plain code: Tutorial launches the OpenTutorial coroutine and
 * returns at once, and the callback travels by move into the popup.
 */
#include "ui/popups/PopupUIManager.h"

#include <utility>

#include "ui/popups/PopupUI_Tutorial.h"
#include "ui/station/UIStation.h"

void PopupUIManager::Tutorial(int tutorialID, std::function<void()> callback) {
    OpenTutorial(tutorialID, std::move(callback)).Forget();
}

engine::Task<void> PopupUIManager::OpenTutorial(int tutorialID, std::function<void()> callback) {
    PopupUI_Tutorial* popup = co_await UIStation::Instance().CallPopup<PopupUI_Tutorial>();
    popup->Show(tutorialID, std::move(callback));
}

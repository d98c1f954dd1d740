/*
 * Passes the island tutorials on to the UI framework's popup, handing over onClose.
 */
#include "data/profile/services/TutorialPopupService.h"

#include <utility>

#include "ui/popups/PopupUIManager.h"

void TutorialPopupService::Tutorial(int tutorialID, std::function<void()> onClose) {
    PopupUIManager::Tutorial(tutorialID, std::move(onClose));
}

#pragma once

#include <functional>

#include "data/profile/services/ITutorialPopup.h"

// The island tutorials as the UI framework's picture tutorial popup (PopupUIManager::Tutorial).
class TutorialPopupService final : public ITutorialPopup {
public:
    void Tutorial(int tutorialID, std::function<void()> onClose) override;
};

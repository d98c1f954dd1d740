#pragma once

#include <memory>

#include "widgets/popups/IPopupRules.h"

// Where the popups of the common widgets find the rules of the subsystems above them. The slot holds
// DefaultPopupRules until the game registers its own at start-up; null puts the default back, and so
// does an engine reset.
class PopupServices {
public:
    static std::shared_ptr<IPopupRules> Rules();
    static void SetRules(std::shared_ptr<IPopupRules> service);
};

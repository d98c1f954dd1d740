#pragma once

#include <functional>

#include "engine/tasks/Task.h"

// Opens popups for code that is not itself UI.
class PopupUIManager {
public:
    // Fire and forget: the island tutorial `tutorialID`; `callback` runs when it has closed.
    static void Tutorial(int tutorialID, std::function<void()> callback);

private:
    static engine::Task<void> OpenTutorial(int tutorialID, std::function<void()> callback);
};

#pragma once

#include <functional>

// The paged picture tutorials of the UI framework.
class ITutorialPopup {
public:
    virtual ~ITutorialPopup() = default;
    // Opens tutorial `tutorialID`; onClose runs when it is closed.
    virtual void Tutorial(int tutorialID, std::function<void()> onClose) = 0;
};

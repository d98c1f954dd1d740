#pragma once

#include <functional>
#include <string>

#include "data/profile/services/IDialoguePopup.h"

// The dialogue popup as the profile's main-progress steps and the story scheduler open it: taken
// from the UI station and shown; without a UI root (or when it cannot be made) the close callback
// runs at once.
class DialoguePopupService : public IDialoguePopup {
public:
    void Show(const std::string& dialogueID, bool isTest, bool isReview,
              std::function<void()> onHide) override;
};

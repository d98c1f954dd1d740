#pragma once

#include <functional>
#include <string>

// The dialogue popup of the story subsystem.
class IDialoguePopup {
public:
    virtual ~IDialoguePopup() = default;
    // Plays the dialogue script; onHide runs when the popup is hidden.
    virtual void Show(const std::string& dialogueID, bool isTest, bool isReview,
                      std::function<void()> onHide) = 0;
};

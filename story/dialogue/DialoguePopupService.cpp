/*
 * Opens the dialogue popup in a detached coroutine, so Show does not hand back a result; the end
 * is reported through onHide.
 */
#include "story/dialogue/DialoguePopupService.h"

#include <utility>

#include "story/dialogue/PopupUI_Dialogue.h"
#include "story/operations/StoryPopups.h"

namespace {

// The id is taken by value, since the coroutine can outlive the caller's string.
engine::Task<void> Open(std::string dialogueID, bool isTest, bool isReview, std::function<void()> onHide) {
    engine::Task<PopupUI_Dialogue*> called = StoryPopups::Call<PopupUI_Dialogue>();
    PopupUI_Dialogue* popup = co_await std::move(called);
    if (popup == nullptr) {
        if (onHide)
            onHide();
        co_return;
    }
    popup->Show(dialogueID, isTest, isReview, std::move(onHide));
}

}  // namespace

void DialoguePopupService::Show(const std::string& dialogueID, bool isTest, bool isReview,
                                std::function<void()> onHide) {
    Open(dialogueID, isTest, isReview, std::move(onHide)).Forget();
}

/*
 * Gives dialogue operations fallback bodies that log a warning and do no story work. Each passes
 * its own name to one helper, which builds, logs and returns the message. The void tasks drop that
 * text and complete normally, so awaiting them shows no failure; the two option finishes return it
 * in a failed result.
 */
#include "core/gameapi/IDialogueManager.h"

#include "engine/base/Log.h"

namespace {

std::string NotAvailable(const char* operation) {
    const std::string text = std::string("DialogueManager.") + operation + " is not available";
    engine::Log::Warning(text);
    return text;
}

}  // namespace

engine::Task<void> IDialogueManager::AddDialogueUnlock(std::string /*dialogueID*/, bool /*isRepeatApi*/) {
    NotAvailable("AddDialogueUnlock");
    // The co_return makes this body a coroutine; without it the function would have no task to
    // return.
    co_return;
}

engine::Task<void> IDialogueManager::FinishMainStory(int /*mapID*/, int /*progress*/, bool /*isRepeatApi*/) {
    NotAvailable("FinishMainStory");
    co_return;
}

engine::Task<void> IDialogueManager::SetMainStoryProgress(int /*mapID*/, int /*progress*/,
                                                          std::string /*dialogueID*/, bool /*isRepeatApi*/) {
    NotAvailable("SetMainStoryProgress");
    co_return;
}

engine::Task<ServerAPIResult> IDialogueManager::FinishRandomDrama(int /*mapID*/, int /*CharID*/,
                                                                  std::string /*optionEventID*/,
                                                                  int /*chooseIndex*/, bool /*isRepeatApi*/) {
    co_return ServerAPIResult::Fail(0, NotAvailable("FinishRandomDrama"));
}

engine::Task<ServerAPIResult> IDialogueManager::FinishSPEvent(int /*mapID*/, int /*CharID*/,
                                                              std::string /*optionEventID*/,
                                                              int /*chooseIndex*/, bool /*isRepeatApi*/) {
    co_return ServerAPIResult::Fail(0, NotAvailable("FinishSPEvent"));
}

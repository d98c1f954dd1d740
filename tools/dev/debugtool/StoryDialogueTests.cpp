#include "tools/dev/debugtool/StoryDialogueTests.h"

#include "story/scheduler/DialogueManagerBase.h"

engine::Task<void> StoryDialogueTests::ShowTest(std::string dialogueId) {
    DialogueManagerBase::ShowTest(dialogueId);
    co_return;
}

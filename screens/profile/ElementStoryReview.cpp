/*
 * Decides whether a dialogue may be replayed and shows the result in one row. IsUnlocked tries the
 * test setting, then the profile's unlock record, then the main story progress of island 0.
 * CheckShow turns the answer into title and block, and ClickThis asks again before it starts the
 * replay.
 */
#include "screens/profile/ElementStoryReview.h"

#include <optional>
#include <string_view>
#include <vector>

#include "core/settings/BaseSetting.h"
#include "core/settings/TestModeSetting.h"
#include "core/sound/SoundManager.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "player/profile/PlayerInfoManager.h"
#include "story/StoryText.h"
#include "story/scheduler/DialogueManagerBase.h"

namespace {

using StoryText::Integer;
using StoryText::Split;

// The start row of the dialogue (row 0), or null.
const DialogueData* StartRow(const std::string& dialogueID) {
    const std::vector<DialogueData>* rows = TableManager::DialogueTable.GetData(dialogueID);
    return rows != nullptr && !rows->empty() ? &rows->front() : nullptr;
}

}  // namespace

void ElementStoryReview::Awake() {
    if (ButtonThis)
        click_ = ButtonThis->OnClick().Connect([this] { ClickThis(); }, Lifetime());
}

void ElementStoryReview::SetData(const std::string& dialogueID) {
    DialogueID = dialogueID;
}

int ElementStoryReview::IslandOf(const std::string& dialogueID) {
    const DialogueData* start = StartRow(dialogueID);
    // Parameter1 of the start row is preferred, and the dialogue id itself serves when there is no
    // row. From "M2_5_1" the first part is "M2", and without its first character that reads as
    // island 2.
    const std::string& id = start != nullptr ? start->Parameter1 : dialogueID;
    const std::string first = Split(id).front();
    // On an empty part substr(1) would throw std::out_of_range, so it is caught here.
    if (first.empty())
        return 0;
    return Integer(std::string_view(first).substr(1)).value_or(0);
}

bool ElementStoryReview::IsUnlocked(const std::string& dialogueID) {
    if (TestModeSetting::Instance().StoryReviewTest())
        return true;
    if (PlayerInfoManager::HaveDialogueUnlock(dialogueID))
        return true;
    const DialogueData* start = StartRow(dialogueID);
    if (start == nullptr)
        return false;
    const std::vector<std::string> parts = Split(start->Parameter1);
    // Only ids of three parts, with an M in the first and an integer in the second, can be
    // unlocked by progress; "M0_3_1" passes.
    if (parts.size() != 3 || parts[0].find('M') == std::string::npos || !Integer(parts[1]))
        return false;
    const std::optional<int> island =
        parts[0].empty() ? std::nullopt : Integer(std::string_view(parts[0]).substr(1));
    // The progress compared below is that of map 0, so any other island is refused here and
    // depends on the unlock record alone.
    if (!island || *island >= BaseSetting::Instance().UnlockClanCount() || *island != 0)
        return false;
    // The step as the scheduler reads it.
    const std::optional<int> step = DialogueManagerBase::StoryStep(dialogueID);
    // Reaching the step is enough: progress 5 unlocks steps up to 5 but not 6. A dialogue without
    // a step stays locked.
    return step && SaveDataSystem::Instance().Get_MapValueStateData(0).MainStoryProgress >= *step;
}

bool ElementStoryReview::IsDialogueUnlock() const {
    return IsUnlocked(DialogueID);
}

void ElementStoryReview::CheckShow() {
    const bool unlocked = IsDialogueUnlock();
    if (ObjectBlock)
        ObjectBlock->SetActive(!unlocked);
    if (TextTitle)
        TextTitle->SetText(unlocked ? DialogueManagerBase::ReviewTitle(DialogueID)
                                    : std::string(LockedTitle));
}

void ElementStoryReview::ClickThis() {
    if (!IsDialogueUnlock())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    // A review replays the script as a test run: nothing is recorded or paid.
    DialogueManagerBase::ShowReview(DialogueID);
}

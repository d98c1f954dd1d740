#include "screens/profile/ElementStoryReview.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "core/localization/LocalizationManager.h"
#include "core/settings/BaseSetting.h"
#include "core/settings/TestModeSetting.h"
#include "core/sound/ComBGMPlayer.h"
#include "core/sound/SoundManager.h"
#include "data/profile/services/ProfileServices.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "player/profile/PlayerInfoManager.h"

namespace {

// An integer as the tables write one: optional spaces around, an optional sign, digits only.
std::optional<int> ReadInt(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    for (size_t from = 0;;) {
        const size_t at = text.find('_', from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos)
            return parts;
        from = at + 1;
    }
}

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
    const std::string& id = start != nullptr ? start->Parameter1 : dialogueID;
    const std::string_view first = Split(id).front();
    if (first.empty())
        return 0;
    return ReadInt(first.substr(1)).value_or(0);
}

bool ElementStoryReview::IsUnlocked(const std::string& dialogueID) {
    if (TestModeSetting::Instance().StoryReviewTest())
        return true;
    if (PlayerInfoManager::HaveDialogueUnlock(dialogueID))
        return true;
    const DialogueData* start = StartRow(dialogueID);
    if (start == nullptr)
        return false;
    const std::vector<std::string_view> parts = Split(start->Parameter1);
    if (parts.size() != 3 || parts[0].find('M') == std::string_view::npos || !ReadInt(parts[1]))
        return false;
    const std::optional<int> island = parts[0].empty() ? std::nullopt : ReadInt(parts[0].substr(1));
    if (!island || *island >= BaseSetting::Instance().UnlockClanCount() || *island != 0)
        return false;
    const std::optional<int> step = ReadInt(start->Parameter2);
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
        TextTitle->SetText(unlocked ? LocalizationManager::GetTranslation(LocalizationTable::LocalDialogue,
                                                                          DialogueID + "_0")
                                    : std::string(LockedTitle));
}

void ElementStoryReview::ClickThis() {
    if (!IsDialogueUnlock())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    // A review replays the script as a test run: nothing is recorded or paid.
    if (!TableManager::DialogueTable.Contain(DialogueID))
        return;
    ProfileServices::DialoguePopup().Show(DialogueID, true, true,
                                          [] { ComBGMPlayer::Instance().ToBackBGM(); });
}

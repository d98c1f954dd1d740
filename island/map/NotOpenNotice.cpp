/*
 * Answers a refused tap with a sound and one of two messages, setting Wait first and handing each
 * message the action that sets Show again.
 */
#include "island/map/NotOpenNotice.h"

#include "core/localization/LocalizationManager.h"
#include "core/sound/SoundManager.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "island/map/MapStatusActions.h"
#include "widgets/MessageManager.h"

void NotOpenNotice::Show(const std::string& name, bool opensLater) {
    SoundManager::Instance().PlaySound(eSound::Notice);
    MapStatusActions::MainGameWait();
    // Stays null when no step opens the thing or NextStepKey has none to name; both end in the
    // general message.
    const char* next = opensLater ? LocalSaveDataSystem::NextStepKey() : nullptr;
    if (next == nullptr) {
        MessageManager::Error_NotOpenContent(MapStatusActions::callbackBack());
        return;
    }
    MessageManager::NoticeMessage(LocalizationTable::UI, Key,
                                  {name, LocalizationManager::GetTranslation(LocalizationTable::UI, next)},
                                  MapStatusActions::callbackBack());
}

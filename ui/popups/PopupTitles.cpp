/*
 * Gives an untitled popup a translated heading while passing a real title through unchanged.
 */
#include "ui/popups/PopupTitles.h"

#include "core/localization/LocalizationManager.h"

std::string PopupTitles::OrNotice(const std::string& title) {
    if (!title.empty())
        return title;
    return LocalizationManager::GetTranslation(LocalizationTable::UI, "Notice");
}

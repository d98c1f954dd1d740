/*
 * Opens the message popup with a translated title and text, as a task nobody waits for.
 */
#include "net/errors/ErrorMessages.h"

#include <string_view>
#include <utility>

#include "core/localization/LocalizationManager.h"
#include "engine/tasks/Task.h"
#include "ui/popups/PopupUI_Message.h"
#include "ui/station/UIStation.h"

namespace {

// Parameters are taken by value because the coroutine suspends while the popup is being opened,
// and the caller's strings may be gone when it resumes.
engine::Task<void> ShowMessage(std::string table, std::string key, ErrorMessages::Action onClose) {
    PopupUI_Message* popup = co_await UIStation::Instance().CallPopup<PopupUI_Message>();
    popup->Show(LocalizationManager::GetTranslation(std::string_view("UI"), std::string_view("MessageTitle")),
                LocalizationManager::GetTranslation(std::string_view(table), std::string_view(key)),
                std::move(onClose));
}

}  // namespace

void ErrorMessages::Message(const std::string& table, const std::string& key, Action onClose) {
    ShowMessage(table, key, std::move(onClose)).Forget();
}

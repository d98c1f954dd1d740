#include "widgets/services/ErrorMessagePopups.h"

#include <utility>

#include "widgets/MessageManager.h"

void ErrorMessagePopups::DataTransmissionFailed(std::function<void(int)> onChoice) {
    MessageManager::Error_DataTransmissionFailed(std::move(onChoice)).Forget();
}

void ErrorMessagePopups::ConflictRequest(Action onClose) {
    MessageManager::Error_ConflictRequest(std::move(onClose)).Forget();
}

void ErrorMessagePopups::PoorConnection(Action onClose) {
    MessageManager::Error_PoorConnection(std::move(onClose)).Forget();
}

void ErrorMessagePopups::Notice(const std::string& table, const std::string& key, Action onClose) {
    MessageManager::NoticeMessage(table, key, std::move(onClose));
}

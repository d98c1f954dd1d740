/*
 * Shows each standard message by passing it to MessageManager and moving the caller's callback
 * along. PoorConnection and CallFailed return the popup's task, so a caller can await it.
 * DataTransmissionFailed and ConflictRequest drop theirs with Forget, so their callers go on at
 * once.
 */
#include "widgets/services/MessagePopups.h"

#include <utility>

#include "widgets/MessageManager.h"

void MessagePopups::DataTransmissionFailed(std::function<void(int)> onChoice) {
    MessageManager::Error_DataTransmissionFailed(std::move(onChoice)).Forget();
}

void MessagePopups::ConflictRequest(Action onClose) {
    MessageManager::Error_ConflictRequest(std::move(onClose)).Forget();
}

engine::Task<void> MessagePopups::PoorConnection(Action onClose) {
    return MessageManager::Error_PoorConnection(std::move(onClose));
}

engine::Task<void> MessagePopups::CallFailed(int failCode, Action onClose) {
    return MessageManager::Error_CallFailed(failCode, std::move(onClose));
}

void MessagePopups::GameUpdateInfo(Action onClose) {
    MessageManager::GameUpdateInfo(std::move(onClose));
}

void MessagePopups::Notice(const std::string& table, const std::string& key, Action onClose) {
    MessageManager::NoticeMessage(table, key, std::move(onClose));
}

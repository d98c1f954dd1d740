/*
 * Declares a message catalogue with two kinds of call: those that return a task can be awaited,
 * while the void ones answer only through the callback they are given.
 */
#pragma once

#include <functional>
#include <string>

#include "ui/services/IMessageCatalogue.h"

// The standard messages as the message popups of MessageManager.
class MessagePopups final : public IMessageCatalogue {
public:
    void DataTransmissionFailed(std::function<void(int)> onChoice) override;
    void ConflictRequest(Action onClose) override;
    engine::Task<void> PoorConnection(Action onClose) override;
    engine::Task<void> CallFailed(int failCode, Action onClose) override;
    void GameUpdateInfo(Action onClose) override;
    void Notice(const std::string& table, const std::string& key, Action onClose) override;
};

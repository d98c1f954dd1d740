#pragma once

#include <functional>
#include <string>

#include "ui/services/IErrorMessages.h"

// The failure strategies' messages as the standard message popups (MessageManager).
class ErrorMessagePopups final : public IErrorMessages {
public:
    void DataTransmissionFailed(std::function<void(int)> onChoice) override;
    void ConflictRequest(Action onClose) override;
    void PoorConnection(Action onClose) override;
    void Notice(const std::string& table, const std::string& key, Action onClose) override;
};

#pragma once

#include <functional>
#include <string>

// The messages the server calls' failure strategies show.
// Implemented by widgets/ (ErrorMessagePopups over MessageManager), registered in UiServices at start-up.
class IErrorMessages {
public:
    using Action = std::function<void()>;
    virtual ~IErrorMessages() = default;
    // "Data transmission failed" with its two choices; onChoice gets 1 for retry (may be empty).
    virtual void DataTransmissionFailed(std::function<void(int)> onChoice) = 0;
    // The request conflicts with one already sent.
    virtual void ConflictRequest(Action onClose) = 0;
    // The poor-connection message.
    virtual void PoorConnection(Action onClose) = 0;
    // Title "Notice", body the table/key text.
    virtual void Notice(const std::string& table, const std::string& key, Action onClose) = 0;
};

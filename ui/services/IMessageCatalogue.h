#pragma once

#include <functional>
#include <string>

#include "engine/tasks/Task.h"

// The standard messages the application flow and the server calls' failure strategies show.
// Implemented by widgets/ (MessagePopups over MessageManager), registered in UiServices at start-up.
class IMessageCatalogue {
public:
    using Action = std::function<void()>;
    virtual ~IMessageCatalogue() = default;
    // "Data transmission failed" with its two choices; onChoice gets 1 for retry (may be empty).
    virtual void DataTransmissionFailed(std::function<void(int)> onChoice) = 0;
    // The request conflicts with one already sent.
    virtual void ConflictRequest(Action onClose) = 0;
    // The poor-connection message; completes once it is shown. onClose may be empty.
    virtual engine::Task<void> PoorConnection(Action onClose) = 0;
    // What a failed server call gives the player: a rule's refusal and a reply that could not be read
    // say so (trying again cannot help), any other failure is the poor-connection message. Completes
    // once it is shown; onClose may be empty.
    virtual engine::Task<void> CallFailed(int failCode, Action onClose) = 0;
    // A newer application version is required; onClose runs when the player closes it.
    virtual void GameUpdateInfo(Action onClose) = 0;
    // Title "Notice", body the table/key text; onClose runs when the player closes it.
    virtual void Notice(const std::string& table, const std::string& key, Action onClose) = 0;
};

#pragma once

#include <functional>
#include <string>

#include "engine/tasks/Task.h"

// The standard messages the application flow shows.
// Implemented by widgets/ (MessageManager), registered in UiServices at start-up.
class IMessageCatalogue {
public:
    virtual ~IMessageCatalogue() = default;
    // The poor-connection message; completes once it is shown. onClose may be empty.
    virtual engine::Task<void> Error_PoorConnection(std::function<void()> onClose) = 0;
    // A newer application version is required; onClose runs when the player closes it.
    virtual void GameUpdateInfo(std::function<void()> onClose) = 0;
    // Title "Notice", body the "UI" text of the key; onClose runs when the player closes it.
    virtual void NoticeMessage(const std::string& key, std::function<void()> onClose) = 0;
};

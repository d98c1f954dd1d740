#pragma once

#include <functional>
#include <string>

// The standard message popups of the common widgets.
class IMessageManager {
public:
    virtual ~IMessageManager() = default;
    // Title "Notice", body the "UI" text of the key; onClose runs when the player closes it.
    virtual void NoticeMessage(const std::string& key, std::function<void()> onClose) = 0;
};

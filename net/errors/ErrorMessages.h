#pragma once

#include <functional>
#include <string>

// The plain refusals of the purchase handlers with a continuation: the message popup titled "UI"
// "MessageTitle" over the entry table/key; `onClose` runs when the player has closed it.
class ErrorMessages {
public:
    using Action = std::function<void()>;
    static void Message(const std::string& table, const std::string& key, Action onClose);
};

#pragma once

#include <memory>
#include <string>

class INativeDialogs;

// Asks the player, in a native two-button dialog of the phone, to rate the game in the store.
class ReviewPromptController {
public:
    static constexpr const char* RequestLog = "RequestReview:";

    // Returns at once; the player's choice is not reported. Off the phones only the log line is written.
    static void RequestReview(const std::string& title, const std::string& message,
                              const std::string& rateTitle, const std::string& noTitle,
                              const std::string& URL);

    // The phone's dialogs (default: none, which logs instead of showing).
    static void SetNativeDialogs(std::shared_ptr<INativeDialogs> dialogs);
};

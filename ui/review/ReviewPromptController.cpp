/*
 * Builds a two-button rating dialog in the form the running platform takes and hands it to the
 * installed INativeDialogs. That implementation lives in a single slot behind Dialogs(), which
 * fills itself with a logging fallback whenever it is empty, so callers need no null test. The
 * link is opened later, from the button callbacks, which is why they carry their own copy of the
 * URL.
 */
#include "ui/review/ReviewPromptController.h"

#include <utility>

#include "core/base/SingletonReset.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "ui/review/INativeDialogs.h"

namespace {

// Where no native dialog exists: says so in the log.
class NoNativeDialogs : public INativeDialogs {
public:
    // The dialog is dropped together with its actions, so neither button callback runs.
    void ShowAndroidAlert(AndroidAlertDialog dialog) override {
        engine::Log::Warning("No native dialogs on this build: " + dialog.Title);
    }
    void PresentIosAlert(IosAlertController controller) override {
        engine::Log::Warning("No native dialogs on this build: " + controller.Title);
    }
    void OpenApplicationURL(const std::string& url) override { engine::Platform::OpenURL(url); }
};

// Returns the slot by reference so that SetNativeDialogs can assign through it. The fallback is
// put in on each call that finds the slot empty, whether at first use, after a singleton reset or
// after a null was set.
std::shared_ptr<INativeDialogs>& Dialogs() {
    static std::shared_ptr<INativeDialogs> dialogs;
    static bool resetRegistered = false;
    // The slot may be emptied and refilled many times, but the reset hook must be registered once.
    if (!resetRegistered) {
        resetRegistered = true;
        SingletonReset::Register([] { dialogs.reset(); });
    }
    if (!dialogs)
        dialogs = std::make_shared<NoNativeDialogs>();
    return dialogs;
}

}  // namespace

void ReviewPromptController::SetNativeDialogs(std::shared_ptr<INativeDialogs> dialogs) {
    Dialogs() = std::move(dialogs);
}

void ReviewPromptController::RequestReview(const std::string& title, const std::string& message,
                                           const std::string& rateTitle, const std::string& noTitle,
                                           const std::string& URL) {
    engine::Log::Message(std::string(RequestLog) + URL);
    switch (engine::Platform::Kind()) {
        case engine::PlatformKind::Android: {
            AndroidAlertDialog dialog;
            dialog.Title = title;
            dialog.Message = message;
            dialog.NegativeLabel = noTitle;
            dialog.NegativeAction = [] {};
            dialog.PositiveLabel = rateTitle;
            // URL is captured by value: the parameter is a reference and may be gone when the
            // player taps.
            dialog.PositiveAction = [URL] { engine::Platform::OpenURL(URL); };
            Dialogs()->ShowAndroidAlert(std::move(dialog));
            break;
        }
        case engine::PlatformKind::IPhone: {
            // Held weakly so that a dialog kept by the service does not in turn keep the service
            // alive. If the service has been released by the time of the tap, lock() gives null
            // and no link opens.
            std::weak_ptr<INativeDialogs> opener = Dialogs();
            IosAlertController controller;
            controller.Title = title;
            controller.Message = message;
            controller.Style = IosAlertStyle::Alert;
            IosAlertAction rate{rateTitle, IosAlertActionStyle::Default, [opener, URL] {
                                    if (auto dialogs = opener.lock())
                                        dialogs->OpenApplicationURL(URL);
                                }};
            IosAlertAction no{noTitle, IosAlertActionStyle::Default, [] {}};
            controller.Actions.push_back(std::move(rate));
            // Index 0 is the rate action just added; the second button goes behind it, so the
            // index stays right.
            controller.PreferredAction = 0;
            controller.Actions.push_back(std::move(no));
            Dialogs()->PresentIosAlert(std::move(controller));
            break;
        }
        case engine::PlatformKind::Desktop:
            break;
    }
}

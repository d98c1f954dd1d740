#pragma once

#include <functional>
#include <string>
#include <vector>

// A two-button alert of Android.
struct AndroidAlertDialog {
    std::string Title;
    std::string Message;
    std::string PositiveLabel;
    std::function<void()> PositiveAction;
    std::string NegativeLabel;
    std::function<void()> NegativeAction;
};

enum class IosAlertStyle { ActionSheet, Alert };
enum class IosAlertActionStyle { Default, Cancel, Destructive };

struct IosAlertAction {
    std::string Title;
    IosAlertActionStyle Style = IosAlertActionStyle::Default;
    std::function<void()> Handler;
};

// An iOS alert controller; the actions are listed in the order they were added.
struct IosAlertController {
    std::string Title;
    std::string Message;
    IosAlertStyle Style = IosAlertStyle::Alert;
    std::vector<IosAlertAction> Actions;
    // Index into Actions of the highlighted action, or -1.
    int PreferredAction = -1;
};

// The native dialogs of the phone's operating system.
class INativeDialogs {
public:
    virtual ~INativeDialogs() = default;
    virtual void ShowAndroidAlert(AndroidAlertDialog dialog) = 0;
    virtual void PresentIosAlert(IosAlertController controller) = 0;
    // The dialog plugin's application URL opener (iOS).
    virtual void OpenApplicationURL(const std::string& url) = 0;
};

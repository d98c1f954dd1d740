#pragma once

#include <functional>
#include <string>

class PopupUIBase;

// Opens a popup of the UI station by its template name and hands it to `show` once it exists (null
// when the station could not make it). False, with a log line naming the popup and the screen that
// asked, when the game has no popup of that name (nothing is opened then).
class HudPopupOpener {
public:
    static bool Open(const std::string& screen, const std::string& popup,
                     std::function<void(PopupUIBase*)> show);
};

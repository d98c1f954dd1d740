#pragma once

#include <string>

// The shared title rule of the system popups.
class PopupTitles {
public:
    // The title as given; an empty one becomes the "UI" text "Notice".
    static std::string OrNotice(const std::string& title);
};

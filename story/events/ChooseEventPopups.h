#pragma once

#include <string>

#include "story/events/PopupUI_ChooseEventBase.h"

struct OptionEventData;

// Opens the popup of an option event's kind (0 a speaking character, 1 a situation picture).
class ChooseEventPopups {
public:
    ChooseEventPopups() = delete;
    // False (nothing opens) for any other kind.
    static bool Open(const OptionEventData& row, int mapID, int charID, bool isBigMapEvent,
                     PopupUI_ChooseEventBase::ResultCallBack callback);
    static void RegisterTemplates();
};

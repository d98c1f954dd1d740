#pragma once

#include <string>

// One offered option of an option event as it travels from the popup to the story operations.
struct ChooseEventRequireData {
    int Index = 0;         // the popup's option row (0 or 1)
    int ChooseIndex = -1;  // the option number 0 to 3 of the event; -1 for no option
    int RequireID = 0;
    int RequireCount = 0;
    int AwardID = 0;
    int AwardCount = 0;
    std::string RequireDialogue;
    std::string RequireDialogue_e;
    int NowMapID = 0;
    int NowUseCharacter = 0;

    bool operator==(const ChooseEventRequireData&) const = default;
};

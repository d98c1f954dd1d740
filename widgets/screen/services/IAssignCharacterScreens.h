#pragma once

#include <functional>
#include <memory>

// The character assignment popup that every kind of work passes through, as the offering screens
// open it: they have checked their own preconditions, faded themselves out and hand over what the
// work costs and brings. On confirmation the popup hands back (character id, prop id, repeat flag
// false); closing it runs the cancel action. Implemented by screens/character/
// (PopupUI_AssignCharacter) and registered at start-up.
class IAssignCharacterScreens {
public:
    using AssignAction = std::function<void(int charID, int propsID, bool isRepeatApi)>;
    using Action = std::function<void()>;

    // What the offered work costs and brings, as the popup shows it before effects.
    struct WorkOffer {
        int MapID = 0;
        // The building of an upgrade or the meeting place of a festival.
        int PlaceID = 0;
        int CostStamina = 0;
        int AddExp = 0;
        int DurationSeconds = 0;
        int WorkDialogueType = 0;
    };

    virtual ~IAssignCharacterScreens() = default;
    virtual void Show_BuildingUpgrade(WorkOffer offer, AssignAction assign, Action cancel) = 0;
    virtual void Show_Festival(WorkOffer offer, int festivalID, AssignAction assign, Action cancel) = 0;
};

// Where the offering screens find the assignment popup. Reading the slot unfilled stops the program
// with its name; null empties it, and so does an engine reset.
class AssignCharacterScreens {
public:
    static std::shared_ptr<IAssignCharacterScreens> Get();
    static void Set(std::shared_ptr<IAssignCharacterScreens> service);
};

#pragma once

// The kind of place a work line is about; 1 to 12 are the layout's building types plus one.
enum class eWorkDialogueType {
    Bonus = 0,
    House = 1,
    Campfire = 2,
    MeetingPlace = 3,
    Storage = 4,
    Farm = 5,
    Barn = 6,
    Lookout = 7,
    Workshop = 8,
    MachineWorkshop = 9,
    CookingWorkshop = 10,
    Institute = 11,
    Playground = 12,
    SearchPoint = 13,
    Explore = 14,
};

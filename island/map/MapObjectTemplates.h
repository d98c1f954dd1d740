#pragma once

// The template objects of asset group MapObject: every building kind, the area with its bubble and
// marks, the 21 fog clouds, the story, task, mission and hunting-area markers and the reward icon, each
// built from the island art.
class MapObjectTemplates {
public:
    static constexpr const char* Group = "MapObject";
    // The cloud ratios of the fog templates "MapObject_Cloud_<ratio>_<1..3>".
    static constexpr const char* CloudRatios[] = {"0.5", "0.75", "1", "1.5", "2", "2.5", "3"};
    static constexpr int CloudVariants = 3;

    static void Register();
};

#pragma once

#include <functional>

#include "engine/tasks/Task.h"

class MapObject_ActivityTask;
class MapObject_Area;
class MapObject_GameTask;
class MapObject_HuntArea;
class MapObject_MissionPoint;

// The character, work and mission screens that the island's areas and markers open. Each
// Show obtains its popup, opens it and runs `close` once when it closes; it completes once the popup is
// shown. Registered in IslandMapPorts by those screens.
class IIslandWorkScreens {
public:
    using Action = std::function<void()>;
    virtual ~IIslandWorkScreens() = default;

    // PopupUI_AreaExploreInfo: the exploration sheet of a ready area (after a start it sets the area's
    // state and countdown from the save).
    virtual engine::Task<void> ShowAreaExploreInfo(MapObject_Area& area, Action close) = 0;
    // PopupUI_MissionProgress.ShowMainMapMode: the progress of the character's running work. `song` and
    // `challenge` run when the player leaves to play for it, `fastPass` when it is fast-passed.
    virtual engine::Task<void> ShowMissionProgress(int charID, Action close, Action song, Action challenge,
                                                   Action fastPass) = 0;
    // PopupUI_MissionProgress.ShowMainMapMode_GameTasksIn: the same right after a work of song
    // challenges started (a festival's preparation), with the head's walk onto its first point;
    // `fastPassClear` runs once a fast pass has finished the whole work.
    virtual engine::Task<void> ShowMissionProgress_GameTasksIn(int charID, Action close, Action song,
                                                               Action challenge, Action fastPassClear) = 0;
    // PopupUI_MissionArea.Show_HuntingArea: the start of a hunt.
    virtual engine::Task<void> ShowHuntingArea(MapObject_HuntArea& marker, Action close) = 0;
    // PopupUI_MissionArea_Challenge.Show_MissionPoint, Show_GameTask and Show_ActivityTask: the start of a
    // mission by its song challenges.
    virtual engine::Task<void> ShowMissionPointChallenge(MapObject_MissionPoint& marker, Action close) = 0;
    virtual engine::Task<void> ShowGameTaskChallenge(MapObject_GameTask& marker, Action close) = 0;
    virtual engine::Task<void> ShowActivityTaskChallenge(MapObject_ActivityTask& marker, Action close) = 0;
};

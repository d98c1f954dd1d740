#pragma once

#include "island/map/ports/IIslandWorkScreens.h"

// The island's character and work screens: an area ready to explore opens its exploration sheet, a
// running work its progress, a hunting area its hunt start and the other mission markers their
// challenge start.
class CharacterWorkScreens final : public IIslandWorkScreens {
public:
    engine::Task<void> ShowAreaExploreInfo(MapObject_Area& area, Action close) override;
    engine::Task<void> ShowMissionProgress(int charID, Action close, Action song, Action challenge,
                                           Action fastPass) override;
    engine::Task<void> ShowMissionProgress_GameTasksIn(int charID, Action close, Action song,
                                                       Action challenge, Action fastPassClear) override;
    engine::Task<void> ShowHuntingArea(MapObject_HuntArea& marker, Action close) override;
    engine::Task<void> ShowMissionPointChallenge(MapObject_MissionPoint& marker, Action close) override;
    engine::Task<void> ShowGameTaskChallenge(MapObject_GameTask& marker, Action close) override;
    engine::Task<void> ShowActivityTaskChallenge(MapObject_ActivityTask& marker, Action close) override;
};

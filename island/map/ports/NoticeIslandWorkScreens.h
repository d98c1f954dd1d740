/*
 * Declares the stateless, notice-backed version of the work screens port; the port's users see
 * just the interface, so another implementation can take its slot without changes to them.
 */
#pragma once

#include "island/map/ports/IIslandWorkScreens.h"

// The character, work and mission screens while subsystem 18 does not exist: a notice naming each.
class NoticeIslandWorkScreens final : public IIslandWorkScreens {
public:
    engine::Task<void> ShowAreaExploreInfo(MapObject_Area& area, Action close) override;
    // Of the four actions, `close` alone is used; the other three are discarded, here and in the
    // variant below.
    engine::Task<void> ShowMissionProgress(int charID, Action close, Action song, Action challenge,
                                           Action fastPass) override;
    engine::Task<void> ShowMissionProgress_GameTasksIn(int charID, Action close, Action song,
                                                       Action challenge, Action fastPassClear) override;
    engine::Task<void> ShowHuntingArea(MapObject_HuntArea& marker, Action close) override;
    engine::Task<void> ShowMissionPointChallenge(MapObject_MissionPoint& marker, Action close) override;
    engine::Task<void> ShowGameTaskChallenge(MapObject_GameTask& marker, Action close) override;
    engine::Task<void> ShowActivityTaskChallenge(MapObject_ActivityTask& marker, Action close) override;
};

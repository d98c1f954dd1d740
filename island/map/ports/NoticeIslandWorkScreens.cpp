/*
 * Answers requests for exploration, progress and mission popups with a notice naming the popup,
 * passing on only the close action. Markers and character IDs are ignored, and several requests
 * share a popup name.
 */
#include "island/map/ports/NoticeIslandWorkScreens.h"

#include <utility>

#include "island/map/ports/IslandNotice.h"

engine::Task<void> NoticeIslandWorkScreens::ShowAreaExploreInfo(MapObject_Area&, Action close) {
    return IslandNotice::ScreenNotReady("PopupUI_AreaExploreInfo", std::move(close));
}

// The song, challenge and fast-pass actions are dropped without being run; closing the notice is
// the one outcome the caller hears about.
engine::Task<void> NoticeIslandWorkScreens::ShowMissionProgress(int, Action close, Action, Action, Action) {
    return IslandNotice::ScreenNotReady("PopupUI_MissionProgress", std::move(close));
}

// Names the same popup as ShowMissionProgress, so both lead to an identical notice.
engine::Task<void> NoticeIslandWorkScreens::ShowMissionProgress_GameTasksIn(int, Action close, Action, Action,
                                                                            Action) {
    return IslandNotice::ScreenNotReady("PopupUI_MissionProgress", std::move(close));
}

engine::Task<void> NoticeIslandWorkScreens::ShowHuntingArea(MapObject_HuntArea&, Action close) {
    return IslandNotice::ScreenNotReady("PopupUI_MissionArea", std::move(close));
}

// Mission points, game tasks and activity tasks differ only in marker type here; the three name
// one challenge popup.
engine::Task<void> NoticeIslandWorkScreens::ShowMissionPointChallenge(MapObject_MissionPoint&, Action close) {
    return IslandNotice::ScreenNotReady("PopupUI_MissionArea_Challenge", std::move(close));
}

engine::Task<void> NoticeIslandWorkScreens::ShowGameTaskChallenge(MapObject_GameTask&, Action close) {
    return IslandNotice::ScreenNotReady("PopupUI_MissionArea_Challenge", std::move(close));
}

engine::Task<void> NoticeIslandWorkScreens::ShowActivityTaskChallenge(MapObject_ActivityTask&, Action close) {
    return IslandNotice::ScreenNotReady("PopupUI_MissionArea_Challenge", std::move(close));
}

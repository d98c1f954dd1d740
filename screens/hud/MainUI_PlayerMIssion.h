#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "screens/hud/ElementPlayerMIssionProgress.h"
#include "widgets/screen/CoveringView.h"

class GroupPageSideArea;

// The player missions: every achievement of the table as a row, one list per mission type behind side
// tabs (tabs 0 to 3 the Hunter, Adventurer, Artisan and Singer missions, tab 4 the daily ones),
// claimable rows first, then those in progress, then the claimed ones, with the finished count of the
// open type.
class MainUI_PlayerMIssion : public CoveringView {
public:
    static constexpr const char* TemplateName = "MainUI_PlayerMIssion";
    static constexpr const char* FinishCountFormat = "{0}/{1}";
    static constexpr int MissionTypes = 5;

    engine::ObjRef<engine::ui::ScrollRect> ScrollViewMission;
    // Rows of types 0 Daily, 1 Hunter, 2 Adventurer, 3 Artisan, 4 Singer.
    std::array<std::vector<engine::ObjRef<ElementPlayerMIssionProgress>>, MissionTypes> Rows;
    std::array<engine::ObjRef<engine::RectTransform>, MissionTypes> RectTransformContents;
    engine::ObjRef<GroupPageSideArea> groupPageSideArea;
    engine::ObjRef<engine::ui::Text> TextFinishCount;
    engine::ObjRef<engine::ui::CanvasGroup> Content;

    engine::Task<void> Init(UIStation& station) override;
    void InitSet() override;
    void Show(std::function<void()> CloseAfterEventCallback, std::function<void()> CloseBeforeCallback);
    using MainView::Show;
    void EscapeDo() override { ClickBack(); }
    void ClickBack();
    void ClickTab(int tab);
    void FadeIn(int milliseconds);

    void OnPlayerMissionRewardStateChange(const std::string& achievementID);
    // Finished (claimable or claimed) of all missions of the type, written as "{0}/{1}".
    void MathFinishCount(int missionType);
    // Claimable, then in progress, then claimed; table order within a state; the shown order follows.
    static void SortGetRewardAchievement(std::vector<engine::ObjRef<ElementPlayerMIssionProgress>>& rows);
    // The type whose rows tab j shows.
    static int TypeOfTab(int tab) { return tab < 4 ? tab + 1 : 0; }

private:
    std::vector<engine::ScopedConnection> connections_;
    bool built_ = false;
};

/*
 * Decides what a tap on a character's work does, as a chain of small strategies that hand over
 * through RunNext. The start step compares the clock with the mission's end time: a running work
 * opens the progress popup, a finished one is sorted by its work type. The finishing steps on the
 * map close the popup and simulate a tap on the matching island object, so the object's own click
 * handling takes over. The steps after the start do nothing for a work on another island or
 * without a mission. WorkStateTapLog, shared by all strategies, records what the last taps led to.
 */
#include "screens/character/IWorkStateStrategy.h"

#include <utility>

#include "data/tables/manager/TableManager.h"
#include "engine/base/FrameHooks.h"
#include "engine/ui/PointerEventData.h"
#include "island/map/MainGameSystem.h"
#include "island/map/areas/MapObject_Area.h"
#include "island/map/buildings/MapObject_Building.h"
#include "island/map/buildings/MapObject_Building_MeetingPlace.h"
#include "island/map/markers/MapObject_GameTask.h"
#include "island/map/markers/MapObject_HuntArea.h"
#include "island/map/markers/MapObject_MissionPoint.h"
#include "player/map/MapManager.h"
#include "screens/character/PopupUI_MissionProgress.h"
#include "ui/station/UIStation.h"

namespace {

// A pointer event aimed at the object's speech bubble, or at nothing in particular.
engine::ui::PointerEventData TapOn(engine::GameObject* bubble) {
    // Built by hand because no real pointer is involved: the event is marked as one eligible
    // click. Without a bubble, currentTarget keeps its default.
    engine::ui::PointerEventData event;
    event.eligibleForClick = true;
    event.clickCount = 1;
    if (bubble != nullptr)
        event.currentTarget = bubble;
    return event;
}

// Returns a borrowed pointer to the first match in list order, or null. Empty references are
// skipped before the predicate runs, so `match` can take its argument as a valid object.
template <class T, class Match>
T* FirstMatching(const std::vector<engine::ObjRef<T>>& objects, Match match) {
    for (const auto& object : objects)
        if (object && match(*object))
            return object.Get();
    return nullptr;
}

// Taps the first matching map object of the island scene; false when there is none.
bool TapMapObject(IWorkStateStrategy::MapTarget target, const MissionValueStateData& mission) {
    using MapTarget = IWorkStateStrategy::MapTarget;
    // Only an existing instance is asked for, so a tap outside the island scene creates nothing
    // and reports false.
    MainGameSystem* game = MainGameSystem::ExistingInstance();
    if (game == nullptr)
        return false;
    switch (target) {
        case MapTarget::Area:
            // The key differs by target. Areas and buildings compare TargetID, hunting areas
            // HuntID, and mission points and game tasks the mission's own ID. With ID 7 and
            // TargetID 3, an area must have ID 3 but a mission point ID 7.
            if (auto* area = FirstMatching(game->MapObject_Areas, [&](MapObject_Area& a) {
                    return a.AreaValueStateData().ID == mission.TargetID;
                })) {
                const auto event = TapOn(area->ObjectDialogueBack.Get());
                area->OnPointerClick_Simulate(&event);
                return true;
            }
            return false;
        case MapTarget::Building:
        case MapTarget::MeetingPlace:
            if (auto* building = FirstMatching(game->MapObject_Buildings, [&](MapObject_Building& b) {
                    // The meeting place is found by its class, not by ID, so TargetID plays no
                    // part and the first one in the list is taken.
                    if (target == MapTarget::MeetingPlace)
                        return dynamic_cast<MapObject_Building_MeetingPlace*>(&b) != nullptr;
                    return b.BuildingValueStateData().ID == mission.TargetID;
                })) {
                // Areas and buildings get their speech bubble as the event's target; the other
                // kinds are tapped without one.
                const auto event = TapOn(building->ObjectDialogueBack.Get());
                building->OnPointerClick_Simulate(&event);
                return true;
            }
            return false;
        case MapTarget::HuntArea:
            if (auto* hunt = FirstMatching(game->MapObject_HuntAreas, [&](MapObject_HuntArea& h) {
                    return h.HuntAreaSetting().ID == mission.HuntID;
                })) {
                const auto event = TapOn(nullptr);
                hunt->OnPointerClick_Simulate(&event);
                return true;
            }
            return false;
        case MapTarget::MissionPoint:
            if (auto* point = FirstMatching(game->MapObject_MissionPoints, [&](MapObject_MissionPoint& m) {
                    return m.MissionValueStateData().ID == mission.ID;
                })) {
                const auto event = TapOn(nullptr);
                point->OnPointerClick_Simulate(&event);
                return true;
            }
            return false;
        case MapTarget::GameTask:
            if (auto* task = FirstMatching(game->MapObject_GameTasks, [&](MapObject_GameTask& t) {
                    return t.MissionValueStateData().ID == mission.ID;
                })) {
                const auto event = TapOn(nullptr);
                task->OnPointerClick_Simulate(&event);
                return true;
            }
            return false;
        case MapTarget::None:
            return false;
    }
    return false;
}

}  // namespace

WorkStateTapLog& WorkStateTapLog::Last() {
    static WorkStateTapLog log;
    // The static initialiser registers the reset hook once, on the first call. The hook assigns a
    // fresh value to the same object, so references returned earlier stay valid and see the
    // cleared log.
    static const bool hooked = [] {
        engine::FrameHooks::AddResetHook([] { log = WorkStateTapLog{}; });
        return true;
    }();
    (void)hooked;
    return log;
}

IWorkStateStrategy::IWorkStateStrategy(engine::ObjRef<PopupUIBase> popup, WorkValueStateData work,
                                       std::optional<MissionValueStateData> mission)
    : popup_(std::move(popup)), work_(std::move(work)), mission_(std::move(mission)) {}

// Compared with the current map at each call, so the answer can change while the strategy lives.
bool IWorkStateStrategy::IsOtherIsland() const {
    return work_.MapID != MapManager::NowMapID();
}

void IWorkStateStrategy::HidePopup() {
    if (popup_)
        popup_->Hide();
}

void WorkStateStrategy_Start::ClickEvent() {
    if (!Mission())
        return;
    // The end time itself counts as finished: with an end at 12:00:00, a tap at 11:59:59 goes to
    // the progress popup and one at 12:00:00 to the finish step.
    if (engine::DateTime::UtcNow() < Mission()->EndTime)
        RunNext<WorkStateStrategy_NotFinish>();
    else
        RunNext<WorkStateStrategy_Finish>();
}

void WorkStateStrategy_NotFinish::ClickEvent() {
    if (IsOtherIsland() || !Mission())
        return;
    // Checked before the log is written, so progressCharID changes only when there is a station to
    // open the popup.
    if (UIStation::ExistingInstance() == nullptr)
        return;
    const int charID = Mission()->CharID;
    WorkStateTapLog::Last().progressCharID = charID;
    engine::ObjRef<PopupUIBase> overview = Popup();
    // The callback captures the ID and the popup reference by value, not the strategy, so it does
    // not depend on the strategy still existing. The overview is hidden here, after the progress
    // popup has been set up.
    UIStation::OpenPopup<PopupUI_MissionProgress>([charID, overview](PopupUI_MissionProgress& progress) {
        auto hideIsland = [] {
            // The island is looked up when the callback runs, so one that has gone by then is
            // simply skipped.
            if (MainGameSystem* game = MainGameSystem::ExistingInstance())
                game->HideUI().Forget();
        };
        progress.ShowMainMapMode(charID, nullptr, hideIsland, hideIsland, nullptr);
        if (overview)
            overview->Hide();
    });
}

void WorkStateStrategy_Finish::ClickEvent() {
    if (IsOtherIsland() || !Mission())
        return;
    switch (Work().WorkType) {
        case eWorkType::AreaExplore:
            RunNext<WorkStateStrategy_Finish_Area>();
            break;
        case eWorkType::BuildingUpgrade:
            RunNext<WorkStateStrategy_Finish_Building>();
            break;
        case eWorkType::Festival:
            RunNext<WorkStateStrategy_Finish_Festival>();
            break;
        case eWorkType::HuntArea:
            RunNext<WorkStateStrategy_Finish_HuntArea>();
            break;
        case eWorkType::MissionPoint:
            // Game tasks share the MissionPoint work type; a mission ID present in GameTaskTable
            // is what tells them apart.
            if (TableManager::GameTaskTable.Contain(Mission()->ID))
                RunNext<WorkStateStrategy_Finish_GameTask>();
            else
                RunNext<WorkStateStrategy_Finish_MissionPoint>();
            break;
        // Any other work type ends the chain here, with the popup left open.
        default:
            break;
    }
}

void WorkStateStrategy_FinishOnMap::ClickEvent() {
    if (IsOtherIsland() || !Mission())
        return;
    HidePopup();
    WorkStateTapLog& log = WorkStateTapLog::Last();
    log.target = Target();
    // `target` is stored even when nothing matches; `tapped` then becomes false, and the popup has
    // already been told to hide. True means a matching object received the simulated click, not
    // that it acted on it.
    log.tapped = TapMapObject(Target(), *Mission());
}

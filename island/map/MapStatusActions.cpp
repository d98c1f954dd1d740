/*
 * Writes the map's input status or hides the map's UI through the MainGameSystem that exists when
 * an action runs, and does nothing when there is none.
 */
#include "island/map/MapStatusActions.h"

#include "island/map/MainGameSystem.h"

namespace {

void SetStatus(eUIStatus status) {
    if (MainGameSystem* scene = MainGameSystem::ExistingInstance())
        scene->Status = status;
}

void Leave() {
    if (MainGameSystem* scene = MainGameSystem::ExistingInstance())
        scene->HideUI().Forget();
}

}  // namespace

const MapStatusActions::Action& MapStatusActions::callbackBack() {
    // The lambda captures nothing and finds the scene only when run, so a popup may keep it after
    // the scene has gone.
    static const Action back = [] { SetStatus(eUIStatus::Show); };
    return back;
}

const MapStatusActions::Action& MapStatusActions::callbackLeave() {
    static const Action leave = [] { Leave(); };
    return leave;
}

const MapStatusActions::ResultAction& MapStatusActions::callbackResult() {
    static const ResultAction result = [](bool ok) {
        if (ok)
            SetStatus(eUIStatus::Show);
        else
            Leave();
    };
    return result;
}

void MapStatusActions::MainGameWait() {
    SetStatus(eUIStatus::Wait);
}

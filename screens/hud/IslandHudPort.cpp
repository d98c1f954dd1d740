/*
 * Opens, hides and restores the top bar, the feature bar and the storage counter as one group for
 * the island map. ShowUI has the station make each screen in turn and gives the two bars the
 * island's fade hooks. The other group calls only look for screens that exist, so they do nothing
 * when there is no station and skip a screen that is not found.
 */
#include "screens/hud/IslandHudPort.h"

#include <utility>

#include "screens/hud/MainUI_MainGameFeature.h"
#include "screens/hud/MainUI_PlayerInfo.h"
#include "screens/hud/MainUI_PlayerMIssion.h"
#include "screens/hud/MainUI_StorageInfo.h"
#include "ui/station/UIStation.h"

engine::Task<void> IslandHudPort::ShowUI(Action tempHide, Action showResume) {
    UIStation& station = UIStation::Instance();
    MainUI_PlayerInfo* info = co_await station.CallMainUI<MainUI_PlayerInfo>();
    if (info != nullptr) {
        info->ForceUpdateInfo();
        // Copied here, because the feature bar below still needs both hooks; it is the last user
        // and takes them by move.
        info->Hooks = {tempHide, showResume};
        info->ShowAction();
    }
    // Each screen is checked on its own, so one that could not be made does not keep the others
    // from showing.
    MainUI_MainGameFeature* feature = co_await station.CallMainUI<MainUI_MainGameFeature>();
    if (feature != nullptr) {
        feature->Hooks = {std::move(tempHide), std::move(showResume)};
        feature->ShowAction();
    }
    MainUI_StorageInfo* storage = co_await station.CallMainUI<MainUI_StorageInfo>();
    if (storage != nullptr)
        storage->Show();
}

void IslandHudPort::HideUI() {
    UIStation* station = UIStation::ExistingInstance();
    if (station == nullptr)
        return;
    // The two bars leave through HideAction, and only if they are not hidden already.
    if (auto* info = station->FindMainUI<MainUI_PlayerInfo>(); info != nullptr && !info->IsHide())
        info->HideAction();
    if (auto* feature = station->FindMainUI<MainUI_MainGameFeature>();
        feature != nullptr && !feature->IsHide())
        feature->HideAction();
    if (auto* storage = station->FindMainUI<MainUI_StorageInfo>())
        storage->Hide();
}

void IslandHudPort::HideForFullScreen() {
    UIStation* station = UIStation::ExistingInstance();
    if (station == nullptr)
        return;
    // Uses plain Hide, not HideAction, and ShowAfterFullScreen matches it with plain Show.
    if (auto* info = station->FindMainUI<MainUI_PlayerInfo>())
        info->Hide();
    if (auto* feature = station->FindMainUI<MainUI_MainGameFeature>())
        feature->Hide();
    if (auto* storage = station->FindMainUI<MainUI_StorageInfo>())
        storage->Hide();
}

void IslandHudPort::ShowAfterFullScreen() {
    UIStation* station = UIStation::ExistingInstance();
    if (station == nullptr)
        return;
    if (auto* info = station->FindMainUI<MainUI_PlayerInfo>())
        info->Show();
    if (auto* feature = station->FindMainUI<MainUI_MainGameFeature>())
        feature->Show();
    if (auto* storage = station->FindMainUI<MainUI_StorageInfo>())
        storage->Show();
}

void IslandHudPort::ClickBackMainLobby() {
    UIStation* station = UIStation::ExistingInstance();
    if (auto* feature = station != nullptr ? station->FindMainUI<MainUI_MainGameFeature>() : nullptr)
        feature->ClickBackMainLobby();
}

void IslandHudPort::ShowPlayerMissions() {
    // The station is a parameter and not a capture: the coroutine keeps its parameters in its own
    // frame, while the captures of this temporary lambda would be gone after the first suspension.
    [](UIStation& station) -> engine::Task<void> {
        MainUI_PlayerMIssion* missions = co_await station.CallMainUI<MainUI_PlayerMIssion>();
        if (missions != nullptr)
            missions->Show(nullptr, nullptr);
    }(UIStation::Instance())
                                  .Forget();
}

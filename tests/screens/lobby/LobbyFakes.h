/*
 * Stands in for the services and screens around the lobby, recording calls and answering with a
 * result the test chose. A test installs a service fake as a shared pointer and keeps its own
 * copy, sets the result beforehand and reads the recorded calls afterwards. The failure and
 * scene-exit fakes run none of the callbacks they receive; they store them, so the test decides
 * when the flow goes on.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/lobby/services/LobbyScreenServices.h"
#include "ui/screens/MainView.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

namespace screens_test {

// Stands for a full screen of a higher folder: opening it only counts.
class StandInScreen : public MainView {
public:
    int opened = 0;
    // RegisterStandIn adds the CanvasGroup before the screen, so this lookup finds it.
    void InitSet() override { SetContentRoot(GetGameObject().GetComponent<engine::ui::CanvasGroup>()); }
    void ShowAction() override {
        ++opened;
        MainView::ShowAction();
    }
};
class MainUI_ChooseMusic : public StandInScreen {};
class MainUI_IAP : public StandInScreen {};

// The name is the key under which the lobby looks for the screen; an unregistered one makes it log
// a message and stay.
template <typename T>
void RegisterStandIn(const std::string& name) {
    engine::Templates::RegisterUI(std::string(BundleName(eBundle::MainUI)), name,
                                  [](engine::GameObject& root) {
                                      root.AddComponent<engine::ui::CanvasGroup>();
                                      root.AddComponent<T>();
                                  });
}

class CountingIslandBase : public IIslandBaseOps {
public:
    int refreshes = 0;
    ServerAPIResult result = ServerAPIResult::Success();
    engine::Task<ServerAPIResult> PointRefresh(bool, bool) override {
        // Counted before the result is returned, so a refresh that fails counts too.
        ++refreshes;
        co_return result;
    }
};

// The island purchase of the shop: each call is kept; a purchase that succeeds adds the product to
// the purchased list.
class RecordingIslandShop : public IIslandShop {
public:
    struct Call {
        std::string product;
        int nowMapID = 0;
        int announceMapID = 0;
        bool repeat = false;
    };
    std::vector<Call> calls;
    ServerAPIResult result = ServerAPIResult::Success();
    std::function<void(const std::string&)> bought;

    // The hook runs before the task completes, so the caller already finds the product owned when
    // it gets the success. A failing result skips the hook.
    engine::Task<ServerAPIResult> BuyMap(std::string productID, int nowMapID, int announceMapID) override {
        calls.push_back({productID, nowMapID, announceMapID, false});
        if (result.IsSuccess && bought)
            bought(productID);
        co_return result;
    }
    engine::Task<ServerAPIResult> BuyMap_Repeat(std::string productID, int nowMapID,
                                                int announceMapID) override {
        calls.push_back({productID, nowMapID, announceMapID, true});
        co_return result;
    }
};

// repeat retries the failed call and continuation gives up on it; a test invokes either one
// itself.
struct FailureCall {
    int code = 0;
    std::string message;
    IApiFailures::Action repeat;
    IApiFailures::Action continuation;
};

// Keeps what the failure handlers were given, so a test can act as the player.
class RecordingFailures : public IApiFailures {
public:
    std::vector<FailureCall> calls;
    std::vector<FailureCall> purchaseCalls;
    void DoError(int code, const std::string& message, Action repeat, Action continuation) override {
        calls.push_back({code, message, std::move(repeat), std::move(continuation)});
    }
    void DoError_IAP(int code, const std::string& message, Action repeat, Action continuation) override {
        purchaseCalls.push_back({code, message, std::move(repeat), std::move(continuation)});
    }
};

class RecordingSceneExits : public ISceneExits {
public:
    // One list for the different exits keeps their order visible.
    std::vector<std::string> calls;
    void SaveDifficulty() override { calls.push_back("difficulty"); }
    // closeAfter is kept, not run; a second call replaces the one stored.
    void HideAction_GridOut(std::function<void()> closeAfter) override {
        calls.push_back("song select closes");
        after = std::move(closeAfter);
    }
    void ForceBackToLobby() override { calls.push_back("island exit"); }
    std::function<void()> after;
};

}  // namespace screens_test

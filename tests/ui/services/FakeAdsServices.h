/*
 * Supplies fakes for two ad services and a recorder for request callbacks, so that a test plays ad
 * outcomes by hand. Both services store load requests in call order and answer one only when the
 * test picks it by index; an index that was not requested makes at() throw. The mobile service
 * replies with an ad object that carries its own show, reward and close events. The second service
 * instead reports through the listener passed with each load or show.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/ads/IMobileAdsService.h"
#include "ui/ads/IOtherAdsService.h"
#include "ui/ads/RewardedCallBack.h"

// Writes down which actions of a request were raised, in order.
struct CallRecord {
    std::vector<std::string> calls;

    // Every action set.
    RewardedCallBack All() {
        RewardedCallBack callBack;
        callBack.OnRewardAd_Load = Recorder("Load");
        callBack.OnRewardAd_FailLoad = Recorder("FailLoad");
        callBack.OnRewardAd_Open = Recorder("Open");
        callBack.OnRewardAd_FailShow = Recorder("FailShow");
        callBack.OnRewardAd_Close = Recorder("Close");
        callBack.OnRewardAd_EarnedReward = Recorder("EarnedReward");
        return callBack;
    }
    // The returned function points back to this record, so the record must stay alive and in place
    // for as long as a callback may run. The name is stored inside the function itself.
    std::function<void()> Recorder(std::string name) {
        return [this, name = std::move(name)] { calls.push_back(name); };
    }
};

// A loaded mobile ad whose outcome the test plays.
class FakeRewardedAd : public IMobileRewardedAd {
public:
    bool canShow = true;
    int shows = 0;
    bool destroyed = false;
    std::function<void(const MobileAdReward&)> onReward;

    bool CanShowAd() const override { return canShow && !destroyed; }
    // Showing raises no event and does not check CanShowAd; it counts the call and keeps the
    // reward handler. The test then decides the course with Open, Reward, Close or Fail.
    void Show(std::function<void(const MobileAdReward&)> handler) override {
        ++shows;
        onReward = std::move(handler);
    }
    void Destroy() override { destroyed = true; }

    void Open() { OnAdFullScreenContentOpened.Invoke(); }
    void Reward(std::string type, double amount) {
        // Before Show there is no handler, and the reward is dropped silently.
        if (onReward)
            onReward(MobileAdReward{std::move(type), amount});
    }
    void Close() { OnAdFullScreenContentClosed.Invoke(); }
    void Fail(const std::string& error) { OnAdFullScreenContentFailed.Invoke(error); }
};

// The mobile service with scripted replies: loads wait until the test answers them.
class FakeMobileAdsService : public IMobileAdsService {
public:
    struct Load {
        std::string unit;
        LoadReply reply;
    };
    int initializations = 0;
    std::vector<Load> loads;

    // Completion is reported inside this call, whereas the second service waits for CompleteInit.
    void Initialize(std::function<void()> onComplete) override {
        ++initializations;
        if (onComplete)
            onComplete();
    }
    void LoadRewarded(const std::string& adUnitId, LoadReply reply) override {
        loads.push_back({adUnitId, std::move(reply)});
    }

    // The reply gets the ad with an empty error text. canShow is set before replying because the
    // receiver may ask CanShowAd at once. The returned pointer lets the test play the ad's events
    // later.
    std::shared_ptr<FakeRewardedAd> ReplyAd(size_t index, bool canShow = true) {
        auto ad = std::make_shared<FakeRewardedAd>();
        ad->canShow = canShow;
        loads.at(index).reply(ad, "");
        return ad;
    }
    void ReplyError(size_t index, const std::string& error) { loads.at(index).reply(nullptr, error); }
};

// The second service with scripted replies.
class FakeOtherAdsService : public IOtherAdsService {
public:
    struct Call {
        std::string placement;
        std::shared_ptr<IOtherAdsCallBack> listener;
    };
    std::string gameId;
    // Starts as true, so reading false after Initialize shows that the argument arrived.
    bool testMode = true;
    // Held weakly, so this fake does not keep the initialization listener alive; load and show
    // listeners are shared and live at least as long as their stored calls.
    std::weak_ptr<IOtherAdsInitializationListener> initListener;
    int initializations = 0;
    std::vector<Call> loads;
    std::vector<Call> shows;

    void Initialize(const std::string& id, bool test,
                    std::weak_ptr<IOtherAdsInitializationListener> listener) override {
        ++initializations;
        gameId = id;
        testMode = test;
        initListener = std::move(listener);
    }
    void Load(const std::string& placementId, std::shared_ptr<IOtherAdsCallBack> listener) override {
        loads.push_back({placementId, std::move(listener)});
    }
    void Show(const std::string& placementId, std::shared_ptr<IOtherAdsCallBack> listener) override {
        shows.push_back({placementId, std::move(listener)});
    }

    // Does nothing if Initialize has not run yet or its listener is already gone.
    void CompleteInit() {
        if (auto listener = initListener.lock())
            listener->OnInitializationComplete();
    }
    void LoadSucceeds(size_t index) {
        loads.at(index).listener->OnOtherAdsAdLoaded(loads.at(index).placement);
    }
    void LoadFails(size_t index) {
        loads.at(index).listener->OnOtherAdsFailedToLoad(loads.at(index).placement, OtherAdsLoadError::NoFill,
                                                         "no fill");
    }
    void ShowStarts(size_t index) {
        shows.at(index).listener->OnOtherAdsShowStart(shows.at(index).placement);
    }
    void ShowCompletes(size_t index, OtherAdsShowCompletionState state) {
        shows.at(index).listener->OnOtherAdsShowComplete(shows.at(index).placement, state);
    }
    void ShowFails(size_t index) {
        shows.at(index).listener->OnOtherAdsShowFailure(shows.at(index).placement,
                                                        OtherAdsShowError::VideoPlayerError, "player error");
    }
};

/*
 * Keeps the chosen ad back end and the two replaceable services in one function-local state that
 * the static calls share. Init must run first: it builds one back end around a service and starts
 * it, and until then requests are dropped. A service set beforehand takes the place of the desktop
 * default. Reset empties the state, after which Init can choose again.
 */
#include "ui/ads/AdsManager.h"

#include <utility>

#include "core/base/SingletonReset.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "ui/ads/AdsSetting.h"
#include "ui/ads/AdsSystem_Mobile.h"
#include "ui/ads/AdsSystem_Other.h"
#include "ui/ads/DesktopMobileAdsService.h"
#include "ui/ads/DesktopOtherAdsService.h"

namespace {

struct AdsState {
    std::shared_ptr<IAdsSystem> system;
    std::shared_ptr<IMobileAdsService> mobileService;
    std::shared_ptr<IOtherAdsService> otherService;
    bool resetRegistered = false;
};

// The first access registers Reset with SingletonReset; Reset leaves resetRegistered set, so the
// hook is not added twice.
AdsState& State() {
    static AdsState state;
    if (!state.resetRegistered) {
        state.resetRegistered = true;
        SingletonReset::Register([] { AdsManager::Reset(); });
    }
    return state;
}

}  // namespace

void AdsManager::Init() {
    AdsState& state = State();
    if (state.system) {
        engine::Log::Warning("AdsManager.Init: the ad back end is already chosen");
        return;
    }
    if (engine::Platform::IsMobile()) {
        if (!state.mobileService)
            state.mobileService = std::make_shared<DesktopMobileAdsService>();
        state.system = std::make_shared<AdsSystem_Mobile>(state.mobileService);
    } else {
        if (!state.otherService)
            state.otherService = std::make_shared<DesktopOtherAdsService>(
                DesktopOtherAdsService::ModeNamed(AdsSetting::Instance().DesktopStandIn));
        state.system = std::make_shared<AdsSystem_Other>(state.otherService);
    }
    // Init is separate from construction because AdsSystem_Other::Init calls weak_from_this, which
    // is empty until a shared_ptr owns the object.
    state.system->Init();
}

void AdsManager::ShowInterstitial(InterstitialCallBack callBack) {
    if (IAdsSystem* system = AdsSystem())
        system->ShowInterstitial(callBack);
}

void AdsManager::ShowRewarded(RewardedCallBack callBack) {
    IAdsSystem* system = AdsSystem();
    if (!system) {
        engine::Log::Warning("AdsManager.ShowRewarded before Init: ignored");
        return;
    }
    system->ShowRewarded(std::move(callBack));
}

void AdsManager::ShowBanner(BannerCallBack callBack) {
    if (IAdsSystem* system = AdsSystem())
        system->ShowBanner(callBack);
}

IAdsSystem* AdsManager::AdsSystem() {
    return State().system.get();
}

// A back end that already runs keeps its own pointer to the old service; passing null makes the
// next Init fall back to the desktop one.
void AdsManager::SetMobileAdsService(std::shared_ptr<IMobileAdsService> service) {
    State().mobileService = std::move(service);
}

void AdsManager::SetOtherAdsService(std::shared_ptr<IOtherAdsService> service) {
    State().otherService = std::move(service);
}

void AdsManager::Reset() {
    AdsState& state = State();
    state.system.reset();
    state.mobileService.reset();
    state.otherService.reset();
}

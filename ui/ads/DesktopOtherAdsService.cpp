#include "ui/ads/DesktopOtherAdsService.h"

#include <utility>

#include "engine/base/MainThread.h"

void DesktopOtherAdsService::Initialize(const std::string&, bool,
                                        std::weak_ptr<IOtherAdsInitializationListener> listener) {
    engine::MainThread::Post([listener = std::move(listener)] {
        if (auto alive = listener.lock())
            alive->OnInitializationComplete();
    });
}

void DesktopOtherAdsService::Load(const std::string& placementId,
                                  std::shared_ptr<IOtherAdsCallBack> listener) {
    if (!listener)
        return;
    engine::MainThread::Post([listener = std::move(listener), placementId] {
        listener->OnOtherAdsFailedToLoad(placementId, OtherAdsLoadError::NoFill, NoAdMessage);
    });
}

void DesktopOtherAdsService::Show(const std::string& placementId,
                                  std::shared_ptr<IOtherAdsCallBack> listener) {
    if (!listener)
        return;
    engine::MainThread::Post([listener = std::move(listener), placementId] {
        listener->OnOtherAdsShowFailure(placementId, OtherAdsShowError::NotReady, NoAdMessage);
    });
}

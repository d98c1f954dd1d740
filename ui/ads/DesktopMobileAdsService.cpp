/*
 * Posts each reply to the main thread instead of calling it directly; an empty function posts
 * nothing.
 */
#include "ui/ads/DesktopMobileAdsService.h"

#include <utility>

#include "engine/base/MainThread.h"

void DesktopMobileAdsService::Initialize(std::function<void()> onComplete) {
    if (onComplete)
        engine::MainThread::Post(std::move(onComplete));
}

void DesktopMobileAdsService::LoadRewarded(const std::string& adUnitId, LoadReply reply) {
    if (!reply)
        return;
    // The unit id is captured by copy because adUnitId is a reference.
    engine::MainThread::Post([reply = std::move(reply), adUnitId] {
        reply(nullptr, std::string(NoAdMessage) + " [" + adUnitId + "]");
    });
}

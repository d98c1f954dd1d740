#pragma once

#include "island/base/make/BuildingMakeManagerBase.h"

// Today's advert skips as the skip dialogs count them. The save's count has one owner, the rule that
// applies the skip (the device's replay or the server), so an advert skip queued in a batch that has
// not gone out yet is counted here from the queue, never raised in the save ahead of its event.
class AdsSkipCount {
public:
    AdsSkipCount() = delete;
    static constexpr int DailyMax = BuildingMakeManagerBase::AdsSkipMax;

    // Production and workplace timers: the saved count and the production queue's advert skips.
    static int MakeProduct();
    // The campfire board: the saved count and the campfire queue's advert skips.
    static int Campfire();
};

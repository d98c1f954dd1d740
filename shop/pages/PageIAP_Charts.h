/*
 * Declares a page that fills one scroll view with chart cards and keeps them for later refreshes.
 */
#pragma once

#include <vector>

#include "engine/core/ObjRef.h"
#include "engine/ui/ScrollRect.h"
#include "shop/cards/ElementIAP_Chart.h"
#include "shop/pages/PageIAP.h"

// The charts of this build's store.
class PageIAP_Charts : public PageIAP {
public:
    engine::ObjRef<engine::ui::ScrollRect> ScrollViewSong;
    // In the order built; a card's place is the index its Init received.
    std::vector<engine::ObjRef<ElementIAP_Chart>> ElementIAP_Charts;

    engine::Task<void> Init() override;
    void PageCheckIsBuy() override;
};

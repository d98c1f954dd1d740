/*
 * Builds the chart cards one after another and later refreshes their bought marks.
 */
#include "shop/pages/PageIAP_Charts.h"

#include "data/tables/manager/TableManager.h"

engine::Task<void> PageIAP_Charts::Init() {
    if (initialized)
        co_return;
    // Set before the first wait, so an Init called meanwhile does not build the cards twice.
    initialized = true;
    int index = 0;
    for (const std::string& id : TableManager::IAP_SongChartTable.PlatformIDList()) {
        ElementIAP_Chart* card = co_await NewCard<ElementIAP_Chart>(
            "ElementIAP_Chart", ScrollViewSong ? ScrollViewSong->Content() : nullptr);
        if (card == nullptr)
            co_return;
        // The index equals the card's position in ElementIAP_Charts, as both grow together.
        card->Init(id, index++, this);
        ElementIAP_Charts.push_back(card);
    }
}

void PageIAP_Charts::PageCheckIsBuy() {
    for (const auto& card : ElementIAP_Charts) {
        if (card)
            card->CheckIsBuy();
    }
}

#pragma once

// The player's currency counts shown in the options window's price block.
// Implemented by player/ (ItemManager), registered in UiServices at start-up.
class IItemCounts {
public:
    virtual ~IItemCounts() = default;
    virtual int MoneyCount() = 0;      // item 100000
    virtual int MusicCoinCount() = 0;  // item 100004
    virtual int TotalGemCount() = 0;   // items 100001 + 100002
};

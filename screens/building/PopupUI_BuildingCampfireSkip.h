#pragma once

#include <functional>
#include <string>

#include "data/map/BuildingSetting.h"
#include "player/countdown/CDSystem_Campfire_Fake.h"
#include "player/items/ItemManager.h"
#include "screens/building/PopupUI_SkipChoiceBase.h"

// Ends the wait of one refreshed campfire slot for 10 gems, one skip ticket or one rewarded advert (20
// a day, counted apart from the timers'): it checks what the preview inventory holds and the day's
// adverts, then hands the slot to the board's action, which pays on the preview and queues the skip.
class PopupUI_BuildingCampfireSkip : public PopupUI_SkipChoiceBase {
public:
    using SlotAction = std::function<void(int)>;
    static constexpr int PriceGem = BuildingSetting::Campfire_RefreshCostGem;
    static constexpr int SkipTicketID = ItemManager::SkipTicket;

    int Index = -1;

    void Show(CDSystem_Campfire_Fake& cdSystem, int index, SlotAction gem, SlotAction ticket, SlotAction ads);
    using PopupUIBase::Show;
    static void RegisterTemplate();

protected:
    void Awake() override;
    int TicketCount() const override;
    int GemCount() const override;
    // A click before the ticket's sound.
    void PlayTicketSound() const override;
    int GemPrice(int) const override { return PriceGem; }
    std::string TicketCaption() const override;
    std::string AdsCaption() const override;
    int AdsWatched() const override;
    const char* AdsLimitLog() const override;
};

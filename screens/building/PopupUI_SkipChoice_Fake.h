#pragma once

#include "player/items/ItemManager.h"
#include "screens/building/PopupUI_SkipChoiceBase.h"

// The skip dialog of the production queue, against the preview inventory: it spends the preview gems
// or ticket itself before the opener's action changes the popup's copy and queues the skip.
class PopupUI_SkipChoice_Fake : public PopupUI_SkipChoiceBase {
public:
    static constexpr int SkipTicketID = ItemManager::SkipTicket;
    static void RegisterTemplate();

protected:
    void Awake() override;
    int TicketCount() const override;
    int GemCount() const override;
    void PayGem() override;
    void PayTicket() override;
};

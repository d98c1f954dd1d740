#pragma once

#include "screens/building/PopupUI_SkipChoiceBase.h"

// The skip dialog of the crafting workplaces, against the player's own inventory: it only checks the
// gems or the ticket; the opener's action asks the workplace manager, which spends and skips.
class PopupUI_SkipChoice : public PopupUI_SkipChoiceBase {
public:
    static void RegisterTemplate();

protected:
    void Awake() override;
    int TicketCount() const override;
    int GemCount() const override;

private:
    engine::ScopedConnection tickets_;
};

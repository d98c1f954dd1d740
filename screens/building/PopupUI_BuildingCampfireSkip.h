#pragma once

#include <functional>
#include <vector>
#include "data/map/BuildingSetting.h"
#include "player/items/ItemManager.h"

#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/countdown/CDSystem_Campfire_Fake.h"
#include "ui/popup/PopupUIBase.h"
#include "ui/popups/ElementGem.h"
#include "widgets/cells/ElementTime.h"

// Ends the wait of one refreshed campfire slot for 10 gems, one skip ticket or one rewarded advert (20
// a day): it checks what the preview inventory holds and the day's adverts, then hands the slot to the
// board's action, which pays on the preview and queues the skip.
class PopupUI_BuildingCampfireSkip : public PopupUIBase {
public:
    using SlotAction = std::function<void(int)>;
    static constexpr int GemPrice = BuildingSetting::Campfire_RefreshCostGem;
    static constexpr int SkipTicketID = ItemManager::SkipTicket;

    engine::ObjRef<::ElementTime> ElementTime;
    engine::ObjRef<::ElementGem> ElementGem;
    engine::ObjRef<engine::ui::Button> ButtonGemSkip;
    engine::ObjRef<engine::ui::Button> ButtonTicketSkip;
    engine::ObjRef<engine::ui::Button> ButtonAdsSkip;
    engine::ObjRef<engine::ui::Text> TextTicketCount;
    engine::ObjRef<engine::ui::Text> TextAds;
    engine::ObjRef<engine::ui::Text> TextAdsTimes;
    engine::ObjRef<engine::ui::Button> ButtonX;

    int Index = -1;
    SlotAction GemSkipCallBack;
    SlotAction TicketSkipCallBack;
    SlotAction AdsSkipCallBack;

    void Show(CDSystem_Campfire_Fake& cdSystem, int index, SlotAction gem, SlotAction ticket, SlotAction ads);
    using PopupUIBase::Show;
    void SetupAdsTimes();
    void ClickGemSkip();
    void ClickTicketSkip();
    void ClickAdsSkip();
    void ClickX();
    void Hide() override;
    void EscapeDo() override { ClickX(); }
    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    void ShowTickets();
    engine::ScopedConnection timeChange_;
    engine::ScopedConnection finish_;
    std::vector<engine::ScopedConnection> clicks_;
};

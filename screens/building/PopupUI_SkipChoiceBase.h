#pragma once

#include <functional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/countdown/CDSystem.h"
#include "ui/popup/PopupUIBase.h"
#include "ui/popups/ElementGem.h"
#include "widgets/cells/ElementTime.h"

// What the two timer skip dialogs share: the remaining time and the gem price that follows it (the
// price of the whole minutes left), the ticket that takes one hour off, the rewarded advert that takes
// one hour off at most 20 times a day, and closing when the bound countdown ends. A granted choice
// runs the opener's action and closes; nothing here writes the save.
class PopupUI_SkipChoiceBase : public PopupUIBase {
public:
    using Action = std::function<void()>;

    engine::ObjRef<engine::ui::Button> ButtonGemSkip;
    engine::ObjRef<::ElementGem> ElementGem;
    engine::ObjRef<engine::ui::Button> ButtonTicketSkip;
    engine::ObjRef<engine::ui::Text> TextTicket;
    engine::ObjRef<engine::ui::Text> TextTicketCount;
    engine::ObjRef<engine::ui::Button> ButtonAdsSkip;
    engine::ObjRef<engine::ui::Text> TextAds;
    engine::ObjRef<engine::ui::Text> TextAdsTimes;
    engine::ObjRef<::ElementTime> ElementTime;
    engine::ObjRef<engine::ui::Button> ButtonX;

    CDSystem* BoundCDSystem() const { return cdSystem_; }
    int SkipCostGem = 0;
    Action GemSkipCallBack;
    Action TicketSkipCallBack;
    Action AdsSkipCallBack;

    // Binds a running countdown and the three actions.
    void Show(CDSystem& cdSystem, Action gemSkipCallBack, Action ticketSkipCallBack, Action adsSkipCallBack);
    using PopupUIBase::Show;
    void SetCallBack(Action gem, Action ticket, Action ads);
    void SetupAdsTimes();
    // The price and the time label of the remaining seconds.
    void OnCDTimeChange(CDSystem& cdSystem);

    virtual void ClickGemSkip() = 0;
    virtual void ClickTicketSkip() = 0;
    void ClickAdsSkip();
    void ClickX();
    void Hide() override;
    void EscapeDo() override { ClickX(); }

    // The gem price of the remaining seconds: the whole minutes' price.
    static int PriceOf(int remainSecond);

protected:
    void Awake() override;
    virtual int TicketCount() const = 0;
    void ShowTicketCount(int count);
    void Unbind();
    static void BuildTemplate(engine::GameObject& root, PopupUI_SkipChoiceBase& popup);

private:
    CDSystem* cdSystem_ = nullptr;
    engine::ScopedConnection timeChange_;
    engine::ScopedConnection finish_;
    std::vector<engine::ScopedConnection> clicks_;
};

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/countdown/CDSystem.h"
#include "ui/popup/PopupUIBase.h"
#include "ui/popups/ElementGem.h"
#include "widgets/cells/ElementTime.h"

// What the skip dialogs share: the remaining time of the bound countdown and the gem price (for the
// timers the price of the whole minutes left), the ticket and the rewarded advert (at most 20 a day)
// with their captions and the day's adverts left, and closing when the countdown ends. A granted choice
// runs the opener's action and closes; nothing here writes the save. A gem or ticket tap checks what the
// kind's inventory holds (an error sound and message when short), lets the kind pay, then runs the action.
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

    void ClickGemSkip();
    void ClickTicketSkip();
    void ClickAdsSkip();
    void ClickX();
    void Hide() override;
    void EscapeDo() override { ClickX(); }

    // The gem price of the remaining seconds: the whole minutes' price.
    static int PriceOf(int remainSecond);

protected:
    // Where the dialog's parts stand: its height and the heights of what it places by it.
    struct Layout {
        float height = 640.0f;
        float ribbonY = 300.0f;
        float timeY = 180.0f;
        float columnHeight = 300.0f;
        float buttonY = -130.0f;
        // The captions of the ticket and the advert above their buttons.
        float captionY = 60.0f;
        float captionHeight = 60.0f;
    };
    void Awake() override;
    virtual int TicketCount() const = 0;
    // The gems the kind's inventory holds.
    virtual int GemCount() const = 0;
    // What the kind spends itself before the action (the production queue's preview); nothing here.
    virtual void PayGem() {}
    virtual void PayTicket() {}
    // The sound of a granted ticket tap.
    virtual void PlayTicketSound() const;
    // The price of the remaining seconds (the timers': PriceOf).
    virtual int GemPrice(int remainSecond) const { return PriceOf(remainSecond); }
    // The captions above the ticket's and the advert's buttons (the timers': one hour off each).
    virtual std::string TicketCaption() const;
    virtual std::string AdsCaption() const;
    // The day's advert skips so far, and the log line of a refused one (the timers': production's).
    virtual int AdsWatched() const;
    virtual const char* AdsLimitLog() const;
    void ShowTicketCount(int count);
    // The ticket count follows the preview inventory's tickets.
    void FollowPreviewTickets();
    static int PreviewTicketCount();
    void Unbind();
    // The timers' layout, or another.
    static void BuildTemplate(engine::GameObject& root, PopupUI_SkipChoiceBase& popup);
    static void BuildTemplate(engine::GameObject& root, PopupUI_SkipChoiceBase& popup, const Layout& layout);

private:
    CDSystem* cdSystem_ = nullptr;
    engine::ScopedConnection timeChange_;
    engine::ScopedConnection finish_;
    std::vector<engine::ScopedConnection> clicks_;
    engine::ScopedConnection previewTickets_;
};

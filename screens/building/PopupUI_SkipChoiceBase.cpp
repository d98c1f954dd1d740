/*
 * Runs a dialog that offers to skip a countdown for gems, a ticket or a rewarded advert. Show
 * binds one CDSystem and the three actions, then paints every label; from then on the countdown's
 * events update the price and time or close the dialog. Each tap handler checks its own limit, and
 * the gem and ticket handlers call the subclass's payment hook before the opener's action. Hide
 * drops the countdown binding, so each opening needs a new Show with a countdown. BuildTemplate
 * creates the widgets that these methods fill.
 */
#include "screens/building/PopupUI_SkipChoiceBase.h"

#include <string>
#include <utility>

#include "core/localization/LocalizationManager.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "player/items/ItemManager.h"
#include "player/items/ItemManager_Fake.h"
#include "screens/building/AdsSkipCount.h"
#include "ui/ads/AdsManager.h"
#include "ui/ads/RewardedCallBack.h"
#include "ui/layout/LocalizedText.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/MessageManager.h"
#include "widgets/popups/RewardPopupLayout.h"
#include "widgets/templates/CellTemplates.h"

namespace {

std::string UI(const char* key, std::vector<std::string> args = {}) {
    return LocalizationManager::GetTranslation(LocalizationTable::UI, key, args);
}

}  // namespace

int PopupUI_SkipChoiceBase::PriceOf(int remainSecond) {
    // Integer division drops the unfinished minute: 125 seconds are priced as 2 minutes, and 59
    // seconds as 0.
    return ItemManager::MathSkipGemCost(remainSecond / 60);
}

void PopupUI_SkipChoiceBase::Show(CDSystem& cdSystem, Action gemSkipCallBack, Action ticketSkipCallBack,
                                  Action adsSkipCallBack) {
    PopupUIBase::Show();
    // The dialog may be shown again without a Hide in between, so the old countdown is released
    // first and can no longer repaint or close it.
    Unbind();
    // The countdown is borrowed, not owned. The pointer is null again after Hide, so users of
    // BoundCDSystem must check it.
    cdSystem_ = &cdSystem;
    timeChange_ = cdSystem.OnCDTimeChange.Connect([this](CDSystem& cd) { OnCDTimeChange(cd); }, Lifetime());
    finish_ = cdSystem.OnCDFinish.Connect([this](CDSystem&) { Hide(); }, Lifetime());
    SetCallBack(std::move(gemSkipCallBack), std::move(ticketSkipCallBack), std::move(adsSkipCallBack));
    if (TextTicket)
        TextTicket->SetText(TicketCaption());
    if (TextAds)
        TextAds->SetText(AdsCaption());
    ShowTicketCount(TicketCount());
    SetupAdsTimes();
    // Called by hand for the first paint, since the event only brings later changes. It also sets
    // SkipCostGem, which the gem tap compares and charges.
    OnCDTimeChange(cdSystem);
}

void PopupUI_SkipChoiceBase::SetCallBack(Action gem, Action ticket, Action ads) {
    GemSkipCallBack = std::move(gem);
    TicketSkipCallBack = std::move(ticket);
    AdsSkipCallBack = std::move(ads);
}

std::string PopupUI_SkipChoiceBase::TicketCaption() const {
    // The inner translation formats the hour text, which then becomes the argument of the outer
    // sentence.
    return UI("TicketSkipTime", {UI("Format_H", {"1"})});
}

std::string PopupUI_SkipChoiceBase::AdsCaption() const {
    return UI("Format_H", {"-1"});
}

int PopupUI_SkipChoiceBase::AdsWatched() const {
    return AdsSkipCount::MakeProduct();
}

const char* PopupUI_SkipChoiceBase::AdsLimitLog() const {
    return "每日製造廣告收看次數已達上限";
}

void PopupUI_SkipChoiceBase::SetupAdsTimes() {
    // If DailyMax is 20 and 18 adverts were watched, 2 are left and the button works. At 20 it is
    // disabled, and at 21 the label shows 0 instead of -1.
    const int left = AdsSkipCount::DailyMax - AdsWatched();
    if (ButtonAdsSkip)
        ButtonAdsSkip->SetInteractable(left > 0);
    if (TextAdsTimes)
        TextAdsTimes->SetText(UI("DailyAdsTimes", {std::to_string(std::max(0, left))}));
}

void PopupUI_SkipChoiceBase::OnCDTimeChange(CDSystem& cdSystem) {
    const int remain = cdSystem.RemainSecond();
    // The price is kept in a field so that the label, the check in ClickGemSkip and a subclass's
    // PayGem all use the same number.
    SkipCostGem = GemPrice(remain);
    if (ElementGem)
        ElementGem->SetData(SkipCostGem);
    if (ElementTime)
        ElementTime->SetData(remain);
}

void PopupUI_SkipChoiceBase::ClickGemSkip() {
    if (!IsShow())
        return;
    // Holding exactly the price is enough. When short, the dialog stays open and neither PayGem
    // nor the action runs.
    if (GemCount() < SkipCostGem) {
        SoundManager::Instance().PlaySound(eSound::SE_Error);
        MessageManager::Error_GemNotEnough().Forget();
        return;
    }
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    // Payment comes before the action, so the action already sees the reduced inventory when the
    // subclass spends here. The base hook does nothing and leaves spending to the action.
    PayGem();
    // Running a local copy keeps the function alive if the action replaces the callbacks through
    // SetCallBack or Show.
    if (Action action = GemSkipCallBack)
        action();
    Hide();
}

void PopupUI_SkipChoiceBase::ClickTicketSkip() {
    if (!IsShow())
        return;
    if (TicketCount() <= 0) {
        SoundManager::Instance().PlaySound(eSound::SE_Error);
        MessageManager::Error_SkipTicketNotEnough().Forget();
        return;
    }
    PlayTicketSound();
    // The same order as for gems: the subclass pays first, then the action runs, then the dialog
    // closes.
    PayTicket();
    if (Action action = TicketSkipCallBack)
        action();
    Hide();
}

void PopupUI_SkipChoiceBase::PlayTicketSound() const {
    SoundManager::Instance().PlaySound(eSound::SkipTicket);
}

void PopupUI_SkipChoiceBase::ClickAdsSkip() {
    if (!IsShow())
        return;
    // The limit is checked again at the tap, because the button state was set by SetupAdsTimes and
    // may be out of date. With DailyMax 20, the twentieth advert passes at 19 watched and the next
    // is refused at 20.
    if (AdsWatched() > AdsSkipCount::DailyMax - 1) {
        engine::Log::Warning(AdsLimitLog());
        return;
    }
    RewardedCallBack callback;
    // The reward arrives later, when the dialog may be gone. The callback therefore holds an
    // ObjRef it can test, not a bare this.
    engine::ObjRef<PopupUI_SkipChoiceBase> self = this;
    callback.OnRewardAd_EarnedReward = [self] {
        // A reward that comes after the dialog was closed or destroyed runs no action.
        if (!self || !self->IsShowOrWait())
            return;
        if (Action action = self->AdsSkipCallBack)
            action();
        self->Hide();
    };
    AdsManager::ShowRewarded(std::move(callback));
}

void PopupUI_SkipChoiceBase::ClickX() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Cancel);
    Hide();
}

void PopupUI_SkipChoiceBase::Hide() {
    PopupUIBase::Hide();
    // Without this the countdown would go on updating a closed dialog, and cdSystem_ could outlive
    // the countdown it points to.
    Unbind();
}

void PopupUI_SkipChoiceBase::Unbind() {
    timeChange_.Disconnect();
    finish_.Disconnect();
    cdSystem_ = nullptr;
}

void PopupUI_SkipChoiceBase::ShowTicketCount(int count) {
    if (TextTicketCount)
        LocalizedText::Attach(*TextTicketCount, "UI", "TicketRemain", {std::to_string(count)});
}

int PopupUI_SkipChoiceBase::PreviewTicketCount() {
    return ItemManager_Fake::GetFakeItemCount(ItemManager::SkipTicket);
}

void PopupUI_SkipChoiceBase::FollowPreviewTickets() {
    // The event covers every item of the preview inventory, so other item ids are filtered out
    // before the label is painted.
    previewTickets_ = ItemManager_Fake::OnItemCountChange_Fake().Connect(
        [this](int itemID, int count) {
            if (itemID == ItemManager::SkipTicket)
                ShowTicketCount(count);
        },
        Lifetime());
}

void PopupUI_SkipChoiceBase::Awake() {
    if (ButtonGemSkip)
        clicks_.push_back(ButtonGemSkip->OnClick().Connect([this] { ClickGemSkip(); }, Lifetime()));
    if (ButtonTicketSkip)
        clicks_.push_back(ButtonTicketSkip->OnClick().Connect([this] { ClickTicketSkip(); }, Lifetime()));
    if (ButtonAdsSkip)
        clicks_.push_back(ButtonAdsSkip->OnClick().Connect([this] { ClickAdsSkip(); }, Lifetime()));
    if (ButtonX)
        clicks_.push_back(ButtonX->OnClick().Connect([this] { ClickX(); }, Lifetime()));
    // The ticket text contains a number, so after a language change it is rebuilt from the current
    // count, read through the subclass's TicketCount.
    clicks_.push_back(LocalizationManager::LanguageChangeEvent().Connect(
        [this] { ShowTicketCount(TicketCount()); }, Lifetime()));
}

void PopupUI_SkipChoiceBase::BuildTemplate(engine::GameObject& root, PopupUI_SkipChoiceBase& popup) {
    BuildTemplate(root, popup, Layout{});
}

void PopupUI_SkipChoiceBase::BuildTemplate(engine::GameObject& root, PopupUI_SkipChoiceBase& popup,
                                           const Layout& layout) {
    // The width is fixed and only the height comes from the layout. Three columns of 360 set 390
    // apart take 1140 of the 1240 units.
    const engine::Vector2 size{1240.0f, layout.height};
    engine::GameObject& group = RewardPopupLayout::Panel(root, size);
    LocalizedText::Attach(RewardPopupLayout::Ribbon(group, {0.0f, layout.ribbonY}, 560.0f), "UI",
                          "SkipChoiceTitle");
    engine::GameObject& time = engine::GameObject::CreateUI("ElementTime", &group);
    time.GetRectTransform()->SetAnchoredPosition({0.0f, layout.timeY});
    time.GetRectTransform()->SetSizeDelta({500.0f, 70.0f});
    auto& timeCell = time.AddComponent<::ElementTime>();
    timeCell.TextTime =
        PopupLayout::Label(time, "TextTime", {0.0f, 0.0f}, {500.0f, 70.0f}, 52, PopupLayout::TitleColor);
    popup.ElementTime = &timeCell;

    // Builds one choice: a dark back box, then the button over it. The caller adds what differs
    // between the three.
    auto column = [&](const char* name, float x, engine::Color color,
                      const char* caption) -> engine::ui::Button& {
        PopupLayout::Box(group, std::string(name) + "Back", {x, -40.0f}, {360.0f, layout.columnHeight},
                         {0.08f, 0.11f, 0.18f, 0.9f});
        auto& button = PopupLayout::TextButton(group, name, {x, layout.buttonY}, {300.0f, 100.0f}, color, "");
        // The caption is moved up to 27 so that a second line, the gem price, ticket count or
        // adverts left, fits at -26 in the same button.
        if (engine::GameObject* text = button.GetGameObject().FindChild("Text")) {
            auto* label = text->GetComponent<engine::ui::Text>();
            LocalizedText::Attach(*label, "UI", caption);
            label->SetFontSize(34);
            text->GetRectTransform()->SetAnchoredPosition({0.0f, 27.0f});
            text->GetRectTransform()->SetSizeDelta({300.0f, 46.0f});
        }
        return button;
    };
    popup.ButtonGemSkip = column("ButtonGemSkip", -390.0f, {0.62f, 0.30f, 0.78f, 1.0f}, "SkipGem");
    popup.ElementGem =
        &CellTemplates::Gem(popup.ButtonGemSkip->GetGameObject(), "ElementGem", {0.0f, -26.0f});
    LocalizedText::Attach(PopupLayout::Label(group, "TextGemInfo", {-390.0f, 40.0f}, {340.0f, 100.0f}, 30),
                          "UI", "SkipGemInfo");

    popup.ButtonTicketSkip = column("ButtonTicketSkip", 0.0f, {0.20f, 0.52f, 0.80f, 1.0f}, "SkipTicket");
    popup.TextTicket =
        PopupLayout::Label(group, "TextTicket", {0.0f, layout.captionY}, {340.0f, layout.captionHeight}, 30);
    popup.TextTicketCount = PopupLayout::Label(popup.ButtonTicketSkip->GetGameObject(), "TextTicketCount",
                                               {0.0f, -26.0f}, {300.0f, 40.0f}, 26);

    popup.ButtonAdsSkip = column("ButtonAdsSkip", 390.0f, PopupLayout::ConfirmColor, "SkipAds");
    popup.TextAds =
        PopupLayout::Label(group, "TextAds", {390.0f, layout.captionY}, {340.0f, layout.captionHeight}, 30);
    popup.TextAdsTimes = PopupLayout::Label(popup.ButtonAdsSkip->GetGameObject(), "TextAdsTimes",
                                            {0.0f, -26.0f}, {300.0f, 40.0f}, 26);
    popup.ButtonX = PopupLayout::CloseButton(group, size);
}

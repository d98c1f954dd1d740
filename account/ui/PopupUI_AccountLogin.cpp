/*
 * Offers the ways to sign in and leads their results into CreateAccountCallBack, which Show()
 * wraps around the opener's callback. The e-mail popups and the platform logins receive that
 * wrapper directly, while a guest sign-in passes through GuestLoginCallBack first. Click() lets a
 * choice through only while the popup is shown. Callbacks that may arrive late hold the popup by
 * ObjRef and look it up again when they run. Show() has to come before a press, as it sets both
 * callbacks and the layout.
 */
#include "account/ui/PopupUI_AccountLogin.h"

#include <memory>
#include <utility>

#include "account/login/AppleSignInBase.h"
#include "account/login/LoginManager.h"
#include "account/ui/AccountTemplates.h"
#include "account/ui/PopupUI_AccountEmailLogin.h"
#include "account/ui/PopupUI_AccountEmailRegister.h"
#include "core/services/CoreServices.h"
#include "core/sound/SoundManager.h"
#include "engine/tasks/RunOwned.h"
#include "ui/buttons/EventTriggerListener.h"
#include "ui/station/UIStation.h"
#include "widgets/MessageManager.h"

void PopupUI_AccountLogin::Show(AuthCallback createAccountCallBack, std::function<void()> cancelCallBack) {
    PopupUIBase::Show();
    engine::ObjRef<PopupUI_AccountLogin> self(*this);
    // The opener's callback runs first and the popup is looked up afterwards, since the callback
    // may already have hidden or destroyed it. A failure leaves the popup open for another choice.
    CreateAccountCallBack = [given = std::move(createAccountCallBack), self](const AuthResult& result) {
        if (given)
            given(result);
        PopupUI_AccountLogin* popup = self.Get();
        if (result.IsSuccess && popup != nullptr && !popup->IsHide())
            popup->Hide();
    };
    CancelCallBack = std::move(cancelCallBack);
    // Only what these platforms can sign in with is offered.
    const bool apple = AppleSignInBase::IsSupported();
    if (ButtonBind_Apple)
        ButtonBind_Apple->GetGameObject().SetActive(apple);
    for (auto* button : {&ButtonBind_Twitter, &ButtonBind_FB, &ButtonBind_Google}) {
        if (*button)
            (*button)->GetGameObject().SetActive(false);
    }
    Arrange(apple);
}

void PopupUI_AccountLogin::Arrange(bool withApple) {
    engine::RectTransform* panel = RectTransformPopupGroup();
    if (panel == nullptr)
        return;
    // The template's layout is recorded before the first change. Once rows are recorded, later
    // calls start from these values and not from the current ones; otherwise each opening without
    // the Apple row would shrink the panel and shift the rows once more.
    if (placed_.empty()) {
        panelSize_ = panel->SizeDelta();
        panelPosition_ = panel->AnchoredPosition();
        engine::GameObject& group = panel->GetGameObject();
        for (int i = 0; i < group.ChildCount(); ++i) {
            engine::GameObject* child = group.GetChild(i);
            engine::RectTransform* rect = child != nullptr ? child->GetRectTransform() : nullptr;
            // The frame and the back stretch with the panel.
            if (rect != nullptr && rect->AnchorMin() == rect->AnchorMax())
                placed_.push_back({rect, rect->AnchoredPosition()});
        }
    }
    const float cut = withApple ? 0.0f : AppleRowHeight;
    // The panel keeps its top edge and loses the row at its foot: the rows above the Apple row stay where
    // they are on the screen, those below move up by the row.
    panel->SetSizeDelta({panelSize_.x, panelSize_.y - cut});
    // With a centred pivot, a panel that is 120 shorter loses 60 at the top and 60 at the foot;
    // moving it up by 60 puts the top edge back where it was.
    panel->SetAnchoredPosition({panelPosition_.x, panelPosition_.y + cut / 2.0f});
    const float appleY = AccountTemplates::LoginApple.y;
    for (const Placed& row : placed_) {
        if (engine::RectTransform* rect = row.rect.Get()) {
            // Row positions are relative to the panel, which has itself moved up by half the cut.
            // With a cut of 120, a row above gets -60, which cancels the panel's +60. The guest
            // row at -190 gets +60 and stands at -130 in the panel, or -70 on the screen counting
            // the panel's move, which is the Apple row's place.
            const float shift = row.position.y < appleY ? cut / 2.0f : -cut / 2.0f;
            rect->SetAnchoredPosition({row.position.x, row.position.y + shift});
        }
    }
}

void PopupUI_AccountLogin::LoginInfoUpdate(const std::string& text) {
    if (TextLoginInfo)
        TextLoginInfo->SetText(text);
}

// The common start of the choice handlers: a false result means that the popup is not shown and
// the handler must stop, and no sound is played then.
bool PopupUI_AccountLogin::Click() {
    if (!IsShow())
        return false;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    return true;
}

void PopupUI_AccountLogin::ClickEmailLogin() {
    if (Click())
        engine::RunOwned(Lifetime(), [this] { return OpenEmailLogin(); }).Forget();
}

void PopupUI_AccountLogin::ClickRegister() {
    if (Click())
        engine::RunOwned(Lifetime(), [this] { return OpenRegister(); }).Forget();
}

engine::Task<void> PopupUI_AccountLogin::OpenEmailLogin() {
    PopupUI_AccountEmailLogin* popup = co_await UIStation::Instance().CallPopup<PopupUI_AccountEmailLogin>();
    // The e-mail popup puts its own wrapper around this one, so a success runs the opener's
    // callback, hides this popup and then hides the e-mail popup.
    popup->Show(CreateAccountCallBack);
}

engine::Task<void> PopupUI_AccountLogin::OpenRegister() {
    PopupUI_AccountEmailRegister* popup =
        co_await UIStation::Instance().CallPopup<PopupUI_AccountEmailRegister>();
    popup->Show(CreateAccountCallBack, nullptr);
}

void PopupUI_AccountLogin::ClickTwitter() {
    Click();
}

void PopupUI_AccountLogin::ClickFB() {
    if (!Click())
        return;
    // The login may report progress after this popup is gone, so the text callback holds an ObjRef
    // instead of `this`.
    engine::ObjRef<PopupUI_AccountLogin> self(*this);
    LoginManager::DoFBLogin(CreateAccountCallBack, [self](const std::string& text) {
        if (PopupUI_AccountLogin* popup = self.Get())
            popup->LoginInfoUpdate(text);
    });
}

void PopupUI_AccountLogin::ClickApple() {
    if (!Click())
        return;
    engine::ObjRef<PopupUI_AccountLogin> self(*this);
    LoginManager::DoAppleLogin(CreateAccountCallBack, [self](const std::string& text) {
        if (PopupUI_AccountLogin* popup = self.Get())
            popup->LoginInfoUpdate(text);
    });
}

void PopupUI_AccountLogin::ClickGoogle() {
    if (!Click())
        return;
    engine::ObjRef<PopupUI_AccountLogin> self(*this);
    LoginManager::DoGoogleLogin(CreateAccountCallBack, [self](const std::string& text) {
        if (PopupUI_AccountLogin* popup = self.Get())
            popup->LoginInfoUpdate(text);
    });
}

void PopupUI_AccountLogin::ClickGuest() {
    if (Click())
        engine::RunOwned(Lifetime(), [this] { return GuestLogin(); }).Forget();
}

engine::Task<void> PopupUI_AccountLogin::GuestLogin() {
    std::shared_ptr<IGameApiChooser> api = CoreServices::GameApiChooser();
    engine::ObjRef<PopupUI_AccountLogin> self(*this);
    engine::Task<void> signIn =
        api->AccountManager().LoginAccount_Anonymously(true, [self](const AuthResult& result) {
            if (PopupUI_AccountLogin* popup = self.Get())
                popup->GuestLoginCallBack(result);
        });
    co_await std::move(signIn);
}

void PopupUI_AccountLogin::GuestLoginCallBack(const AuthResult& result) {
    // A failure was reported by the account operation; the choice stays open.
    if (!result.IsSuccess)
        return;
    // The wrapper is handed over and not called here. This popup therefore stays open until the
    // wrapper is called with a successful result, which also hides it.
    MessageManager::Tips_GuestLogin(CreateAccountCallBack).Forget();
}

void PopupUI_AccountLogin::ClickCancel() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Cancel);
    // Runs while the popup is still shown; hiding comes after it. The callback is optional, and a
    // successful sign-in does not call it.
    if (CancelCallBack)
        CancelCallBack();
    Hide();
}

void PopupUI_AccountLogin::Awake() {
    auto wire = [this](engine::ObjRef<engine::ui::Button>& button, void (PopupUI_AccountLogin::*click)()) {
        if (button)
            connections_.emplace_back(
                button->OnClick().Connect([this, click] { (this->*click)(); }, Lifetime()));
    };
    wire(ButtonBind_Email, &PopupUI_AccountLogin::ClickEmailLogin);
    wire(ButtonRegister_Email, &PopupUI_AccountLogin::ClickRegister);
    wire(ButtonBind_Twitter, &PopupUI_AccountLogin::ClickTwitter);
    wire(ButtonBind_FB, &PopupUI_AccountLogin::ClickFB);
    wire(ButtonBind_Apple, &PopupUI_AccountLogin::ClickApple);
    wire(ButtonBind_Google, &PopupUI_AccountLogin::ClickGoogle);
    wire(ButtonGuest, &PopupUI_AccountLogin::ClickGuest);
    // A click on the block object counts as a cancel, with the same IsShow() check and sound as
    // any other call of ClickCancel().
    if (engine::GameObject* block = ObjectBlock.Get())
        EventTriggerListener::Get(*block).onClick += [this](engine::GameObject&) { ClickCancel(); };
}

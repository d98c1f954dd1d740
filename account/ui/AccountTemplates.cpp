/*
 * Builds the account popups, the player tab and the account screen from layout helpers. Register
 * stores one builder per popup or screen under a bundle and a name; a builder fills the root
 * object it is given, adds the component and puts the created buttons, texts and images into that
 * component's fields. Popups with the same form share a function template. Positions count from
 * the centre of the parent with y growing upwards, so a panel 760 high reaches from -380 to 380.
 */
#include "account/ui/AccountTemplates.h"

#include <string>

#include "account/page/MainUI_Account.h"
#include "account/page/PageAccountPlayerInfo.h"
#include "account/ui/AccountArt.h"
#include "account/ui/PopupUI_AccountDelete.h"
#include "account/ui/PopupUI_AccountEmailBind.h"
#include "account/ui/PopupUI_AccountEmailLogin.h"
#include "account/ui/PopupUI_AccountEmailRegister.h"
#include "account/ui/PopupUI_AccountLogin.h"
#include "account/ui/PopupUI_AccountRePassword.h"
#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/layout/LocalizedDropdown.h"
#include "ui/layout/LocalizedText.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/screen/ScreenLayout.h"

namespace {

using P = PopupLayout;
using S = ScreenLayout;
using engine::TextAnchor;
using T = AccountTemplates;

// The string table for most captions here; a few shared ones come from "UI" or "MainGame" and name
// their table at the call.
constexpr const char* Table = "Account";
const engine::Color Field{0.05f, 0.07f, 0.11f, 1.0f};
const engine::Color Hint{0.6f, 0.65f, 0.72f, 0.7f};
const engine::Color TipColor{1.0f, 0.45f, 0.4f, 1.0f};
const engine::Color Apple{0.10f, 0.10f, 0.12f, 1.0f};
const engine::Color Guest{0.38f, 0.42f, 0.62f, 1.0f};

// The named spots belong to AccountTemplates, so a position such as LoginEmail is changed there
// and not in this file.
engine::Vector2 At(T::Spot spot) {
    return {spot.x, spot.y};
}

// At 860 wide the title leaves 70 free on either side of the popups, which are 1000 wide.
engine::ui::Text& Title(engine::GameObject& group, float y, const char* key) {
    return S::Caption(group, "TextTitle", {0.0f, y}, {860.0f, 80.0f}, 50, Table, key, P::TitleColor);
}

// A dimmed popup's panel of that size with its title.
engine::GameObject& Frame(engine::GameObject& root, engine::Vector2 size, float titleY,
                          const char* titleKey) {
    P::Stretch(root);
    // The backdrop is made before the group so that it is drawn beneath it; the other way round it
    // would cover the panel.
    P::Backdrop(root);
    engine::GameObject& group = P::PopupGroup(root, size);
    Title(group, titleY, titleKey);
    return group;
}

// A one-line input with its placeholder; a password input starts masked.
engine::ui::InputField& Input(engine::GameObject& group, const std::string& name, engine::Vector2 position,
                              float width, const char* hintKey, bool password) {
    engine::ui::Image& box = P::Box(group, name, position, {width, 96.0f}, Field);
    // The input sits on the box itself, which is therefore also its target graphic.
    auto& input = box.GetGameObject().AddComponent<engine::ui::InputField>();
    input.SetTargetGraphic(&box);
    // The text is 40 narrower than the box, 20 on either side: a 760 input shows 720 of text. The
    // placeholder uses the same width, so typing does not shift the line.
    engine::ui::Text& shown = P::Label(box.GetGameObject(), "Text", {0.0f, 0.0f}, {width - 40.0f, 90.0f}, 40,
                                       P::BodyColor, TextAnchor::MiddleLeft);
    engine::ui::Text& hint =
        S::Caption(box.GetGameObject(), "Placeholder", {0.0f, 0.0f}, {width - 40.0f, 90.0f}, 38, Table,
                   hintKey, Hint, TextAnchor::MiddleLeft);
    input.SetTextComponent(&shown);
    input.SetPlaceholder(&hint);
    // The masked start has to agree with the picture EyeToggle puts in and with the popup's flag,
    // which begins as false.
    if (password)
        input.SetContentType(engine::ui::InputField::ContentType::Password);
    return input;
}

// The eye right of a password input: its button and the picture that shows the state.
engine::ui::Button& EyeToggle(engine::GameObject& group, const std::string& name, engine::Vector2 position,
                              engine::ObjRef<engine::ui::Image>& image) {
    // Two images are stacked: this one is the button's surface, the smaller one inside it shows
    // the state. Only the inner one changes with the toggle.
    engine::ui::Image& back = P::Box(group, name, position, {96.0f, 96.0f}, P::CancelColor);
    auto& button = back.GetGameObject().AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&back);
    engine::ui::Image& picture =
        P::Box(back.GetGameObject(), "ImageShowPW", {0.0f, 0.0f}, {80.0f, 80.0f}, engine::Color::White());
    // The pointer is left to the box behind, which carries the button.
    picture.SetRaycastTarget(false);
    // The picture goes back through the parameter because the return value is already taken by the
    // button, and the popup needs both.
    image = picture;
    S::AtlasSprite(picture, AccountArt::Atlas, AccountArt::ShowPasswordMasked);
    return button;
}

engine::ui::Button& WideButton(engine::GameObject& group, const char* name, engine::Vector2 position,
                               engine::Color color, const char* key, const char* icon = nullptr) {
    // The fixed width of 720 is what the icon offset below relies on.
    engine::ui::Button& button = S::Button(group, name, position, {720.0f, 100.0f}, color, Table, key, 40);
    // Without an icon name the button has only its caption, as the confirm buttons of the forms
    // do. With one, the icon spans x -346 to -274, 14 inside the button's left edge at -360.
    if (icon != nullptr) {
        engine::ui::Image& picture = P::Box(button.GetGameObject(), "ImageIcon", {-310.0f, 0.0f},
                                            {72.0f, 72.0f}, engine::Color::White());
        picture.SetRaycastTarget(false);
        S::AtlasSprite(picture, AccountArt::Atlas, icon);
    }
    return button;
}

// Has no caption key and starts without text, because the reason to show is known only when an
// input check fails or an operation answers.
engine::ui::Text& Tip(engine::GameObject& group, float y) {
    return P::Label(group, "Text_Tip", {0.0f, y}, {860.0f, 70.0f}, 34, TipColor);
}

// The chooser of sign-in ways. Its main buttons take their places from the named spots, while the
// provider row and the info line are placed with numbers here.
void RegisterLogin() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_AccountLogin", [](engine::GameObject& root) {
            P::Stretch(root);
            // The steps of Frame are written out because this popup keeps a reference to the
            // backdrop, which Frame does not return.
            engine::ui::Image& block = P::Backdrop(root);
            const engine::Vector2 size{1000.0f, 760.0f};
            engine::GameObject& group = P::PopupGroup(root, size);
            Title(group, 300.0f, "LoginTitle");
            auto& popup = root.AddComponent<PopupUI_AccountLogin>();
            // Gives the popup the backdrop object, so it can act on it apart from the panel.
            popup.ObjectBlock = block.GetGameObject();
            popup.ButtonBind_Email = WideButton(group, "ButtonBind_Email", At(T::LoginEmail), P::ConfirmColor,
                                                "LoginEmail", AccountArt::IconEmail);
            popup.ButtonRegister_Email = WideButton(group, "ButtonRegister_Email", At(T::LoginRegister),
                                                    P::AccentColor, "RegisterEmail", AccountArt::IconEmail);
            popup.ButtonBind_Apple = WideButton(group, "ButtonBind_Apple", At(T::LoginApple), Apple,
                                                "LoginApple", AccountArt::IconApple);
            popup.ButtonGuest = WideButton(group, "ButtonGuest", At(T::LoginGuest), Guest, "LoginGuest",
                                           AccountArt::IconGuest);
            // The providers without a sign-in here share a row under the guest button (not offered).
            popup.ButtonBind_Twitter = S::Button(group, "ButtonBind_Twitter", {-240.0f, -290.0f},
                                                 {220.0f, 70.0f}, P::CancelColor, Table, "LoginTwitter", 30);
            popup.ButtonBind_FB = S::Button(group, "ButtonBind_FB", {0.0f, -290.0f}, {220.0f, 70.0f},
                                            P::CancelColor, Table, "LoginFacebook", 30);
            popup.ButtonBind_Google = S::Button(group, "ButtonBind_Google", {240.0f, -290.0f},
                                                {220.0f, 70.0f}, P::CancelColor, Table, "LoginGoogle", 30);
            // This line spans y -330 to -270 and the provider row -325 to -255, so the two would
            // overlap if both were shown.
            popup.TextLoginInfo =
                P::Label(group, "TextLoginInfo", {0.0f, -300.0f}, {860.0f, 60.0f}, 32, P::BodyColor);
        });
}

// A form's e-mail and password inputs, the password's eye beside it.
template <class Popup>
void EmailAndPassword(engine::GameObject& group, Popup& popup) {
    // Works for a popup with fields of these names, whatever its base class; one that lacks a
    // field fails to compile. It serves both the sign-in popup and the two longer forms.
    popup.InputField_Email = Input(group, "InputField_Email", At(T::FormEmail), 760.0f, "EmailHint", false);
    popup.InputField_Password =
        Input(group, "InputField_Password", At(T::FormPassword), 760.0f, "PasswordHint", true);
    // The eye takes its y from the password's spot, so both stay level if that spot moves. At x
    // 400 and 96 wide it ends at 448, inside the popup's edge at 500.
    popup.ButtonShowPW = EyeToggle(group, "ButtonShowPW", {400.0f, T::FormPassword.y}, popup.ImageShowPW);
}

// Kept apart from RegisterEmailForm because it has a single password and adds the button for a
// forgotten one.
void RegisterEmailLogin() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_AccountEmailLogin", [](engine::GameObject& root) {
            // The same size goes to Frame and to CloseButton, so the close button and the panel
            // cannot disagree.
            const engine::Vector2 size{1000.0f, 720.0f};
            // The title's centre lies 70 under the top edge: 360 - 290 here. The register and bind
            // forms keep the same distance with 380 - 310, so a change of height needs a new title
            // position.
            engine::GameObject& group = Frame(root, size, 290.0f, "EmailLoginTitle");
            auto& popup = root.AddComponent<PopupUI_AccountEmailLogin>();
            EmailAndPassword(group, popup);
            popup.Text_Tip = Tip(group, -20.0f);
            popup.ButtonForgotPassword =
                S::Button(group, "ButtonForgotPassword", {0.0f, -120.0f}, {480.0f, 70.0f}, P::CancelColor,
                          Table, "ForgotPassword", 32);
            popup.ButtonLogin =
                WideButton(group, "ButtonLogin", At(T::FormConfirm), P::ConfirmColor, "LoginButton");
            popup.ButtonX = P::CloseButton(group, size);
        });
}

// One layout for the register and bind popups, which differ only in component type, title and
// button caption. Popup needs the fields of AccountEmailFormPopup, including the second password
// and its eye.
template <class Popup>
void RegisterEmailForm(const char* name, const char* titleKey, const char* buttonKey) {
    // The lambda keeps the two key pointers and not the text behind them, so callers must pass
    // strings that live as long as the registration. String literals do.
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), name, [titleKey, buttonKey](engine::GameObject& root) {
            const engine::Vector2 size{1000.0f, 760.0f};
            engine::GameObject& group = Frame(root, size, 310.0f, titleKey);
            auto& popup = root.AddComponent<Popup>();
            EmailAndPassword(group, popup);
            popup.InputField_Password2 =
                Input(group, "InputField_Password2", At(T::FormPassword2), 760.0f, "Password2Hint", true);
            // The second eye has its own button and picture, so the confirmation can be shown
            // while the first password stays masked.
            popup.ButtonShowPW2 =
                EyeToggle(group, "ButtonShowPW2", {400.0f, T::FormPassword2.y}, popup.ImageShowPW2);
            // The tip is 120 lower than in the sign-in popup, which has no second password to make
            // room for.
            popup.Text_Tip = Tip(group, -140.0f);
            popup.ButtonBind =
                WideButton(group, "ButtonBind", At(T::FormConfirm), P::ConfirmColor, buttonKey);
            popup.ButtonX = P::CloseButton(group, size);
        });
}

// Asks for an address only, so it uses neither EmailAndPassword nor the shared form spots; its
// positions are fixed here for the lower panel of 600.
void RegisterRePassword() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_AccountRePassword", [](engine::GameObject& root) {
            const engine::Vector2 size{1000.0f, 600.0f};
            engine::GameObject& group = Frame(root, size, 230.0f, "RePasswordTitle");
            S::Caption(group, "TextInfo", {0.0f, 140.0f}, {860.0f, 70.0f}, 32, Table, "RePasswordInfo",
                       P::BodyColor);
            auto& popup = root.AddComponent<PopupUI_AccountRePassword>();
            // With no eye beside it the input can be centred and wider: 800 leaves 100 on either
            // side of the panel.
            popup.InputField_Email =
                Input(group, "InputField_Email", {0.0f, 30.0f}, 800.0f, "EmailHint", false);
            popup.Text_Tip = Tip(group, -70.0f);
            popup.ButtonRePassword =
                WideButton(group, "ButtonRePassword", {0.0f, -190.0f}, P::ConfirmColor, "RePasswordButton");
            popup.ButtonX = P::CloseButton(group, size);
        });
}

// Shows which account is meant, a hint, an input and two buttons, from top to bottom.
void RegisterDelete() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_AccountDelete", [](engine::GameObject& root) {
            const engine::Vector2 size{1000.0f, 800.0f};
            engine::GameObject& group = Frame(root, size, 320.0f, "DeleteTitle");
            auto& popup = root.AddComponent<PopupUI_AccountDelete>();
            // The info spans y 80 to 260, the hint -10 to 80 and the input -108 to -12. They stack
            // without overlapping but with almost no slack, so making one taller means moving the
            // others.
            popup.Text_AccountInfo =
                P::Label(group, "Text_AccountInfo", {0.0f, 170.0f}, {860.0f, 180.0f}, 36, P::BodyColor);
            // Two lines in the longer languages.
            S::Caption(group, "TextHint", {0.0f, 35.0f}, {900.0f, 90.0f}, 32, Table, "DeleteHint",
                       P::TitleColor);
            popup.InputDelete = Input(group, "InputDelete", {0.0f, -60.0f}, 600.0f, "DeleteInputHint", false);
            popup.TextInfo = Tip(group, -160.0f);
            // The two buttons mirror each other at x -210 and 210. At 340 wide they reach -40 and
            // 40, which leaves a gap of 80 between them.
            popup.ButtonCancel = S::Button(group, "ButtonCancel", {-210.0f, -290.0f}, {340.0f, 100.0f},
                                           P::CancelColor, "UI", "Cancel", 40);
            popup.ButtonDelete = S::Button(group, "ButtonDelete", {210.0f, -290.0f}, {340.0f, 100.0f},
                                           {0.72f, 0.22f, 0.22f, 1.0f}, Table, "DeleteButton", 40);
        });
}

// Makes one provider's row and returns references to the parts the page works with: the title, the
// button and the state picture. The icon and the background are not handed out.
ElementBind BindRow(engine::GameObject& page, const char* name, float y, const char* key, const char* icon) {
    engine::GameObject& row = S::Node(page, name, {-250.0f, y}, {760.0f, 90.0f});
    S::Box(row, "ImageRow", {0.0f, 0.0f}, {760.0f, 90.0f}, S::PanelLight);
    engine::ui::Image& picture =
        S::Box(row, "ImageIcon", {-330.0f, 0.0f}, {64.0f, 64.0f}, engine::Color::White());
    S::AtlasSprite(picture, AccountArt::Atlas, icon);
    ElementBind element;
    // The page writes the bound address over the caption.
    engine::ui::Text& title =
        S::Label(row, "TextTitle", {-20.0f, 0.0f}, {520.0f, 80.0f}, 36, S::Body, TextAnchor::MiddleLeft);
    LocalizedText::Attach(title, Table, key);
    element.TextTitle = title;
    // The button must stay a direct child of the row, because BuildPage finds the rows it hides
    // through this button's parent.
    engine::ui::Button& button =
        S::Button(row, "ButtonBind", {300.0f, 0.0f}, {140.0f, 70.0f}, S::Step, Table, "BindButton", 32);
    element.ButtonBind = button;
    // A row starts with the not-bound picture, since nothing about the account has been looked up
    // while the layout is being built.
    engine::ui::Image& state =
        S::Box(row, "ImageBindState", {190.0f, 0.0f}, {60.0f, 60.0f}, engine::Color::White());
    S::AtlasSprite(state, AccountArt::Atlas, AccountArt::BindOff);
    element.ImageBindState = state;
    return element;
}

// Fills a page whose object and component already exist; AccountPage makes both first. The parent
// is not needed for that.
void BuildPage(engine::GameObject& parent, PagePlayerAccount& page) {
    engine::GameObject& object = page.GetGameObject();
    (void)parent;
    // Matches the size AccountPage gives the page's object, so the usable area is x -780 to 780
    // and y -430 to 430.
    S::Framed(object, "ImagePanel", {0.0f, 0.0f}, {1560.0f, 860.0f}, S::Panel);
    engine::ui::Image& head =
        S::Box(object, "ButtonChooseHead", {-560.0f, 250.0f}, {220.0f, 220.0f}, S::TabOff);
    // The box must take the pointer for the button placed on it to be clickable, so this is
    // switched on explicitly.
    head.SetRaycastTarget(true);
    auto& headButton = head.GetGameObject().AddComponent<engine::ui::Button>();
    headButton.SetTargetGraphic(&head);
    // The avatar is 200 in a box of 220, which leaves a frame of 10 around it.
    engine::ui::Image& headPicture =
        S::Box(head.GetGameObject(), "ImageHead", {0.0f, 0.0f}, {200.0f, 200.0f}, engine::Color::White());
    page.ButtonChooseHead = headButton;
    page.ImageHead = headPicture;
    page.TextPlayerName = S::Label(object, "TextPlayerName", {-150.0f, 300.0f}, {560.0f, 80.0f}, 48, S::Title,
                                   TextAnchor::MiddleLeft);
    page.ButtonEditPlayerName = S::Button(object, "ButtonEditPlayerName", {250.0f, 300.0f}, {200.0f, 80.0f},
                                          S::Step, Table, "EditName", 34);
    // A player id is 28 letters: on one line beside its Copy button at every screen size.
    page.TextPlayerID = S::Label(object, "TextPlayerID", {-150.0f, 200.0f}, {560.0f, 70.0f}, 28, S::Body,
                                 TextAnchor::MiddleLeft);
    page.ButtonCopyPlayerID = S::Button(object, "ButtonCopyPlayerID", {250.0f, 200.0f}, {200.0f, 70.0f},
                                        S::Step, Table, "CopyID", 32);
    // The rows are 90 high and 110 apart, which leaves 20 between them; a further row would have
    // to keep that step.
    page.ElementBind_Email = BindRow(object, "ElementBind_Email", 60.0f, "BindEmail", AccountArt::IconEmail);
    // The rows that are not offered are still built, so the page's fields for them refer to real
    // objects; they are switched off below.
    page.ElementBind_Twitter =
        BindRow(object, "ElementBind_Twitter", -50.0f, "BindTwitter", AccountArt::IconAccount);
    page.ElementBind_FB = BindRow(object, "ElementBind_FB", -160.0f, "BindFacebook", AccountArt::IconAccount);
    page.ElementBind_Apple =
        BindRow(object, "ElementBind_Apple", -270.0f, "BindApple", AccountArt::IconApple);
    page.ElementBind_Goole =
        BindRow(object, "ElementBind_Goole", -380.0f, "BindGoogle", AccountArt::IconAccount);
    // No bind of these providers exists on these platforms.
    for (ElementBind* row :
         {&page.ElementBind_Twitter, &page.ElementBind_FB, &page.ElementBind_Apple, &page.ElementBind_Goole})
        row->ButtonBind->GetGameObject().GetTransform().Parent()->GetGameObject().SetActive(false);
    // Centre of the right-hand column. At 360 wide its buttons span 390 to 750, clear of the copy
    // button ending at 350 and inside the panel's edge at 780.
    const float x = 570.0f;
    page.ButtonLeaderboard = S::Button(object, "ButtonLeaderboard", {x, 250.0f}, {360.0f, 90.0f}, S::Music,
                                       Table, "Leaderboard", 36);
    page.ButtonAchievement = S::Button(object, "ButtonAchievement", {x, 140.0f}, {360.0f, 90.0f}, S::Music,
                                       Table, "Achievement", 36);
    page.ButtonLogout =
        S::Button(object, "ButtonLogout", {x, 30.0f}, {360.0f, 90.0f}, S::Shop, Table, "Logout", 36);
    page.ButtonDel = S::Button(object, "ButtonDel", {x, -80.0f}, {360.0f, 90.0f}, {0.72f, 0.22f, 0.22f, 1.0f},
                               Table, "DeleteAccount", 36);
    page.ButtonPrivacyPolicy = S::Button(object, "ButtonPrivacyPolicy", {x, -190.0f}, {360.0f, 90.0f},
                                         S::Cancel, Table, "PrivacyPolicy", 36);
    page.TextGameVer = S::Label(object, "TextGameVer", {x, -380.0f}, {360.0f, 60.0f}, 30, S::Dim);
}

// Makes an empty dropdown with a label for the chosen entry. The caller attaches the entries, as
// their texts come from the string tables.
engine::ui::Dropdown& Choice(engine::GameObject& parent, const char* name, engine::Vector2 position) {
    engine::ui::Image& box = S::Box(parent, name, position, {420.0f, 80.0f}, {0.05f, 0.07f, 0.11f, 1.0f});
    box.SetRaycastTarget(true);
    auto& dropdown = box.GetGameObject().AddComponent<engine::ui::Dropdown>();
    dropdown.SetTargetGraphic(&box);
    dropdown.SetCaptionText(
        &S::Label(box.GetGameObject(), "Label", {0.0f, 0.0f}, {400.0f, 80.0f}, 36, S::Title));
    // Height of one entry in the opened list: the six difficulty entries add up to 360.
    dropdown.SetItemHeight(60.0f);
    return dropdown;
}

// A figure row: caption on the left, value on the right.
engine::ui::Text& StatRow(engine::GameObject& parent, const std::string& name, const char* key, float y) {
    // The name is used twice: "Score" gives the objects RowScore and TextScore, the latter
    // matching the page's field.
    engine::GameObject& row = S::Node(parent, "Row" + name, {0.0f, y}, {1200.0f, 70.0f});
    S::Box(row, "ImageRow", {0.0f, 0.0f}, {1200.0f, 70.0f}, S::PanelLight);
    S::Caption(row, "TextLabel", {-260.0f, 0.0f}, {620.0f, 64.0f}, 36, "UI", key, S::Body,
               TextAnchor::MiddleLeft);
    // Only the value text is returned, since the caption never changes from code here. The caption
    // starts 30 inside the row's left edge (-570 of -600) and the value ends 30 inside the right
    // one.
    return S::Label(row, "Text" + name, {360.0f, 0.0f}, {420.0f, 64.0f}, 40, S::Title,
                    TextAnchor::MiddleRight);
}

// Makes its own object, unlike BuildPage, and returns the page for the screen to keep. The upper
// part stays in place; below it two views share the same area.
PageAccountPlayerInfo& BuildPlayerInfo(engine::GameObject& parent) {
    // The offset of -40 is the one RegisterScreen gives the account page, so both tabs lie in the
    // same place.
    engine::GameObject& object = S::Node(parent, "PageAccountPlayerInfo", {0.0f, -40.0f}, {1560.0f, 860.0f});
    auto& page = object.AddComponent<PageAccountPlayerInfo>();
    S::Framed(object, "ImagePanel", {0.0f, 0.0f}, {1560.0f, 860.0f}, S::Panel);
    page.ImagePIayerInfoPlayerHead =
        S::Box(object, "ImagePIayerInfoPlayerHead", {-600.0f, 270.0f}, {200.0f, 200.0f}, S::TabOff);
    page.TextAccountNickName2 = S::Label(object, "TextAccountNickName2", {-190.0f, 320.0f}, {520.0f, 80.0f},
                                         48, S::Title, TextAnchor::MiddleLeft);
    page.TextRating = S::Label(object, "TextRating", {-190.0f, 220.0f}, {520.0f, 90.0f}, 64, S::Title,
                               TextAnchor::MiddleLeft);
    engine::ui::Dropdown& difficulty = Choice(object, "DropdownDifficulty", {480.0f, 320.0f});
    // An entry's place is its index: 0 is AllChart and 1 to 5 are Diff1 to Diff5. Inserting an
    // entry shifts the index of those after it.
    LocalizedDropdown::Attach(difficulty, {{"MainGame", "AllChart"},
                                           {"MainGame", "Diff1"},
                                           {"MainGame", "Diff2"},
                                           {"MainGame", "Diff3"},
                                           {"MainGame", "Diff4"},
                                           {"MainGame", "Diff5"}});
    page.DropdownDifficulty = difficulty;
    engine::ui::Dropdown& chart = Choice(object, "DropdownChart", {480.0f, 220.0f});
    // The two entries follow the order of the views built below, Page0 with the cleared figures
    // and Page1 with the ranks.
    LocalizedDropdown::Attach(chart, {{"UI", "Profile_ViewCleared"}, {"UI", "Profile_ViewRanks"}});
    page.DropdownChart = chart;
    page.TextScore = StatRow(object, "Score", "Profile_Score", 100.0f);
    page.TextTPRate = StatRow(object, "TPRate", "Profile_TPRate", 20.0f);
    // The view containers have no size and sit at the centre, so what is inside keeps the panel's
    // coordinates, and switching a container off hides its whole view.
    engine::GameObject& views = S::Node(object, "StatsViews", {0.0f, 0.0f}, {0.0f, 0.0f});
    engine::GameObject& cleared = S::Node(views, "Page0", {0.0f, 0.0f}, {0.0f, 0.0f});
    // These rows are 70 high and 80 apart. The last one, at -310, ends at -345, still above the
    // panel's lower edge at -430.
    page.TextNoPlay = StatRow(cleared, "NoPlay", "Profile_Unplayed", -70.0f);
    page.TextCleared = StatRow(cleared, "Cleared", "Profile_Cleared", -150.0f);
    page.TextFullCombo = StatRow(cleared, "FullCombo", "Profile_FullCombo", -230.0f);
    page.TextAllPerfect = StatRow(cleared, "AllPerfect", "Profile_AllPerfect", -310.0f);
    page.ClearedStats = cleared;
    engine::GameObject& ranks = S::Node(views, "Page1", {0.0f, 0.0f}, {0.0f, 0.0f});
    // The position of a letter is also its slot in TextRanks, from 0 for "-" to 8 for "SSS", so
    // reordering the letters would put counts beside the wrong rank.
    static const char* const letters[9] = {"-", "F", "D", "C", "B", "A", "S", "SS", "SSS"};
    for (size_t r = 0; r < 9; ++r) {
        // Three columns by three rows. For r = 5, the "A" cell, 5 % 3 = 2 gives x = 400 and 5 / 3
        // = 1 gives y = -200. The row relies on integer division, so the cast comes after it.
        const float x = -400.0f + static_cast<float>(r % 3) * 400.0f;
        const float y = -90.0f - static_cast<float>(r / 3) * 110.0f;
        engine::GameObject& cell = S::Node(ranks, "Rank" + std::to_string(r), {x, y}, {360.0f, 90.0f});
        S::Box(cell, "ImageRank", {0.0f, 0.0f}, {360.0f, 90.0f}, S::PanelLight);
        // Rank letters are set as they are and not looked up in a string table.
        S::Label(cell, "TextRankName", {-100.0f, 0.0f}, {140.0f, 80.0f}, 44, S::Title).SetText(letters[r]);
        page.TextRanks[r] = S::Label(cell, "TextRankCount", {80.0f, 0.0f}, {180.0f, 80.0f}, 40, S::Body,
                                     TextAnchor::MiddleRight);
    }
    page.RankStats = ranks;
    // Switched off only after it is filled. The cleared view stays on, in line with the dropdown's
    // first entry.
    ranks.SetActive(false);
    return page;
}

// Puts the whole screen together: backing, title, back button, two tags and the two pages they
// stand for. The account tab is the one shown at first.
void RegisterScreen() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::MainUI)), MainUI_Account::TemplateName, [](engine::GameObject& root) {
            S::Stretch(root);
            // Everything below hangs under this one canvas group, so the screen can act on all of
            // it through Content.
            engine::ui::CanvasGroup& content = S::Group(root, "Content");
            engine::GameObject& object = content.GetGameObject();
            // Covers 1920 by 1080 and is slightly transparent, so what lies behind the screen
            // shows through faintly.
            S::Box(object, "ImageBacking", {0.0f, 0.0f}, {1920.0f, 1080.0f}, {0.04f, 0.05f, 0.09f, 0.92f});
            S::Caption(object, "TextTitle", {0.0f, 470.0f}, {560.0f, 90.0f}, 60, Table, "AccountTitle",
                       S::Title);
            auto& screen = root.AddComponent<MainUI_Account>();
            screen.Content = content;
            screen.ButtonBack = S::Button(object, "ButtonBack", {-800.0f, 470.0f}, {220.0f, 96.0f}, S::Cancel,
                                          "UI", "Back", 38);
            // The highlight under the tags, drawn first.
            engine::ui::Image& select =
                S::Box(object, "SelectTag", {-470.0f, 470.0f}, {300.0f, 90.0f}, S::TabOn);
            screen.SelectTag = &select.GetGameObject().GetTransform();
            const char* tagKeys[2] = {"Tag_Account", "Tag_PlayerInfo"};
            for (size_t i = 0; i < 2; ++i) {
                const float x = i == 0 ? -470.0f : 470.0f;
                // The tags have a fully transparent colour, because the highlight drawn before
                // them must show through.
                screen.ButtonPageTag[i] =
                    S::Button(object, "ButtonPageTag" + std::to_string(i), {x, 470.0f}, {280.0f, 80.0f},
                              engine::Color{0.0f, 0.0f, 0.0f, 0.0f}, Table, tagKeys[i], 36);
            }
            engine::GameObject& pages = S::Node(object, "Pages", {0.0f, 0.0f}, {0.0f, 0.0f});
            // The page containers are numbered like the tags: Page0 belongs to tag 0 and Page1 to
            // tag 1.
            engine::GameObject& accountPage = S::Node(pages, "Page0", {0.0f, 0.0f}, {0.0f, 0.0f});
            screen.Page = AccountTemplates::AccountPage(accountPage, {0.0f, -40.0f});
            engine::GameObject& infoPage = S::Node(pages, "Page1", {0.0f, 0.0f}, {0.0f, 0.0f});
            screen.PlayerInfo = BuildPlayerInfo(infoPage);
            // Agrees with the highlight, which starts on tag 0; showing both containers would draw
            // the pages over each other.
            infoPage.SetActive(false);
            // The order must match ButtonPageTag, so that one index stands for a tag and its page.
            screen.PageObj = {&accountPage, &infoPage};
        });
}

}  // namespace

// Adds a complete account page under any parent, at a position the caller chooses. The page is
// laid out but has no data yet: its owner still has to call Init with the owning screen.
PagePlayerAccount& AccountTemplates::AccountPage(engine::GameObject& parent, engine::Vector2 position) {
    engine::GameObject& pageObject = S::Node(parent, "PagePlayerAccount", position, {1560.0f, 860.0f});
    auto& page = pageObject.AddComponent<PagePlayerAccount>();
    BuildPage(parent, page);
    return page;
}

// Has to run before one of these popups or the screen is opened. The popups are registered under
// their class names, the screen under MainUI_Account::TemplateName.
void AccountTemplates::Register() {
    RegisterLogin();
    RegisterEmailLogin();
    // The type and the name are passed separately and nothing compares them, so both must be
    // changed together.
    RegisterEmailForm<PopupUI_AccountEmailRegister>("PopupUI_AccountEmailRegister", "RegisterTitle",
                                                    "RegisterButton");
    RegisterEmailForm<PopupUI_AccountEmailBind>("PopupUI_AccountEmailBind", "BindTitle", "BindButton");
    RegisterRePassword();
    RegisterDelete();
    RegisterScreen();
}

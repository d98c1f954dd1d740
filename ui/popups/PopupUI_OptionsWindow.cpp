/*
 * Opens a choice window, waits for a button, and hands a number to the caller when the closing
 * ends. Each opening takes the same path: a closing still in flight is finished first, then
 * captions and texts are filled, a mode picks the buttons and panel width, and the new callback is
 * stored last. The click handlers meet in Choose, which records the result and starts the hide;
 * HideEnd delivers it. OptionResult, OptionsCallBack and CloseEvent are shared by successive
 * showings, so this order matters. RegisterTemplate builds the window in code, Awake wires its
 * buttons and Init loads the currency icons.
 */
#include "ui/popups/PopupUI_OptionsWindow.h"

#include <exception>
#include <utility>

#include "core/assets/AtlasStation.h"
#include "core/assets/eBundle.h"
#include "core/localization/LocalizationGameManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/pool/RoutineManager.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "ui/layout/LocalizedText.h"
#include "ui/popups/PopupLayout.h"
#include "ui/popups/PopupTitles.h"
#include "ui/services/UiServices.h"

namespace {

// Panel size for two bottom buttons, and the size the template is built with.
constexpr engine::Vector2 NarrowSize{800.0f, 600.0f};
// Three buttons need the extra width: at 1000 their centres lie 250 apart, which leaves 10 between
// buttons 240 wide. At 800 they would lie 200 apart and overlap.
constexpr engine::Vector2 WideSize{1000.0f, 600.0f};

void SetShown(const engine::ObjRef<engine::ui::Button>& button, bool shown) {
    if (button)
        button->GetGameObject().SetActive(shown);
}

}  // namespace

void PopupUI_OptionsWindow::Show(const std::string& title, const std::string& content,
                                 std::function<void(int32_t)> callback) {
    // These are keys into the "UI" table, not the words shown.
    Show(title, content, std::move(callback), "Confirm", "Cancel");
}

void PopupUI_OptionsWindow::Show(const std::string& title, const std::string& content,
                                 std::function<void(int32_t)> callback, const std::string& confirmKey,
                                 const std::string& cancelKey) {
    // Must come before any field changes. The earlier showing's result and callback are still in
    // the members, and the reset of OptionResult below would turn a pending 1 into 0.
    TakeOverClosing();
    // Set on every opening, because the previous showing may have used other keys.
    SetCaptions(confirmKey, cancelKey);
    PopupUIBase::Show();
    // A closing that does not pass through Choose therefore reports 0.
    OptionResult = 0;
    if (TextTitle)
        TextTitle->SetText(PopupTitles::OrNotice(title));
    if (TextContent) {
        TextContent->SetText(content);
        // A purchase shown earlier hides this text in FillPrice, so it has to be switched on
        // again.
        TextContent->GetGameObject().SetActive(true);
    }
    if (PriceBlock)
        PriceBlock->SetActive(false);
    // Mode 0 has no price, so the coin type passed here is not looked at.
    ShowModeUISet(0, 0);
    OpenWithCallback(std::move(callback));
}

void PopupUI_OptionsWindow::ShowBuyChart(int diff, int coinType, int coinValue,
                                         std::function<void(int32_t)> callback) {
    ShowBuy(ChartQuestion(diff), coinType, coinValue, 1, std::move(callback));
}

void PopupUI_OptionsWindow::ShowBuyChart_Ads(int diff, int coinType, int coinValue,
                                             std::function<void(int32_t)> callback) {
    // Differs from ShowBuyChart only in the mode: 2 adds the ad button and widens the panel.
    ShowBuy(ChartQuestion(diff), coinType, coinValue, 2, std::move(callback));
}

void PopupUI_OptionsWindow::ShowBuySong(int coinType, int coinValue, std::function<void(int32_t)> callback) {
    ShowBuy({LocalizationManager::GetTranslation(LocalizationTable::MainGame, "UnlockSong"),
             LocalizationManager::GetTranslation(LocalizationTable::IAP, "BuySong")},
            coinType, coinValue, 1, std::move(callback));
}

// The difficulty's localised name is passed as the argument of the "BuyChart" text; the title
// takes no argument.
PopupUI_OptionsWindow::BuyTexts PopupUI_OptionsWindow::ChartQuestion(int diff) {
    const std::string diffName = LocalizationGameManager::DifficultyName(diff);
    return {LocalizationManager::GetTranslation(LocalizationTable::MainGame, "UnlockChart"),
            LocalizationManager::GetTranslation(LocalizationTable::IAP, "BuyChart", {diffName})};
}

// The common path of the purchase variants. It follows the same order as Show, but fills the price
// block in place of the plain text.
void PopupUI_OptionsWindow::ShowBuy(BuyTexts texts, int coinType, int coinValue, int mode,
                                    std::function<void(int32_t)> callback) {
    TakeOverClosing();
    SetCaptions("Confirm", "Cancel");
    PopupUIBase::Show();
    OptionResult = 0;
    FillPrice(std::move(texts.title), std::move(texts.question), coinType, coinValue);
    ShowModeUISet(mode, coinType);
    OpenWithCallback(std::move(callback));
}

// A window asked for again while it fades out: the closing ends here, its choice is delivered, and
// the window opens anew.
void PopupUI_OptionsWindow::TakeOverClosing() {
    // Without a running fade there is nothing pending, and the opening goes straight on.
    if (!HideActionRoutine.IsRunning())
        return;
    // The fade is taken off the manager and stopped before HideEnd, so that the old closing cannot
    // go on working on a window that is opening again.
    RoutineManager::RemoveRoutine(HideActionRoutine);
    HideActionRoutine.Stop();
    HideActionRoutine = {};
    // Runs the earlier showing's callback right here, before the new showing has set any of its
    // own values.
    HideEnd();
}

void PopupUI_OptionsWindow::OpenWithCallback(std::function<void(int32_t)> callback) {
    // HideEnd only tests whether CloseEvent is set and does not call it, so an empty lambda is
    // enough to arm the callback.
    OptionsCallBack = std::move(callback);
    // Armed for this showing: a close without callbacks clears CloseEvent before it closes.
    if (!CloseEvent)
        CloseEvent = [] {};
}

// Swaps the plain text for the price block. Both sit in the same place on the panel, so only one
// of them may be active.
void PopupUI_OptionsWindow::FillPrice(std::string title, std::string question, int coinType, int coinValue) {
    if (TextTitle)
        TextTitle->SetText(std::move(title));
    if (TextContent)
        TextContent->GetGameObject().SetActive(false);
    if (PriceBlock)
        PriceBlock->SetActive(true);
    if (TextUnlockContent)
        TextUnlockContent->SetText(std::move(question));
    // The balance is read once per opening; a change while the window is open does not reach this
    // text.
    if (TextNowCoin)
        TextNowCoin->SetText(std::to_string(GetNowCoin(coinType)));
    if (TextCostCoin)
        TextCostCoin->SetText(std::to_string(coinValue));
    // Gets the same amount as TextCostCoin. The icon beside it is chosen later, in ShowModeUISet.
    if (ElementGem)
        ElementGem->SetData(coinValue);
}

int PopupUI_OptionsWindow::GetNowCoin(int coinType) {
    auto counts = UiServices::ItemCounts();
    switch (coinType) {
        case CoinMoney:
            return counts->MoneyCount();
        case CoinMusicCoin:
            return counts->MusicCoinCount();
        case CoinGem:
            return counts->TotalGemCount();
        default:
            return 0;
    }
}

std::string PopupUI_OptionsWindow::GetCoinTypeName(int coinType) {
    switch (coinType) {
        // These ids must stay in step with CoinItemIds, which lists the same items by coin type
        // for the icons. Type 1, for example, is 100004 in both places.
        case CoinMoney:
            return LocalizationGameManager::GetItemName(100000);
        case CoinMusicCoin:
            return LocalizationGameManager::GetItemName(100004);
        case CoinGem:
            return LocalizationGameManager::GetItemName(100001);
        default:
            return "";
    }
}

// Shows either the buy or the confirm button, leaves the ad button and the width to
// OptionCountSet, and sets the currency icons for the purchase modes. Another mode leaves the
// buttons' visibility as it was.
void PopupUI_OptionsWindow::ShowModeUISet(int mode, int coinType) {
    switch (mode) {
        case 0:
            SetShown(ButtonBuy, false);
            SetShown(ButtonConfirm, true);
            // Counts the bottom buttons: cancel plus one other. The corner close button is not
            // included.
            OptionCountSet(2);
            break;
        case 1:
            SetShown(ButtonBuy, true);
            SetShown(ButtonConfirm, false);
            OptionCountSet(2);
            break;
        case 2:
            SetShown(ButtonBuy, true);
            SetShown(ButtonConfirm, false);
            OptionCountSet(3);
            break;
        default:
            break;
    }
    if (mode == 1 || mode == 2) {
        // Checked against the list itself before indexing. With three entries, types 0 to 2 pass,
        // while 3 or -1 is logged and the icons keep what they had.
        if (coinType < 0 || coinType >= static_cast<int>(SpriteCoinType.size())) {
            engine::Log::Message("COIN類型超出範圍");
        } else {
            // The entry can be null while Init has not finished or after its loading failed.
            const auto& sprite = SpriteCoinType[static_cast<size_t>(coinType)];
            for (const auto& image : {ImageNowCoin, ImageCostCoin, ImageCoin}) {
                if (!image)
                    continue;
                image->SetSprite(sprite);
                // A sprite shows in its own colours; without one the box keeps its colour.
                if (sprite)
                    image->SetColor(engine::Color::White());
            }
        }
    }
    // Has to run last: it reads the active flags and the panel size that the steps above have set.
    ArrangeButtons();
}

// Pairs each button with a pointer to its key, so the strings are not copied. A button without a
// child named "Text", or whose child has no Text component, is passed over.
void PopupUI_OptionsWindow::SetCaptions(const std::string& confirmKey, const std::string& cancelKey) {
    for (const auto& [button, key] :
         {std::pair{ButtonConfirm.Get(), &confirmKey}, std::pair{ButtonCancel.Get(), &cancelKey}}) {
        if (button == nullptr)
            continue;
        if (engine::GameObject* caption = button->GetGameObject().FindChild("Text"))
            if (auto* text = caption->GetComponent<engine::ui::Text>())
                LocalizedText::Attach(*text, "UI", *key);
    }
}

// Handles 1 to 3; another count changes neither the ad button nor the width.
void PopupUI_OptionsWindow::OptionCountSet(int count) {
    engine::RectTransform* group = RectTransformPopupGroup();
    if (count == 1 || count == 2) {
        SetShown(ButtonAds, false);
        if (group)
            group->SetSizeDelta(NarrowSize);
    } else if (count == 3) {
        SetShown(ButtonAds, true);
        if (group)
            group->SetSizeDelta(WideSize);
    }
}

// Spreads the shown bottom buttons evenly over the panel and keeps the close button in its corner.
void PopupUI_OptionsWindow::ArrangeButtons() {
    engine::RectTransform* group = RectTransformPopupGroup();
    if (group == nullptr)
        return;
    const engine::Vector2 size = group->SizeDelta();
    std::vector<engine::ui::Button*> shown;
    // The order of this list is the order on screen, from left to right.
    for (const auto& button : {ButtonCancel, ButtonBuy, ButtonConfirm, ButtonAds}) {
        if (button && button->GetGameObject().ActiveSelf())
            shown.push_back(button.Get());
    }
    // Dividing by one more than the number of buttons leaves equal gaps at both ends. Two buttons
    // on 800 get a step of about 266.7 and centres at -133.3 and 133.3; three on 1000 get -250, 0
    // and 250. The added one also keeps the divisor above zero when no button is shown.
    const float step = size.x / static_cast<float>(shown.size() + 1);
    for (size_t i = 0; i < shown.size(); ++i) {
        const float x = -size.x / 2.0f + step * static_cast<float>(i + 1);
        // The buttons sit 90 above the lower edge: at height 600 that is -300 + 90 = -210, the
        // height the template gives them.
        shown[i]->GetGameObject().GetRectTransform()->SetAnchoredPosition({x, -size.y / 2.0f + 90.0f});
    }
    // Stays 50 in from both edges, so it moves from x 350 to x 450 when the panel widens.
    if (ButtonX)
        ButtonX->GetGameObject().GetRectTransform()->SetAnchoredPosition(
            {size.x / 2.0f - 50.0f, size.y / 2.0f - 50.0f});
}

// The result is stored before Hide because HideEnd reads it when the closing ends. The IsShow test
// keeps a further click from replacing the result once the window no longer counts as shown.
void PopupUI_OptionsWindow::Choose(eSound sound, int32_t result) {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(sound);
    OptionResult = result;
    Hide();
}

void PopupUI_OptionsWindow::ClickX() {
    Choose(eSound::SE_Cancel, 0);
}

void PopupUI_OptionsWindow::ClickBuy() {
    Choose(eSound::SE_Click1, 1);
}

void PopupUI_OptionsWindow::ClickConfirm() {
    Choose(eSound::SE_Click1, 1);
}

// The window does not start an ad itself; result 2 leaves that to the callback.
void PopupUI_OptionsWindow::ClickAdsTry() {
    Choose(eSound::SE_Click1, 2);
}

// Escape counts as a cancel and yields 0.
void PopupUI_OptionsWindow::EscapeDo() {
    if (IsShow())
        ClickX();
}

void PopupUI_OptionsWindow::HideEnd() {
    // Read before CloseEvent is cleared on the next line, since its presence decides whether the
    // callback runs.
    const bool withCallback = static_cast<bool>(CloseEvent);
    CloseEvent = nullptr;
    // The callback is moved out of the member before it is called. It may open this window again,
    // and the callback that new showing stores then stays untouched. After a close without
    // callbacks it is simply dropped.
    std::function<void(int32_t)> callback = std::exchange(OptionsCallBack, nullptr);
    if (withCallback && callback)
        callback(OptionResult);
}

engine::Task<void> PopupUI_OptionsWindow::Init(UIStation& station) {
    co_await PopupUIBase::Init(station);
    // Collected in a local list, so a failure at the second or third icon leaves SpriteCoinType as
    // it was instead of half filled.
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    try {
        // Loaded in the order of CoinItemIds, which makes the position in the list equal to the
        // coin type.
        for (int item : CoinItemIds)
            sprites.push_back(co_await AtlasStation::GetItemAtlas(item));
    } catch (const std::exception& error) {
        // A failed load is logged and goes no further: Init still completes, and the window works
        // without icons.
        engine::Log::Warning(std::string("PopupUI_OptionsWindow: no currency icons (") + error.what() + ")");
        co_return;
    }
    SpriteCoinType = std::move(sprites);
}

void PopupUI_OptionsWindow::Awake() {
    // The handlers capture this, so each connection is tied to Lifetime() and kept in clicks_. A
    // button that is not set is skipped.
    auto wire = [this](const engine::ObjRef<engine::ui::Button>& button,
                       void (PopupUI_OptionsWindow::*click)()) {
        if (button)
            clicks_.emplace_back(button->OnClick().Connect([this, click] { (this->*click)(); }, Lifetime()));
    };
    wire(ButtonX, &PopupUI_OptionsWindow::ClickX);
    // Cancel shares the close button's handler, so the callback cannot tell the two apart.
    wire(ButtonCancel, &PopupUI_OptionsWindow::ClickX);
    wire(ButtonBuy, &PopupUI_OptionsWindow::ClickBuy);
    wire(ButtonConfirm, &PopupUI_OptionsWindow::ClickConfirm);
    wire(ButtonAds, &PopupUI_OptionsWindow::ClickAdsTry);
}

void PopupUI_OptionsWindow::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_OptionsWindow", [](engine::GameObject& root) {
            using L = PopupLayout;
            L::Stretch(root);
            L::Backdrop(root);
            engine::GameObject& group = L::PopupGroup(root, NarrowSize);
            auto& title = L::Label(group, "TextTitle", {0.0f, 230.0f}, {640.0f, 80.0f}, 50, L::TitleColor);
            auto& content = L::Label(group, "TextContent", {0.0f, 30.0f}, {700.0f, 280.0f}, 38);
            // Has the same centre as TextContent, {0, 30}, and takes its place in the purchase
            // modes.
            engine::GameObject& price = engine::GameObject::CreateUI("PriceBlock", &group);
            price.GetRectTransform()->SetSizeDelta({700.0f, 300.0f});
            price.GetRectTransform()->SetAnchoredPosition({0.0f, 30.0f});
            auto& question = L::Label(price, "TextUnlockContent", {0.0f, 90.0f}, {700.0f, 110.0f}, 38);
            auto& nowIcon = L::Box(price, "ImageNowCoin", {-250.0f, -20.0f}, {64.0f, 64.0f}, L::AccentColor);
            auto& nowText = L::Label(price, "TextNowCoin", {-140.0f, -20.0f}, {150.0f, 64.0f}, 38,
                                     L::BodyColor, engine::TextAnchor::MiddleLeft);
            auto& costIcon = L::Box(price, "ImageCostCoin", {60.0f, -20.0f}, {64.0f, 64.0f}, L::AccentColor);
            auto& costText = L::Label(price, "TextCostCoin", {170.0f, -20.0f}, {150.0f, 64.0f}, 38,
                                      L::TitleColor, engine::TextAnchor::MiddleLeft);
            engine::GameObject& gemObject = engine::GameObject::CreateUI("ElementGem", &price);
            gemObject.GetRectTransform()->SetAnchoredPosition({0.0f, -110.0f});
            gemObject.GetRectTransform()->SetSizeDelta({200.0f, 64.0f});
            auto& coinIcon = L::Box(gemObject, "ImageCoin", {-70.0f, 0.0f}, {56.0f, 56.0f}, L::AccentColor);
            auto& gemText = L::Label(gemObject, "TextGem", {20.0f, 0.0f}, {100.0f, 64.0f}, 38, L::TitleColor);
            // The leading :: is needed because the popup class has a member of the same name,
            // which would hide the type.
            auto& gem = gemObject.AddComponent<::ElementGem>();
            gem.TextGem = gemText;
            price.SetActive(false);
            auto& close = L::CloseButton(group, NarrowSize);
            // The x positions given to the bottom buttons are only a start; ArrangeButtons
            // replaces them at each opening.
            auto& cancel = L::CaptionButton(group, "ButtonCancel", {-180.0f, -210.0f}, {240.0f, 90.0f},
                                            L::CancelColor, "UI", "Cancel");
            auto& buy = L::CaptionButton(group, "ButtonBuy", {180.0f, -210.0f}, {240.0f, 90.0f},
                                         L::ConfirmColor, "IAP", "Buy");
            auto& ads = L::CaptionButton(group, "ButtonAds", {300.0f, -210.0f}, {240.0f, 90.0f},
                                         L::AccentColor, "IAP", "WatchAd");
            auto& confirm = L::CaptionButton(group, "ButtonConfirm", {180.0f, -210.0f}, {240.0f, 90.0f},
                                             L::ConfirmColor, "UI", "Confirm");
            // Together with the hidden price block this leaves the template in the state of mode
            // 0: cancel and confirm.
            buy.GetGameObject().SetActive(false);
            ads.GetGameObject().SetActive(false);
            auto& popup = root.AddComponent<PopupUI_OptionsWindow>();
            popup.TextTitle = title;
            popup.TextContent = content;
            popup.PriceBlock = price;
            popup.TextUnlockContent = question;
            popup.ImageNowCoin = nowIcon;
            popup.ImageCostCoin = costIcon;
            popup.ImageCoin = coinIcon;
            popup.TextNowCoin = nowText;
            popup.TextCostCoin = costText;
            popup.ElementGem = gem;
            // Filled with the item atlas's icons at Init; until then the icons keep their colour.
            popup.SpriteCoinType = {nullptr, nullptr, nullptr};
            popup.ButtonX = close;
            popup.ButtonCancel = cancel;
            popup.ButtonBuy = buy;
            popup.ButtonAds = ads;
            popup.ButtonConfirm = confirm;
        });
}

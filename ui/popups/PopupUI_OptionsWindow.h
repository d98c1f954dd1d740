#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/sound/eSound.h"
#include "engine/base/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popup/PopupUIBase.h"
#include "ui/popups/ElementGem.h"

// A choice: confirm or cancel (mode 0), buy or cancel with a price (mode 1), or buy, cancel and watch
// an ad (mode 2). The callback gets OptionResult (0 closed or cancelled, 1 bought or confirmed,
// 2 chose the ad) once per Show, at the end of the closing; a close without callbacks
// (Hide_NoCallBack, UIStation::HideAllPopup_NoCallBack) gives it nothing.
class PopupUI_OptionsWindow : public PopupUIBase {
public:
    static constexpr int CoinMoney = 0;
    static constexpr int CoinMusicCoin = 1;
    static constexpr int CoinGem = 2;

    engine::ObjRef<engine::ui::Text> TextTitle;
    engine::ObjRef<engine::ui::Text> TextContent;
    engine::ObjRef<engine::GameObject> PriceBlock;
    engine::ObjRef<engine::ui::Text> TextUnlockContent;
    engine::ObjRef<engine::ui::Image> ImageNowCoin;
    engine::ObjRef<engine::ui::Image> ImageCostCoin;
    engine::ObjRef<engine::ui::Image> ImageCoin;
    engine::ObjRef<engine::ui::Text> TextNowCoin;
    engine::ObjRef<engine::ui::Text> TextCostCoin;
    engine::ObjRef<::ElementGem> ElementGem;
    // Currency icon by coin type: 0 money, 1 music coin, 2 gem (the item atlas's icons of those items,
    // loaded at Init; empty when they cannot be loaded).
    std::vector<std::shared_ptr<const engine::Sprite>> SpriteCoinType;
    // The item of each coin type.
    static constexpr int CoinItemIds[] = {100000, 100004, 100001};
    engine::ObjRef<engine::ui::Button> ButtonX;
    engine::ObjRef<engine::ui::Button> ButtonCancel;
    engine::ObjRef<engine::ui::Button> ButtonBuy;
    engine::ObjRef<engine::ui::Button> ButtonAds;
    engine::ObjRef<engine::ui::Button> ButtonConfirm;
    std::function<void(int32_t)> OptionsCallBack;
    int32_t OptionResult = 0;

    // Confirm mode.
    void Show(const std::string& title, const std::string& content, std::function<void(int32_t)> callback);
    // Confirm mode with the confirm and cancel buttons captioned by the "UI" entries given (otherwise
    // "Confirm" and "Cancel").
    void Show(const std::string& title, const std::string& content, std::function<void(int32_t)> callback,
              const std::string& confirmKey, const std::string& cancelKey);
    using PopupUIBase::Show;
    // Buying one difficulty of a song (mode 1), with the ad choice (mode 2), or the whole song (mode 1).
    void ShowBuyChart(int diff, int coinType, int coinValue, std::function<void(int32_t)> callback);
    void ShowBuyChart_Ads(int diff, int coinType, int coinValue, std::function<void(int32_t)> callback);
    void ShowBuySong(int coinType, int coinValue, std::function<void(int32_t)> callback);

    // The player's amount of a coin type (0 for an unknown type).
    static int GetNowCoin(int coinType);
    // The localised item name of a coin type ("" for an unknown type).
    static std::string GetCoinTypeName(int coinType);

    void ShowModeUISet(int mode, int coinType);
    void OptionCountSet(int count);

    void ClickX();
    void ClickBuy();
    void ClickConfirm();
    void ClickAdsTry();
    void EscapeDo() override;
    // Gives the callback the result once (not after a close without callbacks).
    void HideEnd() override;

    static void RegisterTemplate();

    engine::Task<void> Init(UIStation& station) override;

protected:
    void Awake() override;

private:
    struct BuyTexts {
        std::string title;
        std::string question;
    };
    static BuyTexts ChartQuestion(int diff);
    void ShowBuy(BuyTexts texts, int coinType, int coinValue, int mode,
                 std::function<void(int32_t)> callback);
    void TakeOverClosing();
    void OpenWithCallback(std::function<void(int32_t)> callback);
    void FillPrice(std::string title, std::string question, int coinType, int coinValue);
    void Choose(eSound sound, int32_t result);
    void ArrangeButtons();
    // The confirm and cancel buttons' captions, "UI" entries.
    void SetCaptions(const std::string& confirmKey, const std::string& cancelKey);

    std::vector<engine::ScopedConnection> clicks_;
};

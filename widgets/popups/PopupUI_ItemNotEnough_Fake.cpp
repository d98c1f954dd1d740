/*
 * Buys the shortfall in the preview inventory within the click itself, with no awaited call and so
 * no busy state. Show has the rules compute the shortfall against the preview and lets the base
 * class fill rows and prices. A buy click checks the preview balance, books the items and the
 * price, then passes map id and items to the callback of the currency used.
 */
#include "widgets/popups/PopupUI_ItemNotEnough_Fake.h"

#include <memory>
#include <utility>

#include "core/assets/eBundle.h"
#include "core/sound/SoundManager.h"
#include "engine/core/Templates.h"
#include "widgets/MessageManager.h"
#include "widgets/popups/PopupServices.h"

void PopupUI_ItemNotEnough_Fake::Show(std::vector<ItemValueStateData> needItems,
                                      FullItemCallBackType fullItemCallBack,
                                      FullItemCallBackType fullItemCallBackWhiteGem) {
    PopupUIBase::Show();
    FullItemCallBack = std::move(fullItemCallBack);
    FullItemCallBackWhiteGem = std::move(fullItemCallBackWhiteGem);
    // Computed while needItems still holds its entries; the next line moves them into the base
    // class.
    std::vector<ItemValueStateData> shortfall = PopupServices::Rules()->FakeMathItemNotEnough(needItems);
    Fill(std::move(needItems), std::move(shortfall));
}

void PopupUI_ItemNotEnough_Fake::ClickFullNow() {
    if (!IsShow() || !Price.GemAvailable)
        return;
    std::shared_ptr<IPopupRules> rules = PopupServices::Rules();
    // Only a balance below the price is refused: at a price of 30, 30 gems pass and 29 do not. A
    // refusal leaves the preview and the popup as they were.
    if (rules->FakeTotalGemCount() < CostGem) {
        SoundManager::Instance().PlaySound(eSound::SE_Error);
        MessageManager::Error_GemNotEnough().Forget();
        return;
    }
    SoundManager::Instance().PlaySound(eSound::FullItem);
    // Items and price are booked before the callback runs, so the caller finds the preview already
    // up to date. An empty callback is skipped and the booking stands.
    rules->FakeAddItems(NotEhoughItems);
    rules->FakeReduceGem(CostGem);
    if (FullItemCallBackType callback = FullItemCallBack)
        callback(rules->NowMapID(), NotEhoughItems);
    Hide();
}

void PopupUI_ItemNotEnough_Fake::ClickFullNowWhiteGem() {
    if (!IsShow() || !Price.WhiteGemAvailable)
        return;
    std::shared_ptr<IPopupRules> rules = PopupServices::Rules();
    if (rules->FakeItemCount(ItemShortagePrice::WhiteGemID) < CostGemWhite) {
        SoundManager::Instance().PlaySound(eSound::SE_Error);
        MessageManager::Error_WhiteGemNotEnough().Forget();
        return;
    }
    SoundManager::Instance().PlaySound(eSound::FullItem);
    rules->FakeAddItems(NotEhoughItems);
    rules->FakeReduceWhiteGem(CostGemWhite);
    // Each currency has its own callback, which is how the caller learns what was paid with.
    if (FullItemCallBackType callback = FullItemCallBackWhiteGem)
        callback(rules->NowMapID(), NotEhoughItems);
    Hide();
}

// Closing calls neither callback, so the caller is not told of a cancel.
void PopupUI_ItemNotEnough_Fake::ClickX() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Cancel);
    Hide();
}

void PopupUI_ItemNotEnough_Fake::RegisterTemplate() {
    engine::Templates::RegisterUI(std::string(BundleName(eBundle::PopupUI)), "PopupUI_ItemNotEnough_Fake",
                                  [](engine::GameObject& root) {
                                      auto& popup = root.AddComponent<PopupUI_ItemNotEnough_Fake>();
                                      BuildTemplate(root, popup);
                                  });
}

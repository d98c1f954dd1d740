/*
 * Stands between a tapped purchase and its charge: it checks whether the balance covers the price,
 * asks the payment store for consent, and turns each refusal into a numeric code or a failed
 * result. TestPayment ties the steps together, calling Consent only after the balance check
 * returns 0 and otherwise passing the code to ShowShortage. GivesGems feeds that call, so that a
 * gem product gets a plain message rather than the popup. No state is kept between calls.
 */
#include "shop/api/PurchaseSteps.h"

#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "net/errors/IAPIErrorStrategy_IAP.h"
#include "player/items/ItemManager.h"
#include "shop/ShopServices.h"
#include "shop/api/ShopProductNames.h"
#include "shop/rules/ShopGrants.h"
#include "shop/rules/ShopLedger_Save.h"
#include "widgets/MessageManager.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

ServerAPIResult PurchaseSteps::Busy(const std::string& productID) {
    engine::Log::Warning("IAPManager: " + productID + " is refused, another purchase is running");
    return ServerAPIResult::Fail(ShopGrants::RefusedCode, "another purchase is running");
}

ServerAPIResult PurchaseSteps::NotSold(const std::string& productID, const std::string& reason) {
    engine::Log::Warning("IAPManager: " + productID + " is not sold: " + reason);
    return ServerAPIResult::Fail(ShopGrants::RefusedCode, reason);
}

void PurchaseSteps::ShowShortage(int failCode, int price, bool givesGems) {
    int item = 0;
    if (failCode == 102)
        item = ItemManager::MusicCoin;
    else if (failCode == 103)
        item = ItemManager::MoneyID;
    // Codes other than 102 and 103 leave item at 0 and show nothing, so a caller may pass any
    // failure code without testing it first.
    if (item == 0)
        return;
    // With code 102, price 300 and givesGems false, the popup gets {MusicCoin, 300}; with
    // givesGems true the price goes unused and the coin message shows instead.
    if (!givesGems) {
        ScreenWidgetServices::ItemShortage()->Show({ItemValueStateData{item, price}}, false, nullptr);
        return;
    }
    if (item == ItemManager::MusicCoin)
        MessageManager::Error_MusicCoinNotEnough().Forget();
    else
        MessageManager::Error_MoneyNotEnough().Forget();
}

bool PurchaseSteps::GivesGems(ShopProductKind kind, const std::string& productID) {
    const auto gem = [](int item) { return item == ItemManager::FreeGem || item == ItemManager::CostGem; };
    if (kind == ShopProductKind::Gem) {
        const IAP_GemData* row = TableManager::IAP_GemTable.GetData(productID);
        // A missing row counts as giving no gems, and so does a product of the Gem kind whose item
        // is neither the free nor the paid gem.
        return row != nullptr && gem(row->Itemid);
    }
    if (kind == ShopProductKind::GiftPack) {
        const IAP_GiftPackData* row = TableManager::IAP_GiftPackTable.GetData(productID);
        return row != nullptr && (gem(row->Item1_Id) || gem(row->Item2_Id) || gem(row->Item3_Id));
    }
    return false;
}

engine::Task<int> PurchaseSteps::Consent(ShopProductKind kind, std::string productID, int pay, int price) {
    PaymentRequest request;
    // The name must be looked up before the next statement moves productID away; in the other
    // order the lookup would run on a moved-from id.
    request.productName = ShopProductNames::Name(kind, productID);
    request.productID = std::move(productID);
    request.pay = pay;
    request.price = price;
    // The local shared_ptr lives in the coroutine frame, so the store stays alive until its answer
    // arrives.
    std::shared_ptr<IPaymentStore> store = ShopServices::PaymentStore();
    engine::Task<PaymentOutcome> asked = store->Confirm(request);
    const PaymentOutcome outcome = co_await std::move(asked);
    switch (outcome) {
        case PaymentOutcome::Confirmed:
            co_return 0;
        case PaymentOutcome::Cancelled:
            co_return IAPIErrorStrategy_IAP::CancelledCode;
        case PaymentOutcome::Pending:
            co_return IAPIErrorStrategy_IAP::PendingCode;
        case PaymentOutcome::Failed:
            // Leaves the switch for the general refusal code below, which also covers an outcome
            // that matches no case.
            break;
    }
    co_return ShopGrants::RefusedCode;
}

engine::Task<int> PurchaseSteps::TestPayment(ShopProductKind kind, std::string productID, int pay,
                                             int price) {
    ShopLedger_Save ledger;
    if (const int code = ShopGrants::PayCheck(ledger, pay, price); code != 0) {
        ShowShortage(code, price, GivesGems(kind, productID));
        co_return code;
    }
    engine::Task<int> consent = Consent(kind, std::move(productID), pay, price);
    co_return co_await std::move(consent);
}

#include "shop/payment/DesktopPaymentStore.h"

#include <utility>

#include "core/localization/LocalizationManager.h"
#include "data/tables/manager/TableManager.h"
#include "data/tables/shop/ShopRowCheck.h"
#include "engine/base/Log.h"
#include "ui/popups/PopupUI_OptionsWindow.h"
#include "ui/station/UIStation.h"
#include "widgets/screen/ElementIAP_ButtonBuy.h"

namespace {

std::string CurrencyName(int pay) {
    const ItemData* item = TableManager::ItemTable.GetData(ElementIAP_ButtonBuy::CurrencyItem(pay));
    return item != nullptr ? LocalizationManager::GetTranslation(LocalizationTable::Item, item->Localname)
                           : std::string();
}

}  // namespace

std::string DesktopPaymentStore::Question(const PaymentRequest& request) {
    return LocalizationManager::GetTranslation(
        LocalizationTable::IAP, "StoreConfirm",
        {std::to_string(request.price), CurrencyName(request.pay), request.productName});
}

engine::Task<PaymentOutcome> DesktopPaymentStore::Confirm(PaymentRequest request) {
    requests_.push_back(request);
    if (!ShopRowCheck::IsInGameCurrency(request.pay)) {
        engine::Log::Warning("DesktopPaymentStore: " + request.productID +
                             " is a real-money product; this desktop has no store, nothing is charged");
        co_return PaymentOutcome::Failed;
    }
    switch (mode_) {
        case Mode::Confirm:
            co_return PaymentOutcome::Confirmed;
        case Mode::Cancel:
            co_return PaymentOutcome::Cancelled;
        case Mode::Fail:
            co_return PaymentOutcome::Failed;
        case Mode::Pending:
            co_return PaymentOutcome::Pending;
        case Mode::Hold: {
            engine::TaskCompletionSource<PaymentOutcome> answer;
            held_.push_back(answer);
            co_return co_await answer.Task();
        }
        case Mode::Ask:
            break;
    }
    engine::Task<PaymentOutcome> asked = Ask(std::move(request));
    co_return co_await std::move(asked);
}

engine::Task<PaymentOutcome> DesktopPaymentStore::Ask(PaymentRequest request) {
    UIStation* station = UIStation::ExistingInstance();
    if (station == nullptr) {
        engine::Log::Warning("DesktopPaymentStore: no screen to ask on; " + request.productID +
                             " is declined");
        co_return PaymentOutcome::Cancelled;
    }
    PopupUI_OptionsWindow* window = co_await station->CallPopup<PopupUI_OptionsWindow>();
    engine::TaskCompletionSource<int> answered;
    window->Show(LocalizationManager::GetTranslation(LocalizationTable::IAP, "StoreTitle"), Question(request),
                 [answered](int32_t result) mutable { answered.SetResult(static_cast<int>(result)); });
    const int choice = co_await answered.Task();
    co_return choice == 1 ? PaymentOutcome::Confirmed : PaymentOutcome::Cancelled;
}

bool DesktopPaymentStore::Release(PaymentOutcome outcome) {
    if (held_.empty())
        return false;
    engine::TaskCompletionSource<PaymentOutcome> first = held_.front();
    held_.erase(held_.begin());
    first.SetResult(outcome);
    return true;
}

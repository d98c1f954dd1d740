/*
 * Answers payment requests without a real store: Confirm notes every request, refuses real money,
 * then answers by mode. In Hold mode the answer waits in held_ until Release supplies it.
 */
#include "shop/payment/DesktopPaymentStore.h"

#include "data/tables/shop/ShopRowCheck.h"
#include "engine/base/Log.h"

engine::Task<PaymentOutcome> DesktopPaymentStore::Confirm(PaymentRequest request) {
    // Noted before the currency test, so Requests() also lists refused ones.
    requests_.push_back(request);
    // Tested before the mode, so not even Mode::Confirm lets a real-money product through.
    if (!ShopRowCheck::IsInGameCurrency(request.pay)) {
        engine::Log::Warning("DesktopPaymentStore: " + request.productID +
                             " is a real-money product; this desktop has no store, nothing is charged");
        co_return PaymentOutcome::Failed;
    }
    switch (mode_) {
        case Mode::Confirm:
            break;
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
    }
    co_return PaymentOutcome::Confirmed;
}

bool DesktopPaymentStore::Release(PaymentOutcome outcome) {
    if (held_.empty())
        return false;
    engine::TaskCompletionSource<PaymentOutcome> first = held_.front();
    // Taken off the list before it is answered, so Held() no longer counts it once the result is
    // set.
    held_.erase(held_.begin());
    first.SetResult(outcome);
    return true;
}

#pragma once

#include <optional>
#include <vector>

#include "engine/tasks/TaskCompletionSource.h"
#include "shop/payment/IPaymentStore.h"

// The store of this desktop, a stand-in: it asks the player with the choice popup ("Pay <price>
// <currency> for <product>?"), or, told so (tests and development runs), answers by itself:
// confirms, declines, refuses, holds the payment pending, or keeps the request waiting until
// Release. A real-money product is never sold here: it is refused without a question and nothing is
// charged. Main thread only.
class DesktopPaymentStore final : public IPaymentStore {
public:
    enum class Mode { Ask, Confirm, Cancel, Fail, Pending, Hold };

    explicit DesktopPaymentStore(Mode mode = Mode::Ask) : mode_(mode) {}

    engine::Task<PaymentOutcome> Confirm(PaymentRequest request) override;

    Mode GetMode() const { return mode_; }
    void SetMode(Mode mode) { mode_ = mode; }
    // Answers the requests held in Hold mode, oldest first; false when none waits.
    bool Release(PaymentOutcome outcome);
    // Every request asked so far, in order.
    const std::vector<PaymentRequest>& Requests() const { return requests_; }
    size_t Held() const { return held_.size(); }

    // The question the popup asks.
    static std::string Question(const PaymentRequest& request);

private:
    engine::Task<PaymentOutcome> Ask(PaymentRequest request);

    Mode mode_;
    std::vector<PaymentRequest> requests_;
    std::vector<engine::TaskCompletionSource<PaymentOutcome>> held_;
};

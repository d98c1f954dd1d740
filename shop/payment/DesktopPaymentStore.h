#pragma once

#include <optional>
#include <vector>

#include "engine/tasks/TaskCompletionSource.h"
#include "shop/payment/IPaymentStore.h"

// The store of this desktop, a stand-in. A purchase in the game's own currencies (gems, music coins,
// money, moonstones) goes through at once, as on the phones: there is no question. A real-money product
// is never sold here: it is refused and nothing is charged. Told so (tests and development runs), it
// answers the game's currencies by itself instead: declines, refuses, holds the payment pending, or
// keeps the request waiting until Release. Main thread only.
class DesktopPaymentStore final : public IPaymentStore {
public:
    enum class Mode { Confirm, Cancel, Fail, Pending, Hold };

    explicit DesktopPaymentStore(Mode mode = Mode::Confirm) : mode_(mode) {}

    engine::Task<PaymentOutcome> Confirm(PaymentRequest request) override;

    Mode GetMode() const { return mode_; }
    void SetMode(Mode mode) { mode_ = mode; }
    // Answers the requests held in Hold mode, oldest first; false when none waits.
    bool Release(PaymentOutcome outcome);
    // Every request asked so far, in order.
    const std::vector<PaymentRequest>& Requests() const { return requests_; }
    size_t Held() const { return held_.size(); }

private:
    Mode mode_;
    std::vector<PaymentRequest> requests_;
    std::vector<engine::TaskCompletionSource<PaymentOutcome>> held_;
};

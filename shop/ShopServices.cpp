#include "shop/ShopServices.h"

#include <utility>

#include "core/services/ServiceSlots.h"
#include "shop/payment/DesktopPaymentStore.h"

namespace {

struct Slots {
    std::shared_ptr<IPaymentStore> paymentStore;
};

Slots& Registry() {
    return ResettableSlots<Slots>();
}

}  // namespace

std::shared_ptr<IPaymentStore> ShopServices::PaymentStore() {
    return SlotOrDefault<DesktopPaymentStore>(Registry().paymentStore);
}

void ShopServices::SetPaymentStore(std::shared_ptr<IPaymentStore> store) {
    Registry().paymentStore = std::move(store);
}

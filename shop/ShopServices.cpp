/*
 * Keeps the shop's payment store in one file-local slot behind a static getter and setter, so
 * every caller shares the same store.
 */
#include "shop/ShopServices.h"

#include <utility>

#include "core/services/ServiceSlot.h"

namespace {

ServiceSlot<IPaymentStore> paymentStoreSlot("ShopServices.PaymentStore");

}  // namespace

std::shared_ptr<IPaymentStore> ShopServices::PaymentStore() {
    return paymentStoreSlot.Get();
}

void ShopServices::SetPaymentStore(std::shared_ptr<IPaymentStore> store) {
    paymentStoreSlot.Fill(std::move(store));
}

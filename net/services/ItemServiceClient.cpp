/*
 * Makes one test call that carries no user id or token.
 */
#include "net/services/ItemServiceClient.h"

#include <utility>

namespace Service {

engine::Task<wire::NullableString> ItemServiceClient::TestItemDatas() {
    // The method name sent is "TestItemData", without the final s of the C++ name.
    return mService.Call<wire::NullableString>(net::HeaderSpec::None(), "TestItemData");
}

}  // namespace Service

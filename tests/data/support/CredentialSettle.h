#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "data/credentials/CredentialStore.h"

namespace data_test {

// Steps frames until every credential call asked for has come back to the main thread (the keeper's
// thread answers in its own time); false when they did not within a long bound.
inline bool SettleCredentials(const std::function<void()>& stepFrame) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    CredentialKeeper& keeper = CredentialStore::Keeper();
    while (keeper.Pending() > 0 && std::chrono::steady_clock::now() < end) {
        stepFrame();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return keeper.Pending() == 0;
}

}  // namespace data_test

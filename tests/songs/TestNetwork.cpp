/*
 * Hands the profile services a stub network whose answer the test picks, with a new stub for each
 * call.
 */
#include "tests/songs/TestNetwork.h"

#include <memory>

#include "data/profile/services/ProfileServices.h"

namespace songs_test {
namespace {

class SettableNetwork final : public INetworkReachability {
public:
    explicit SettableNetwork(bool reachable) : reachable_(reachable) {}
    bool IsReachable() const override { return reachable_; }

private:
    // Fixed at construction, so changing reachability takes another SetNetworkReachable call.
    bool reachable_;
};

}  // namespace

void SetNetworkReachable(bool reachable) {
    ProfileServices::SetNetwork(std::make_shared<SettableNetwork>(reachable));
}

}  // namespace songs_test

// The fixture's two installers live apart: the profile services and the game API declare interfaces of
// the same name.
#include "tests/songs/screens/SongScreensFixture.h"

#include "data/profile/services/ProfileServices.h"

namespace songs_screens_test {
namespace {

class SwitchedNetwork final : public INetworkReachability {
public:
    explicit SwitchedNetwork(std::shared_ptr<SettableNetwork> network) : network_(std::move(network)) {}
    bool IsReachable() const override { return network_->reachable; }

private:
    std::shared_ptr<SettableNetwork> network_;
};

}  // namespace

void InstallNetwork(std::shared_ptr<SettableNetwork> network) {
    ProfileServices::SetNetwork(std::make_shared<SwitchedNetwork>(std::move(network)));
}

}  // namespace songs_screens_test

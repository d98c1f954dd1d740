#pragma once

namespace songs_test {

// The device's network reachability as the profile services report it (reachable by default).
void SetNetworkReachable(bool reachable);

}  // namespace songs_test

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/rpc/IRpcChannel.h"
#include "net/rpc/ServiceApiStub.h"

namespace net {

// The registry of the call stubs: one factory per service contract, registered once (the first
// Register, or the first stub asked for), in the services' order.
class RpcClientInitializer {
public:
    using Factory = std::function<ServiceApiStub(std::shared_ptr<IRpcChannel>)>;

    static void Register();
    static bool IsRegistered();
    // The contracts with a factory, in the order they were registered.
    static std::vector<std::string> RegisteredContracts();
    // The stub of a contract on the channel; std::invalid_argument for a contract without a factory.
    static ServiceApiStub Create(const std::string& contract, std::shared_ptr<IRpcChannel> channel);
};

}  // namespace net

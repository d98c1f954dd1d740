#pragma once

#include <memory>
#include <string>
#include <utility>

#include "net/rpc/ChannelProvider.h"
#include "net/rpc/IRpcChannel.h"
#include "net/rpc/RpcClientInitializer.h"
#include "net/rpc/ServiceApiStub.h"
#include "net/services/IBRIMService.h"

namespace net {

// What every service client holds: its own channel, opened for serverUrl + ":" + port through the
// channel provider, and the call stub of its contract on that channel. Clients keep no other state;
// calls are independent and may overlap.
class ServiceClientBase : public Service::IBRIMService {
public:
    std::shared_ptr<IRpcChannel> mChannelx;
    ServiceApiStub mService;

protected:
    ServiceClientBase(const char* contract, const std::string& serverUrl, int port)
        : ServiceClientBase(contract, ChannelProvider::Open(serverUrl + ":" + std::to_string(port))) {}
    ServiceClientBase(const char* contract, std::shared_ptr<IRpcChannel> channel)
        : mChannelx(std::move(channel)), mService(RpcClientInitializer::Create(contract, mChannelx)) {}
};

}  // namespace net

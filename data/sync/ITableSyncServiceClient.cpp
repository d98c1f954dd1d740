/*
 * Makes the table-sync client through the registered factory, or one whose call fails when none is
 * set.
 */
#include "data/sync/ITableSyncServiceClient.h"

#include <stdexcept>

#include "core/base/SingletonReset.h"

namespace {

class NoTransportClient : public ITableSyncServiceClient {
public:
    engine::Task<TableSyncReply> SyncActivityTaskTable(std::string, std::string, std::string) override {
        // The co_return below is not reached, but it makes this function a coroutine, so the error
        // travels in the task and not out of the plain call.
        throw std::runtime_error("the table-sync transport is not available");
        co_return TableSyncReply{};
    }
};

ITableSyncServiceClient::Factory& FactorySlot() {
    static ITableSyncServiceClient::Factory slot;
    // The static flag registers the reset once, on first use, however often the slot is read.
    static const bool registered = [] {
        SingletonReset::Register([] { FactorySlot() = nullptr; });
        return true;
    }();
    (void)registered;
    return slot;
}

}  // namespace

std::unique_ptr<ITableSyncServiceClient> ITableSyncServiceClient::Create(const std::string& serverUrl,
                                                                         int port) {
    if (auto& factory = FactorySlot())
        return factory(serverUrl, port);
    return std::make_unique<NoTransportClient>();
}

void ITableSyncServiceClient::SetFactory(Factory factory) {
    FactorySlot() = std::move(factory);
}

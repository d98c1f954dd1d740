#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"
#include "net/services/ServiceClientBase.h"
#include "net/wire/EnvelopeRecords.h"

namespace Service {

// The client of the item test service of the development examples ("IItemServiceApi").
class ItemServiceClient : public net::ServiceClientBase {
public:
    static constexpr const char* Contract = "IItemServiceApi";

    ItemServiceClient(const std::string& serverUrl, int port)
        : ServiceClientBase(Contract, serverUrl, port) {}
    explicit ItemServiceClient(std::shared_ptr<net::IRpcChannel> channel)
        : ServiceClientBase(Contract, std::move(channel)) {}

    // Carries no headers.
    engine::Task<wire::NullableString> TestItemDatas();
};

}  // namespace Service

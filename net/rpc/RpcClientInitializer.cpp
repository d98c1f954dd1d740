/*
 * Keeps one process-wide list that pairs a contract name with a factory for its call stub. The
 * list is filled from the service catalogue once, by whichever of Register and Create runs first,
 * and the public functions take the registry's mutex before they touch it. Create copies the
 * factory out under the lock and runs it after the lock is released.
 */
#include "net/rpc/RpcClientInitializer.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "net/services/ServiceCatalogue.h"

namespace net {
namespace {

struct Registry {
    std::mutex mutex;
    bool isRegistered = false;
    std::vector<std::pair<std::string, RpcClientInitializer::Factory>> factories;
};

// The function-local static is built on first use, and the language makes that thread-safe, so
// calls from static initialisers work too.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// The caller must already hold registry.mutex. It is a std::mutex, which is not recursive, so this
// function must not lock it again.
void RegisterLocked(Registry& registry) {
    if (registry.isRegistered)
        return;
    registry.isRegistered = true;
    for (const ServiceMethod& method : ServiceCatalogue::All()) {
        // The contract is the text before the first slash: "IAreaServiceApi/DoAreaExplore" gives
        // "IAreaServiceApi". A leading slash would give an empty name.
        const std::string contract(method.path.substr(0, method.path.find('/')));
        const bool known = std::any_of(registry.factories.begin(), registry.factories.end(),
                                       [&](const auto& entry) { return entry.first == contract; });
        // The catalogue lists methods, so a contract can recur; only its first method adds a
        // factory, which keeps names unique and in catalogue order.
        if (known)
            continue;
        registry.factories.emplace_back(contract, [contract](std::shared_ptr<IRpcChannel> channel) {
            return ServiceApiStub(contract, std::move(channel));
        });
    }
}

}  // namespace

void RpcClientInitializer::Register() {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    RegisterLocked(registry);
}

bool RpcClientInitializer::IsRegistered() {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    return registry.isRegistered;
}

// Does not trigger registration, so the result is empty until Register or Create has run.
std::vector<std::string> RpcClientInitializer::RegisteredContracts() {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::vector<std::string> contracts;
    for (const auto& entry : registry.factories)
        contracts.push_back(entry.first);
    return contracts;
}

ServiceApiStub RpcClientInitializer::Create(const std::string& contract,
                                            std::shared_ptr<IRpcChannel> channel) {
    Factory factory;
    {
        Registry& registry = TheRegistry();
        std::lock_guard lock(registry.mutex);
        RegisterLocked(registry);
        for (const auto& entry : registry.factories) {
            if (entry.first == contract)
                factory = entry.second;
        }
    }
    // The function object is still empty when no entry matched the name.
    if (!factory)
        throw std::invalid_argument("no call stub is registered for " + contract);
    return factory(std::move(channel));
}

}  // namespace net

/*
 * Drives the remote service through set-up, fetch and look-up. InitializeRemoteConfigAsync sets
 * the service up and ends in ForceUpdate, whose fetch reports to ApplyRemoteSettings, which runs
 * ForceUpdateEvent. The typed getters go through Find and answer with the caller's default until
 * set-up is done, or when the key is missing or has the wrong type. The flags initialized,
 * initializing_ and Updating keep set-ups and fetches from overlapping.
 */
#include "data/remote/RemoteSyetem.h"

#include <cmath>
#include <exception>
#include <limits>

#include "core/base/SingletonReset.h"
#include "core/services/ServiceSlot.h"
#include "engine/base/Log.h"
#include "engine/text/JsonText.h"

namespace {

ServiceSlot<IRemoteConfigService> serviceSlot("RemoteSyetem.Service");

}  // namespace

void RemoteSyetem::EnsureResetHook() {
    static const bool registered = [] {
        SingletonReset::Register([] { RemoteSyetem::Reset(); });
        return true;
    }();
    (void)registered;
}

void RemoteSyetem::Reset() {
    initialized = false;
    Updating = false;
    initializing_ = false;
    ForceUpdateEvent = nullptr;
    // After this the slot has to be filled again through SetService before the next use of the
    // service.
    serviceSlot.Empty();
}

IRemoteConfigService& RemoteSyetem::Service() {
    EnsureResetHook();
    return *serviceSlot.Get();
}

void RemoteSyetem::SetService(std::shared_ptr<IRemoteConfigService> service) {
    EnsureResetHook();
    serviceSlot.Fill(std::move(service));
}

engine::Task<void> RemoteSyetem::InitializeRemoteConfigAsync(std::function<void()> forceUpdateEvent) {
    EnsureResetHook();
    // Taken before the early return, so a later caller can still replace the action, though that
    // call starts no new fetch.
    if (forceUpdateEvent)
        ForceUpdateEvent = std::move(forceUpdateEvent);
    if (initialized || initializing_)
        co_return;
    initializing_ = true;
    std::exception_ptr failure;
    try {
        co_await Initialize();
    } catch (...) {
        // The exception is held until initializing_ is cleared. A failed set-up thus leaves both
        // flags false, and a later call can try again.
        failure = std::current_exception();
    }
    initializing_ = false;
    if (failure)
        std::rethrow_exception(failure);
    // Must be set before ForceUpdate, which would otherwise turn back to set-up instead of
    // fetching.
    initialized = true;
    ForceUpdate();
}

engine::Task<void> RemoteSyetem::Initialize() {
    // The shared pointer keeps the service alive across the awaits even if the slot is emptied or
    // refilled meanwhile.
    std::shared_ptr<IRemoteConfigService> service = serviceSlot.Get();
    if (!service->HasInternetConnection())
        co_return;
    co_await service->InitializeAsync(EnvironmentName);
    if (!service->IsSignedIn())
        co_await service->SignInAnonymouslyAsync();
}

void RemoteSyetem::ForceUpdate() {
    if (!initialized) {
        // No fetch is lost by returning here: a set-up that succeeds calls ForceUpdate itself.
        InitializeRemoteConfigAsync({}).Forget();
        return;
    }
    if (Updating)
        return;
    // Set before the fetch because a service may complete inside FetchConfigs, as the local-file
    // one does; set afterwards, the flag would stay true and block later fetches.
    Updating = true;
    engine::Log::Warning(ForceUpdateLog);
    Service().FetchConfigs([](int origin) { ApplyRemoteSettings(origin); });
}

void RemoteSyetem::ApplyRemoteSettings(int origin) {
    switch (origin) {
        case IRemoteConfigService::Origin_Remote:
            engine::Log::Message(RemoteValuesLog);
            engine::Log::Message(engine::JsonText::Dump(Service().Config(), engine::JsonStyle::Compact));
            break;
        case IRemoteConfigService::Origin_Cached:
            engine::Log::Message(CachedValuesLog);
            break;
        case IRemoteConfigService::Origin_Default:
            engine::Log::Message(DefaultValuesLog);
            break;
        default:
            break;
    }
    // Runs for every origin, unknown ones included, and while Updating is still true, so a
    // ForceUpdate made from the action returns without fetching.
    if (ForceUpdateEvent)
        ForceUpdateEvent();
    Updating = false;
}

// The pointer leads into the service's own configuration, which a new fetch may replace, so the
// getters copy the value out at once and do not keep it. A look-up before set-up also starts the
// set-up.
const engine::OrderedJson* RemoteSyetem::Find(const std::string& key) {
    if (!initialized) {
        InitializeRemoteConfigAsync({}).Forget();
        return nullptr;
    }
    const engine::OrderedJson& config = Service().Config();
    if (!config.is_object())
        return nullptr;
    auto found = config.find(key);
    return found == config.end() ? nullptr : &*found;
}

bool RemoteSyetem::GetBool(const std::string& key, bool defaultValue) {
    const engine::OrderedJson* value = Find(key);
    return value != nullptr && value->is_boolean() ? value->get<bool>() : defaultValue;
}

float RemoteSyetem::GetFloat(const std::string& key, float defaultValue) {
    const engine::OrderedJson* value = Find(key);
    return value != nullptr && value->is_number() ? static_cast<float>(value->get<double>()) : defaultValue;
}

int RemoteSyetem::GetInt(const std::string& key, int defaultValue) {
    const engine::OrderedJson* value = Find(key);
    if (value == nullptr || !value->is_number())
        return defaultValue;
    const double number = value->get<double>();
    // Fractions and values outside int are refused before the cast, which would be undefined for
    // the latter: 3.0 gives 3, while 3.5 and 3000000000 give the default.
    if (std::floor(number) != number || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
        return defaultValue;
    return static_cast<int>(number);
}

std::string RemoteSyetem::GetString(const std::string& key, const std::string& defaultValue) {
    const engine::OrderedJson* value = Find(key);
    return value != nullptr && value->is_string() ? value->get<std::string>() : defaultValue;
}

std::string RemoteSyetem::GetJson(const std::string& key, const std::string& defaultValue) {
    const engine::OrderedJson* value = Find(key);
    // A JSON null counts as missing here, although HasKey reports such a key as present.
    if (value == nullptr || value->is_null())
        return defaultValue;
    if (value->is_string())
        return value->get<std::string>();
    return engine::JsonText::Dump(*value, engine::JsonStyle::Compact);
}

bool RemoteSyetem::HasKey(const std::string& key) {
    // Unlike Find, this does not start the set-up.
    if (!initialized)
        return false;
    const engine::OrderedJson& config = Service().Config();
    return config.is_object() && config.contains(key);
}

/*
 * Sends named gameplay and purchase events to a replaceable analytics service once initialisation
 * has finished. InitializeAsync starts a coroutine that sets Initialized; until then the event
 * methods return without sending, and nothing is queued for later. The service, the running flag
 * and a reset counter sit in one shared state. Reset clears them, and the counter keeps a
 * coroutine begun before the reset from touching what comes after it.
 */
#include "ui/analytics/AnalyticsManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/base/SingletonReset.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/tasks/Tasks.h"
#include "ui/analytics/DesktopAnalyticsService.h"
#include "ui/analytics/IAnalyticsService.h"

namespace {

constexpr const char* SingingModeLog = "統計上傳: SingingMode";
constexpr const char* ResultLog = "統計上傳: Result";
constexpr const char* IAPLog = "統計上傳: IAP";

struct AnalyticsState {
    std::shared_ptr<IAnalyticsService> service;
    bool initializing = false;
    // Counts the resets, so an initialisation of an earlier run changes nothing.
    int generation = 0;
    bool resetRegistered = false;
};

// The first use registers Reset with SingletonReset. The flag is set before registering, so a
// nested call cannot register a second time.
AnalyticsState& State() {
    static AnalyticsState state;
    if (!state.resetRegistered) {
        state.resetRegistered = true;
        SingletonReset::Register([] { AnalyticsManager::Reset(); });
    }
    return state;
}

// Takes the service by value, so the coroutine keeps it alive across its waits even if Reset or
// SetService drops it meanwhile.
engine::Task<void> Initialize(std::shared_ptr<IAnalyticsService> service, int generation) {
    // Clears the running flag on every way out, exceptions included, so a failed start can be
    // tried again. The generation check protects a newer run: if this one began at 0 and Reset
    // moved the counter to 1, the flag now belongs to the run of generation 1 and stays as it is.
    struct ClearFlag {
        int generation;
        ~ClearFlag() {
            if (State().generation == generation)
                State().initializing = false;
        }
    } clearFlag{generation};
    co_await service->InitializeAsync();
    std::vector<std::string> consents = co_await service->CheckForRequiredConsents();
    (void)consents;
    // A reset during the waits makes this run stale, and it must not mark the new state as
    // initialised.
    if (State().generation != generation)
        co_return;
    AnalyticsManager::Initialized = true;
    engine::Log::Message("AnalyticsInitialized");
}

}  // namespace

// The enum's value is the index, so the table must keep the enumerators' order: value 0 gives
// "songPack". Values outside the table, negative ones included since the cast makes them huge,
// give "unknown".
std::string_view AnalyticsManager::Name(IAPType type) {
    static constexpr std::array<std::string_view, 12> names{"songPack",  "money", "gem",       "treasure",
                                                            "giftPack",  "head",  "character", "islands",
                                                            "songChart", "song",  "exchange",  "map"};
    const auto index = static_cast<size_t>(type);
    return index < names.size() ? names[index] : std::string_view("unknown");
}

// Works like the overload above: value 1 gives "gem", and a new currency needs its name at the
// matching position.
std::string_view AnalyticsManager::Name(CurrencyType type) {
    static constexpr std::array<std::string_view, 6> names{"us",        "gem",       "money",
                                                           "musicCoin", "moonstone", "gemWhite"};
    const auto index = static_cast<size_t>(type);
    return index < names.size() ? names[index] : std::string_view("unknown");
}

void AnalyticsManager::InitializeAsync() {
    AnalyticsState& state = State();
    if (Initialized || state.initializing)
        return;
    // Set before the coroutine starts, because its ClearFlag may reset the flag before the call
    // returns; setting it afterwards could leave it true for good.
    state.initializing = true;
    Initialize(Service(), state.generation).Forget();
}

// Leaves the Initialized check to its callers. An empty logLine sends the event without logging.
void AnalyticsManager::Send(const std::string& eventName, const AnalyticsParameters& parameters,
                            std::string_view logLine) {
    Service()->CustomData(eventName, parameters);
    if (!logLine.empty())
        engine::Log::Message(logLine);
}

void AnalyticsManager::AnalyticsSingingMode(int SongID, int Diff, float SpeedLv, float FallSpeedLv,
                                            int SEID) {
    if (!Initialized)
        return;
    Send("SingingMode",
         {{"SongID", SongID},
          {"Diff", Diff},
          {"SpeedLv", SpeedLv},
          {"FallingSpeed", FallSpeedLv},
          {"SEID", SEID}},
         SingingModeLog);
}

void AnalyticsManager::AnalyticsResultSong(int SongID, int Diff, int Score) {
    if (!Initialized)
        return;
    Send("ResultSong", {{"SongID", SongID}, {"Diff", Diff}, {"Score", Score}}, ResultLog);
}

void AnalyticsManager::AnalyticsIAP(const std::string& IAPID, IAPType iapType, CurrencyType currencyType,
                                    int Coin) {
    if (!Initialized)
        return;
    Send("IAP",
         {{"IAPID", IAPID},
          {"IAPType", std::string(Name(iapType))},
          {"Currency", std::string(Name(currencyType))},
          {"Coin", Coin}},
         IAPLog);
}

// The exchange variants share the type "exchange" and differ in their IAPID and currency; the
// Initialized check happens in AnalyticsIAP.
void AnalyticsManager::AnalyticsIAP_exchange(int Coin) {
    AnalyticsIAP("exchange", IAPType::exchange, CurrencyType::gem, Coin);
}

void AnalyticsManager::AnalyticsIAP_exchange_GemWhite(int Coin) {
    AnalyticsIAP("exchange_gemWhite", IAPType::exchange, CurrencyType::gemWhite, Coin);
}

void AnalyticsManager::AnalyticsIAP_exchange_musicCoin(int Coin) {
    AnalyticsIAP("exchange_musicCoin", IAPType::exchange, CurrencyType::gem, Coin);
}

void AnalyticsManager::AnalyticsIAP_exchange_money(int Coin) {
    AnalyticsIAP("exchange_money", IAPType::exchange, CurrencyType::gem, Coin);
}

void AnalyticsManager::AnalyticsIAP_exchange_moonstone(int Coin) {
    AnalyticsIAP("exchange_moonstone", IAPType::exchange, CurrencyType::gem, Coin);
}

// Sends each distinct Process once per time window. The window starts with its first record and
// later ones do not extend it: within one window the calls "A", "B", "A" send two events.
void AnalyticsManager::AnalyticsInProcess(const std::string& Process) {
    if (!Initialized)
        return;
    const engine::DateTime now = engine::DateTime::Now();
    if (InProcessRecord.empty()) {
        ProcessDateTime = now;
    } else if ((now - ProcessDateTime).Hours() >= InProcessWindowHours) {
        // The hours component, not the total: 25 hours after the start it reads 1.
        InProcessRecord.clear();
        ProcessDateTime = now;
    }
    if (std::find(InProcessRecord.begin(), InProcessRecord.end(), Process) != InProcessRecord.end())
        return;
    InProcessRecord.push_back(Process);
    Send("InProcess", {{"Process", Process}}, {});
}

void AnalyticsManager::AnalyticsTracker(const std::string& EventName, const AnalyticsParameters& parameters) {
    // Tracker events go out on mobile platforms alone; elsewhere the call returns silently even
    // after initialisation.
    if (!Initialized || !engine::Platform::IsMobile())
        return;
    Service()->CustomData(EventName, parameters);
}

// Takes effect from the next Service() call, while an initialisation already running keeps the
// service it started with. Passing null brings back the desktop default.
void AnalyticsManager::SetService(std::shared_ptr<IAnalyticsService> service) {
    State().service = std::move(service);
}

// Creates the desktop service on first need and returns a shared pointer, so the caller's copy
// survives a later Reset.
std::shared_ptr<IAnalyticsService> AnalyticsManager::Service() {
    AnalyticsState& state = State();
    if (!state.service)
        state.service = std::make_shared<DesktopAnalyticsService>();
    return state.service;
}

void AnalyticsManager::Reset() {
    AnalyticsState& state = State();
    state.service.reset();
    state.initializing = false;
    // Turns any initialisation still waiting into a stale one; without this it would set
    // Initialized again after the reset.
    ++state.generation;
    Initialized = false;
    ProcessDateTime = engine::DateTime{};
    // An empty record makes the next AnalyticsInProcess call open a new window.
    InProcessRecord.clear();
}

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/DateTime.h"
#include "ui/analytics/AnalyticsParameters.h"

class IAnalyticsService;

// The static sender of the game's custom analytics events. Until the service is initialised every
// event returns at once and nothing is sent (nor kept for later).
class AnalyticsManager {
public:
    enum class IAPType {
        songPack = 0,
        money = 1,
        gem = 2,
        treasure = 3,
        giftPack = 4,
        head = 5,
        character = 6,
        islands = 7,
        songChart = 8,
        song = 9,
        exchange = 10,
        map = 11
    };
    enum class CurrencyType { us = 0, gem = 1, money = 2, musicCoin = 3, moonstone = 4, gemWhite = 5 };
    static std::string_view Name(IAPType type);
    static std::string_view Name(CurrencyType type);

    // A process name is sent once per window; a window is over once the hours component of the
    // time since it started reaches this.
    static constexpr int InProcessWindowHours = 13;

    static inline bool Initialized = false;
    // Start of the current window of process events (local time).
    static inline engine::DateTime ProcessDateTime{};
    static inline std::vector<std::string> InProcessRecord;

    // Fire-and-forget: initialises the service, waits for its consent check, then sets Initialized.
    static void InitializeAsync();

    static void AnalyticsSingingMode(int SongID, int Diff, float SpeedLv, float FallSpeedLv, int SEID);
    static void AnalyticsResultSong(int SongID, int Diff, int Score);
    static void AnalyticsIAP(const std::string& IAPID, IAPType iapType, CurrencyType currencyType, int Coin);
    static void AnalyticsIAP_exchange(int Coin);
    static void AnalyticsIAP_exchange_GemWhite(int Coin);
    static void AnalyticsIAP_exchange_musicCoin(int Coin);
    static void AnalyticsIAP_exchange_money(int Coin);
    static void AnalyticsIAP_exchange_moonstone(int Coin);
    static void AnalyticsInProcess(const std::string& Process);
    // Any event, only on Android and iPhone.
    static void AnalyticsTracker(const std::string& EventName, const AnalyticsParameters& parameters);

    // The service (default: the desktop one, created on first use).
    static void SetService(std::shared_ptr<IAnalyticsService> service);
    static std::shared_ptr<IAnalyticsService> Service();
    // Back to the state of a new run (engine reset, tests).
    static void Reset();

private:
    static void Send(const std::string& eventName, const AnalyticsParameters& parameters,
                     std::string_view logLine);
};

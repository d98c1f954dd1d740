#pragma once

#include <string>

#include "core/services/ServerAPIResult.h"
#include "engine/tasks/Task.h"

struct PlayerInfoData;

// The profile record the shop's purchases read.
class IIAPManager_Getter {
public:
    virtual ~IIAPManager_Getter() = default;
    // The live save's profile record.
    virtual PlayerInfoData& GetPlayerInfoData() = 0;
};

// The shop's purchases, slot 15 of the game-API set: one purchase per product kind, each with the
// repeat that the time-out's retry runs, and the re-send of unconfirmed purchases. productID is the
// key of the kind's product table, mapID the island the player is on (the per-island grants go
// there); unlockMapID names the bought island in its message (counted from 1). Every operation runs
// on the main thread and never throws for an expected failure: a short balance fails with 101 gems,
// 102 music coins, 103 money or 104 moonstones; any other refused payment with 100 ("IAP Fail"); a
// time-out with 408. Only one purchase runs at a time: another one asked for meanwhile is refused
// with 100 and changes nothing. Implemented by shop/ (IAPManager_Client on the device,
// IAPManager_Server with the game server).
class IIAPManager {
public:
    virtual ~IIAPManager() = default;

    virtual IIAPManager_Getter& IAPManager_Getter() = 0;

    virtual engine::Task<ServerAPIResult> BuySongPack(std::string productID, int mapID) = 0;
    virtual engine::Task<ServerAPIResult> BuySongPack_Repeat(std::string productID, int mapID) = 0;
    virtual engine::Task<ServerAPIResult> BuyGiftPack(std::string productID, int mapID) = 0;
    virtual engine::Task<ServerAPIResult> BuyGiftPack_Repeat(std::string productID, int mapID) = 0;
    virtual engine::Task<ServerAPIResult> BuyGemMoney(std::string productID, int mapID) = 0;
    virtual engine::Task<ServerAPIResult> BuyGemMoney_Repeat(std::string productID, int mapID) = 0;
    virtual engine::Task<ServerAPIResult> BuyTreasure(std::string productID, int mapID) = 0;
    virtual engine::Task<ServerAPIResult> BuyTreasure_Repeat(std::string productID, int mapID) = 0;
    virtual engine::Task<ServerAPIResult> BuyPlayerHead(std::string productID, int mapID) = 0;
    virtual engine::Task<ServerAPIResult> BuyPlayerHead_Repeat(std::string productID, int mapID) = 0;
    virtual engine::Task<ServerAPIResult> BuyCharacter(std::string productID, int mapID) = 0;
    virtual engine::Task<ServerAPIResult> BuyCharacter_Repeat(std::string productID, int mapID) = 0;
    virtual engine::Task<ServerAPIResult> BuySongChart(std::string productID, int mapID) = 0;
    virtual engine::Task<ServerAPIResult> BuySongChart_Repeat(std::string productID, int mapID) = 0;
    virtual engine::Task<ServerAPIResult> BuyMap(std::string productID, int mapID, int unlockMapID) = 0;
    virtual engine::Task<ServerAPIResult> BuyMap_Repeat(std::string productID, int mapID,
                                                        int unlockMapID) = 0;
    // Re-sends the purchases the server has not confirmed yet (the lobby runs it after its daily
    // refresh); success at once when there are none.
    virtual engine::Task<ServerAPIResult> CheckLocalIAPData() = 0;
};

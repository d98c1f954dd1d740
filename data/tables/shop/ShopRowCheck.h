#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/save/model/ItemValueStateData.h"

struct IAP_AdventureData;
struct IAP_CharData;
struct IAP_GemData;
struct IAP_GiftPackData;
struct IAP_PlayerHeadData;
struct IAP_SongChartData;
struct IAP_SongPackData;

// What makes a product row sellable, checked against the item, equipment and character tables: each
// check answers the reason a row cannot be sold, or nothing. The shop refuses such a row before
// anything is paid, and the tables drop them when they load. A row whose pay kind is no in-game
// currency (1 gems to 4 moonstones) is a real-money product: it stays listed, but this build sells
// it for nothing and never charges it.
class ShopRowCheck {
public:
    static constexpr int PayFirst = 1;
    static constexpr int PayLast = 4;

    static bool IsInGameCurrency(int pay) { return pay >= PayFirst && pay <= PayLast; }

    static std::optional<std::string> SongPack(const IAP_SongPackData& row);
    static std::optional<std::string> GiftPack(const IAP_GiftPackData& row);
    static std::optional<std::string> Gem(const IAP_GemData& row);
    static std::optional<std::string> Treasure(const IAP_AdventureData& row);
    static std::optional<std::string> PlayerHead(const IAP_PlayerHeadData& row);
    static std::optional<std::string> Character(const IAP_CharData& row);
    static std::optional<std::string> Chart(const IAP_SongChartData& row);
    static std::optional<std::string> Price(int price);

    // The treasure's draw candidates in draw order (money, skip ticket, music coin, white stone, small,
    // medium and large experience gem), those of count 0 left out.
    static std::vector<ItemValueStateData> TreasureCandidates(const IAP_AdventureData& row);
    // The equipment ids the treasure draws from: the ids of its equipment row that are set (above 0).
    static std::vector<int> TreasureEquipment(const IAP_AdventureData& row);

    // Takes the rows that cannot be sold out of the loaded shop tables, one log line each.
    static void DropUnsellableRows();
};

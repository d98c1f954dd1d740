#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/wire/SaveRecords.h"
#include "tools/devserver/PlayerInfoRules.h"

// The storage, character and work families' rules as the device applies them in local mode (the
// checks, prices and level walk are the player rules' own), applied to a user's server state. Each
// answers nothing when the change took effect (or had nothing to do) and the refusal, with the local
// rule's code, when it was refused; nothing changes on a refusal. Items are kept where their kind
// says (kind 0 on the account, the others on the island), so the data tables must be loaded.
class PlayerFamilyRules {
public:
    using Refusal = PlayerInfoRules::Refusal;

    static std::optional<Refusal> SellItem(wire::ApiSaveData& state, int32_t mapID, int32_t itemID,
                                           int32_t sellCount);
    static std::optional<Refusal> SellEquipage(wire::ApiSaveData& state, int32_t mapID,
                                               const std::string& equipageID);
    static std::optional<Refusal> ExpGemAddExp(wire::ApiSaveData& state, int32_t mapID, int32_t CharID,
                                               int32_t sCount, int32_t mCount, int32_t lCount);
    static std::optional<Refusal> SetupEquipage(wire::ApiSaveData& state, int32_t mapID, int32_t CharID,
                                                const std::string& equipItemID);
    // The character's work has a special challenge not yet decided (a result would decide it).
    static bool DecidesSPChallenge(const wire::ApiSaveData& state, int32_t CharID);
    static std::optional<Refusal> DoSPChallengeResult(wire::ApiSaveData& state, int32_t CharID, bool isClear);
    static std::optional<Refusal> DoSPEventResult(wire::ApiSaveData& state, int32_t CharID, int32_t isResult);

    // The count of an item where its kind keeps it (0 when absent).
    static int32_t ItemCount(const wire::ApiSaveData& state, int32_t mapID, int32_t itemID);
    // Adds (or, negative, takes) a count where the item's kind keeps it.
    static void AddItem(wire::ApiSaveData& state, int32_t mapID, int32_t itemID, int32_t count);
    // The island's record, made when missing.
    static wire::MapValueStateData& Island(wire::ApiSaveData& state, int32_t mapID);
};

#pragma once

#include <string>
#include <utility>

#include "core/gameapi/GameAPI.h"
#include "core/services/ServerAPIResult.h"

// The dialogue slot without the story rules: nothing is set (a warning says so), the option finishes
// fail with code 0 and "DialogueManager.<operation> is not available"; the reads go to the live save.
class UnavailableDialogueManager final : public IDialogueManager {
public:
    IDialogueManager_Getter& DialogueManager_Getter() override;
    engine::Task<void> SetMainProgress(int ToProgress, bool isRepeatApi) override;
};

class UnavailablePlayerInfoManager final : public IPlayerInfoManager {
public:
    IPlayerInfoManager_Getter& PlayerInfoManager_Getter() override;
    engine::Task<ServerAPIResult> SetNickName(std::string nickName, bool isRepeatApi) override;
};

// The shop's slot without its rules: every purchase fails with code 0 and "IAPManager is not
// available"; the re-send has nothing to send.
class UnavailableIAPManager final : public IIAPManager {
public:
    IIAPManager_Getter& IAPManager_Getter() override;
    engine::Task<ServerAPIResult> BuySongPack(std::string, int) override;
    engine::Task<ServerAPIResult> BuySongPack_Repeat(std::string, int) override;
    engine::Task<ServerAPIResult> BuyGiftPack(std::string, int) override;
    engine::Task<ServerAPIResult> BuyGiftPack_Repeat(std::string, int) override;
    engine::Task<ServerAPIResult> BuyGemMoney(std::string, int) override;
    engine::Task<ServerAPIResult> BuyGemMoney_Repeat(std::string, int) override;
    engine::Task<ServerAPIResult> BuyTreasure(std::string, int) override;
    engine::Task<ServerAPIResult> BuyTreasure_Repeat(std::string, int) override;
    engine::Task<ServerAPIResult> BuyPlayerHead(std::string, int) override;
    engine::Task<ServerAPIResult> BuyPlayerHead_Repeat(std::string, int) override;
    engine::Task<ServerAPIResult> BuyCharacter(std::string, int) override;
    engine::Task<ServerAPIResult> BuyCharacter_Repeat(std::string, int) override;
    engine::Task<ServerAPIResult> BuySongChart(std::string, int) override;
    engine::Task<ServerAPIResult> BuySongChart_Repeat(std::string, int) override;
    engine::Task<ServerAPIResult> BuyMap(std::string, int, int) override;
    engine::Task<ServerAPIResult> BuyMap_Repeat(std::string, int, int) override;
    engine::Task<ServerAPIResult> CheckLocalIAPData() override;
};

// The player families' slots without their managers: every operation fails with code 0 and
// "<slot> is not available"; the reads go to the live save.
class UnavailableBuildingStorageManager final : public IBuildingStorageManager {
public:
    IBuildingStorageManager_Getter& BuildingStorageManager_Getter() override;
    engine::Task<ServerAPIResult> SellItem(int mapID, int itemID, int sellCount, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> SellEquipage(int mapID, std::string equipageID, bool isRepeatApi) override;
};

class UnavailableCharacterManager final : public ICharacterManager {
public:
    ICharacterManager_Getter& CharacterManager_Getter() override;
    engine::Task<ServerAPIResult> ExpGemAddExp(int mapID, int CharID, int sCount, int mCount, int lCount,
                                               bool isRepeatApi) override;
    engine::Task<ServerAPIResult> SetupEquipage(int mapID, int CharID, std::string equipItemID,
                                                bool isRepeatApi) override;
    void SetupEquipage_Fake(int mapID, int CharID, const std::string& equipItemID) override;
};

class UnavailableWorkManager final : public IWorkManager {
public:
    IWorkManager_Getter& WorkManager_Getter() override;
    engine::Task<ServerAPIResult> DoSPChallengeResult(int CharID, bool isClear, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> DoSPEventResult(int CharID, int isResult, bool isRepeatApi) override;
};

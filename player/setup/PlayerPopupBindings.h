#pragma once

#include "player/services/DefaultPlayerPopups.h"
#include "widgets/popups/DefaultPopupRules.h"

// The player rules behind the reward, result and item popups: counts and prices over the inventory and
// wallet, characters' stamina, the island level-up check, the failure strategies. The purchases of the
// shortage popup are the island base's (IslandPopupRules); the story check asks the story
// (CoreServices::StoryPoints); the song catalogue keeps its default.
class PlayerPopupRules : public DefaultPopupRules {
public:
    int NowMapID() override;
    int GetItemCount(int mapID, int itemID) override;
    int TotalGemCount() override;
    std::vector<ItemValueStateData> MathItemNotEnough(int mapID,
                                                      const std::vector<ItemValueStateData>& needs) override;
    std::string GetEffectText(int itemID, int quality) override;
    int FakeTotalGemCount() override;
    int FakeItemCount(int itemID) override;
    std::vector<ItemValueStateData> FakeMathItemNotEnough(
        const std::vector<ItemValueStateData>& needs) override;
    void FakeAddItems(const std::vector<ItemValueStateData>& items) override;
    void FakeReduceGem(int count) override;
    void FakeReduceWhiteGem(int count) override;
    int GetRealStamina(int charID) override;
    int MaxStamina(int charID) override;
    void DoError(int failCode, const std::string& failMessage, Action repeat, Action continuation) override;
    engine::Task<void> CheckShowLevelUp(int mapID, Action hideCallBack) override;
    void CheckAllDailogue(int mapID) override;
    void ForceBackToLobby() override;
};

// The island rules' popups: the widgets' level-up popup, the failure strategies; the lobby exit as
// the default does it.
class PlayerPopupsWithLevelUp final : public IPlayerPopups {
public:
    engine::Task<void> ShowMapLevelUp(int newLevel, Action hideCallBack) override;
    void DoError(int failCode, const std::string& failMessage, Action repeat, Action continuation) override;
    void ForceBackToLobby() override { fallback_.ForceBackToLobby(); }

private:
    DefaultPlayerPopups fallback_;
};

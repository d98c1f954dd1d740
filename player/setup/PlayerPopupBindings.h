#pragma once

#include "player/services/IPlayerPopups.h"
#include "widgets/popups/PopupRulesBase.h"

// The player rules behind the reward, result and item popups: counts and prices over the inventory and
// wallet, characters' stamina, the island level-up check, the failure strategies. The purchases of the
// shortage popup are the island base's (IslandPopupRules); the story check asks the story
// (CoreServices::StoryPoints); leaving the song scene stores the difficulty (MGSysteam).
class PlayerPopupRules : public PopupRulesBase {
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
    void SaveDifficulty() override;
    void HideAction_GridOut(Action closeAfter) override;
};

// The island rules' popups: the widgets' level-up popup (closed at once without a UI station), the
// server layer's failure handlers, and the island's way back to the lobby (UiServices::IslandExit).
class PlayerPopupsWithLevelUp final : public IPlayerPopups {
public:
    engine::Task<void> ShowMapLevelUp(int newLevel, Action hideCallBack) override;
    void DoError(int failCode, const std::string& failMessage, Action repeat, Action continuation) override;
    void ForceBackToLobby() override;
};

#pragma once

#include "widgets/popups/IPopupRules.h"

// The widgets' own part of the popup rules: counts read the live save's item records, songs come
// from PopupServices::Songs, the lobby exit is UiServices::IslandExit's. The rest belongs to the player
// and island rules that derive from it (PlayerPopupRules): reached here, it stops the program with the
// slot's name. Tests derive their fakes from it.
class PopupRulesBase : public IPopupRules {
public:
    std::optional<RewardSongData> Song(int songID) override;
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
    int AreaCharID(int mapID, int areaID) override;
    engine::Task<ServerAPIResult> ExchangeNotEnoughItem(int mapID, std::vector<ItemValueStateData> needs,
                                                        int costGem, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> ExchangeNotEnoughItemWhiteGem(int mapID,
                                                                std::vector<ItemValueStateData> needs,
                                                                int costGem, bool isRepeatApi) override;
    void DoError(int failCode, const std::string& failMessage, Action repeat, Action continuation) override;
    engine::Task<void> CheckShowLevelUp(int mapID, Action hideCallBack) override;
    void CheckAllDailogue(int mapID) override;
    void SaveDifficulty() override;
    void HideAction_GridOut(Action closeAfter) override;
    void ForceBackToLobby() override;

    // The shortfall of the needs against a count: {ID, need - held} for every need whose id is neither
    // -1 nor 0, is in the item table and is held below the need, in the order of the needs.
    static std::vector<ItemValueStateData> Shortfall(const std::vector<ItemValueStateData>& needs,
                                                     const std::function<int(int)>& held);

protected:
    // Stops the program: an operation the rules registered over these did not take.
    [[noreturn]] static void Unfilled(const char* operation);
};

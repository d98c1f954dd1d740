#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/services/ServerAPIResult.h"
#include "data/save/model/ItemValueStateData.h"
#include "engine/tasks/Task.h"

// One song of the catalogue as the unlock popups show it.
struct RewardSongData {
    int SongID = 0;
    std::string SongName;
    int Pictureid = 0;
    // By difficulty minus 1: the whole-number part of the rating and whether it shows a plus mark.
    std::array<std::string, 5> DifficultyStrings;
    std::array<bool, 5> DifficultyPlus{};

    std::string DifficultyString(int index) const {
        return index >= 0 && index < 5 ? DifficultyStrings[static_cast<size_t>(index)] : std::string();
    }
};

// What the reward, work-result, item and level-up popups read and ask of the subsystems above them:
// the song catalogue, the player's items, wallet and characters, the island rules and scene exits.
// Registered in PopupServices by the player and island rules (PopupRulesBase and what derives from it).
class IPopupRules {
public:
    using Action = std::function<void()>;
    virtual ~IPopupRules() = default;

    // The song catalogue; nothing for an id it does not hold.
    virtual std::optional<RewardSongData> Song(int songID) = 0;

    virtual int NowMapID() = 0;
    virtual int GetItemCount(int mapID, int itemID) = 0;
    virtual int TotalGemCount() = 0;
    virtual std::vector<ItemValueStateData> MathItemNotEnough(
        int mapID, const std::vector<ItemValueStateData>& needs) = 0;
    virtual std::string GetEffectText(int itemID, int quality) = 0;

    // The preview inventory of the production and campfire windows.
    virtual int FakeTotalGemCount() = 0;
    virtual int FakeItemCount(int itemID) = 0;
    virtual std::vector<ItemValueStateData> FakeMathItemNotEnough(
        const std::vector<ItemValueStateData>& needs) = 0;
    virtual void FakeAddItems(const std::vector<ItemValueStateData>& items) = 0;
    virtual void FakeReduceGem(int count) = 0;
    virtual void FakeReduceWhiteGem(int count) = 0;

    virtual int GetRealStamina(int charID) = 0;
    virtual int MaxStamina(int charID) = 0;
    // The character working in the area (-1 none).
    virtual int AreaCharID(int mapID, int areaID) = 0;

    // Buys the shortfall of the needs with gems or white stones.
    virtual engine::Task<ServerAPIResult> ExchangeNotEnoughItem(int mapID,
                                                                std::vector<ItemValueStateData> needs,
                                                                int costGem, bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> ExchangeNotEnoughItemWhiteGem(int mapID,
                                                                        std::vector<ItemValueStateData> needs,
                                                                        int costGem, bool isRepeatApi) = 0;
    // The failure handler of the code (408 offers `repeat`; `continuation` when the player gives up).
    virtual void DoError(int failCode, const std::string& failMessage, Action repeat,
                         Action continuation) = 0;

    // Opens the island level-up popup when the island's level rose, else runs the callback.
    virtual engine::Task<void> CheckShowLevelUp(int mapID, Action hideCallBack) = 0;
    // Plays the story dialogues now due on the island.
    virtual void CheckAllDailogue(int mapID) = 0;

    // The exits after a failed purchase.
    virtual void SaveDifficulty() = 0;
    virtual void HideAction_GridOut(Action closeAfter) = 0;
    virtual void ForceBackToLobby() = 0;
};

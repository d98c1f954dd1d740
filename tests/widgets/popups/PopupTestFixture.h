/*
 * Starts the game's systems for popup tests and stands in for the rules that popups ask about the
 * player. The fixture loads texts, tables and a save, builds the UI root and installs a shared
 * FakeRules, so a test that changes `rules` changes what the popups see. FakeRules answers from
 * plain maps and fields. Both purchase calls go through Buy, which logs the request and then
 * either answers at once or parks it until the test calls Release.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/localization/LocalizationManager.h"
#include "core/scenes/BRIMSceneManager.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "tests/ui/flow/FlowFixture.h"
#include "ui/station/UIStation.h"
#include "ui/station/UiRoot.h"
#include "tests/widgets/support/QuietWidgetServices.h"
#include "widgets/popups/PopupRulesBase.h"
#include "widgets/popups/PopupServices.h"

namespace popups_test {

// The player, island and catalogue as the popups see them, with every call recorded.
class FakeRules : public widgets_test::QuietPopupRules {
public:
    std::map<int, RewardSongData> songs;
    // The real and the fake stock are separate. Both are read with operator[], so an id never set
    // counts as 0 and gains an entry.
    std::map<int, int> counts;
    std::map<int, int> fakeCounts;
    int gems = 0;
    int fakeGems = 0;
    int mapID = 0;
    std::vector<std::string> calls;

    // The purchase: answered from `answers` in turn (success when empty); held while `hold`.
    std::vector<ServerAPIResult> answers;
    // Read once in each purchase. Clearing it does not settle requests already parked; each of
    // those needs a Release.
    bool hold = false;
    struct Purchase {
        bool whiteGem;
        int cost;
        bool isRepeatApi;
        std::string token;
        std::vector<ItemValueStateData> needs;
    };
    std::vector<Purchase> purchases;
    // The strategy's choice for a failure: repeat or give up.
    bool repeatOnError = false;
    std::vector<int> errors;

    std::optional<RewardSongData> Song(int songID) override {
        auto found = songs.find(songID);
        if (found == songs.end())
            return std::nullopt;
        return found->second;
    }
    int NowMapID() override { return mapID; }
    int GetItemCount(int, int itemID) override { return counts[itemID]; }
    int TotalGemCount() override { return gems; }
    std::vector<ItemValueStateData> MathItemNotEnough(int,
                                                      const std::vector<ItemValueStateData>& needs) override {
        return Shortfall(needs, [this](int id) { return counts[id]; });
    }
    std::string GetEffectText(int itemID, int) override { return "Effect of " + std::to_string(itemID); }
    int FakeTotalGemCount() override { return fakeGems; }
    int FakeItemCount(int itemID) override { return fakeCounts[itemID]; }
    std::vector<ItemValueStateData> FakeMathItemNotEnough(
        const std::vector<ItemValueStateData>& needs) override {
        return Shortfall(needs, [this](int id) { return fakeCounts[id]; });
    }
    void FakeAddItems(const std::vector<ItemValueStateData>& items) override {
        for (const auto& item : items)
            fakeCounts[item.ID] += item.Cnt;
    }
    void FakeReduceGem(int count) override {
        // Too few gems leave the total as it was: 5 less 8 stays 5, while 5 less 5 gives 0.
        if (fakeGems >= count)
            fakeGems -= count;
    }
    void FakeReduceWhiteGem(int count) override {
        if (fakeCounts[100005] >= count)
            fakeCounts[100005] -= count;
    }
    int GetRealStamina(int) override { return 42; }
    int MaxStamina(int) override { return 60; }
    int AreaCharID(int, int) override { return 2; }

    engine::Task<ServerAPIResult> ExchangeNotEnoughItem(int, std::vector<ItemValueStateData> needs, int cost,
                                                        bool isRepeatApi) override {
        co_return co_await Buy(false, std::move(needs), cost, isRepeatApi);
    }
    engine::Task<ServerAPIResult> ExchangeNotEnoughItemWhiteGem(int, std::vector<ItemValueStateData> needs,
                                                                int cost, bool isRepeatApi) override {
        co_return co_await Buy(true, std::move(needs), cost, isRepeatApi);
    }
    void DoError(int failCode, const std::string&, Action repeat, Action continuation) override {
        errors.push_back(failCode);
        // A repeat replaces the continuation, so one call never runs both. A repeated purchase
        // uses up one of `answers`, so a run of 408s ends when the list is empty and Next reports
        // success.
        if (failCode == 408 && repeatOnError) {
            repeat();
            return;
        }
        if (continuation)
            continuation();
    }
    engine::Task<void> CheckShowLevelUp(int map, Action hideCallBack) override {
        calls.push_back("CheckShowLevelUp " + std::to_string(map));
        if (hideCallBack)
            hideCallBack();
        co_return;
    }
    void CheckAllDailogue(int map) override { calls.push_back("CheckAllDailogue " + std::to_string(map)); }
    void SaveDifficulty() override { calls.push_back("SaveDifficulty"); }
    void HideAction_GridOut(Action closeAfter) override {
        calls.push_back("HideAction_GridOut");
        if (closeAfter)
            closeAfter();
    }
    void ForceBackToLobby() override { calls.push_back("ForceBackToLobby"); }

    void Release() {
        if (!pending_.empty()) {
            // The source is taken out of the queue before it is settled, because the waiting popup
            // may resume inside SetResult and buy again, which appends to the same queue. The
            // answer is chosen only now, so a test can still set it while the purchase is held.
            auto first = pending_.front();
            pending_.erase(pending_.begin());
            first.SetResult(Next());
        }
    }
    size_t Held() const { return pending_.size(); }

private:
    // With answers {A, B} the calls give A, B, then success from there on.
    ServerAPIResult Next() {
        if (answers.empty())
            return ServerAPIResult::Success();
        ServerAPIResult result = answers.front();
        answers.erase(answers.begin());
        return result;
    }
    // A new request token unless the call repeats the last one.
    engine::Task<ServerAPIResult> Buy(bool white, std::vector<ItemValueStateData> needs, int cost,
                                      bool repeat) {
        // The number follows the count of purchases, not of tokens: new, repeat, new gives
        // token-1, token-1, token-3. A repeat with no earlier purchase gets token-1.
        const std::string token = repeat && !purchases.empty()
                                      ? purchases.back().token
                                      : "token-" + std::to_string(purchases.size() + 1);
        // Logged before the hold check, so a test can see a parked purchase. It must follow the
        // choice of token, which reads the last entry and the size.
        purchases.push_back({white, cost, repeat, token, std::move(needs)});
        if (!hold)
            co_return Next();
        engine::TaskCompletionSource<ServerAPIResult> pending;
        // The queue gets a copy while this coroutine waits on the local one, which relies on
        // copies sharing one result.
        pending_.push_back(pending);
        co_return co_await pending.Task();
    }
    std::vector<engine::TaskCompletionSource<ServerAPIResult>> pending_;
};

// The game's set-up (core, data, UI, widgets) on the sample content in English, tables and a fresh
// save loaded, the UI root built, and the popups' rules the fake's.
class PopupTestFixture : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        LocalizationManager::Initialize();
        LocalizationManager::ChangeLanguage(LocalizationManager::EnglishIndex);
        ASSERT_TRUE(TableManager::Init());
        LocalSaveDataSystem::Load();
        engine::Task<void> loaded = SaveDataSystem::Instance().Load("");
        ASSERT_TRUE(StepUntil([&] { return loaded.IsCompleted(); }));
        station_ = &UiRoot::Build();
        StepFrame();
        PopupServices::SetRules(rules);
        BRIMSceneManager::SetNowScene(BRIMSceneManager::Scene::MainLobby);
    }

    UIStation& Station() { return *station_; }

    template <typename T>
    T* Popup() {
        // Only fetches the popup; the test still has to call its Show. Game time passes while this
        // steps. EXPECT is used because ASSERT needs a function that returns void.
        auto task = Station().CallPopup<T>();
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 120));
        return task.Result();
    }

    static std::string Text(std::string_view table, std::string_view key) {
        return LocalizationManager::GetTranslation(table, key);
    }

    // Made with the fixture, so each test starts with empty maps and logs.
    std::shared_ptr<FakeRules> rules = std::make_shared<FakeRules>();

private:
    // Not owned; null until SetUp has built the root, so Station() is valid only after that.
    UIStation* station_ = nullptr;
};

}  // namespace popups_test

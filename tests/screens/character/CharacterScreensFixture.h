/*
 * Builds the shared ground for the character screen tests: game services, sample maps, a new
 * player's save and two recorders in place of the real character manager and the failure popups.
 * Calls to the character manager are noted first and then answered by a prepared result or by the
 * local manager, and they can be held to look at a screen while it waits. CharacterScreensBase is
 * a template so that the same set-up serves both the plain and the screenshot fixture.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/settings/PreferenceSystem.h"
#include "data/map/MapDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "island/base/IslandBaseSetup.h"
#include "net/api/APIManager.h"
#include "player/PlayerSetup.h"
#include "player/api/PlayerGameAPI.h"
#include "player/map/MapManager.h"
#include "player/services/PlayerServices.h"
#include "screens/character/CharacterScreensSetup.h"
#include "tests/net/support/EveryGameApiFactory.h"
#include "tests/player/support/QuietPlayerServices.h"
#include "tests/screens/ScreenshotFixture.h"

namespace character_test {

// The character manager with every call recorded; its answers are success unless `answers` says
// otherwise, and held while `hold` is set.
class RecordingCharacterManager : public ICharacterManager {
public:
    // One call as it arrived. The three amounts belong to ExpGemAddExp and stay 0 for the
    // equipment calls, which fill the ID instead.
    struct Call {
        std::string what;
        std::string equipageID;
        int small = 0, medium = 0, large = 0;
        bool isRepeatApi = false;
    };
    std::vector<Call> calls;
    // Used up from the front, one for each answered call; when the list is empty, the local
    // manager's result counts again.
    std::vector<ServerAPIResult> answers;
    bool hold = false;
    // Does the real work on the save, so a test that prepares no answer sees the normal effects.
    std::shared_ptr<ICharacterManager> local = PlayerGameAPI::MakeLocalCharacterManager();

    ICharacterManager_Getter& CharacterManager_Getter() override { return local->CharacterManager_Getter(); }
    engine::Task<ServerAPIResult> ExpGemAddExp(int mapID, int charID, int s, int m, int l,
                                               bool repeat) override {
        // Noted before anything is awaited, so a test can see the call even while its answer is
        // held.
        calls.push_back({"ExpGemAddExp", "", s, m, l, repeat});
        co_return co_await Answer(local->ExpGemAddExp(mapID, charID, s, m, l, repeat));
    }
    engine::Task<ServerAPIResult> SetupEquipage(int mapID, int charID, std::string id, bool repeat) override {
        calls.push_back({"SetupEquipage", id, 0, 0, 0, repeat});
        co_return co_await Answer(local->SetupEquipage(mapID, charID, id, repeat));
    }
    // Returns nothing and goes straight to the local manager, so neither hold nor the prepared
    // answers touch it.
    void SetupEquipage_Fake(int mapID, int charID, const std::string& id) override {
        calls.push_back({"SetupEquipage_Fake", id});
        local->SetupEquipage_Fake(mapID, charID, id);
    }
    // Lets the oldest held call go on and does nothing if none waits. The entry is taken out
    // before its result is set, so the list is already right if the resumed code makes another
    // held call. The result only wakes the caller; what it gets is decided afterwards in Answer.
    void Release() {
        if (pending_.empty())
            return;
        auto first = pending_.front();
        pending_.erase(pending_.begin());
        first.SetResult(ServerAPIResult::Success());
    }

private:
    // Decides in a fixed order: wait if held, then a prepared answer, then the local result. A
    // call held with one failure prepared therefore reports that failure after Release. With a
    // prepared answer the local task is not awaited.
    engine::Task<ServerAPIResult> Answer(engine::Task<ServerAPIResult> real) {
        if (hold) {
            engine::TaskCompletionSource<ServerAPIResult> pending;
            // The list keeps a copy while this coroutine waits on its own object, so the copies
            // have to share one result for Release to reach it.
            pending_.push_back(pending);
            co_await pending.Task();
        }
        if (!answers.empty()) {
            ServerAPIResult answer = answers.front();
            answers.erase(answers.begin());
            co_return answer;
        }
        co_return co_await std::move(real);
    }
    std::vector<engine::TaskCompletionSource<ServerAPIResult>> pending_;
};

// The failure handlers and the lobby exit, recorded; a time-out is repeated when `repeat` is set.
class RecordingPopups : public IPlayerPopups {
public:
    std::vector<int> errors;
    int lobbyExits = 0;
    bool repeat = false;
    // Finishes at once by running the hide action, so a level-up does not stop a test.
    engine::Task<void> ShowMapLevelUp(int, Action hide) override {
        if (hide)
            hide();
        co_return;
    }
    // Runs at most one of the two actions. Code 408 is tried again when repeat is set and there is
    // an action for it; other codes, or a missing action, lead to giving up. A test that keeps
    // repeat on needs a later answer that is not 408, or the calls would go round.
    void DoError(int code, const std::string&, Action again, Action giveUp) override {
        errors.push_back(code);
        if (repeat && code == 408 && again)
            again();
        else if (giveUp)
            giveUp();
    }
    void ForceBackToLobby() override { ++lobbyExits; }
};

// The game's screens set up on the sample content with the island layouts, a new player's save live
// (characters 0 and 1 on island 0) and the character screens registered.
template <class Base>
class CharacterScreensBase : public Base {
protected:
    using Base::Popup;
    using Base::Station;
    using Base::StepFrame;
    using Base::StepFrames;
    using Base::StepUntil;

    // The order matters: factories and services are registered before the screens, the maps are
    // loaded before the save is built, and the recorders go in last so that they replace what the
    // earlier steps installed.
    void SetUp() override {
        Base::SetUp();
        net_test::RegisterEveryGameApiFactory();
        player_test::FillPlayerServices();
        PlayerSetup::Register();
        IslandBaseSetup::Register();
        CharacterScreensSetup::Register();
        // The map system is a single shared object, so data from an earlier test is dropped and
        // its flag reset before it loads again.
        MapDataSystem::Instance().MapDatas.Clear();
        MapDataSystem::Instance().IsInit = false;
        engine::Task<void> maps = MapDataSystem::Instance().InitMapData();
        ASSERT_TRUE(this->StepUntil([&] { return maps.IsCompleted(); }, 300));
        ASSERT_NE(MapDataSystem::Instance().GetMapData(0), nullptr);
        // Starts from empty save data and then fills it as for a new player, so nothing from an
        // earlier test is left.
        Save().Replace(SaveData{});
        Save().NewDataManage();
        Save().MathDefaultHuntArea();
        MapManager::SetNowMapID(0);
        PlayerServices::SetPopups(popups);
        // Hands out the fixture's own recorder, so the calls a screen makes are the ones the test
        // reads. It is set before ChooseAPI.
        APIManager::Factories().CharacterManager.local = [this] {
            return std::static_pointer_cast<ICharacterManager>(characters);
        };
        APIManager::ChooseAPI(false);
    }
    void TearDown() override {
        MapDataSystem::Instance().MapDatas.Clear();
        Base::TearDown();
    }

    static SaveDataSystem& Save() { return SaveDataSystem::Instance(); }
    // Adds the character by asking for its state and initialising it. The order of these calls
    // gives the order of characters in the save.
    static void Own(int charID) { Save().Get_CharacterValueStateData(charID).Init(); }
    // Sets the work type alone; no job is started and no time runs.
    static void Work(int charID, eWorkType type) { Save().Get_WorkValueStateData(charID).WorkType = type; }
    // Sets a count in the store the item's kind names.
    static void Hold(int mapID, int itemID, int count) {
        // Items of type 0 are counted once for the player, and mapID is then ignored. Others, and
        // IDs that are missing from the table, are counted for the island given.
        const ItemData* row = TableManager::ItemTable.GetData(itemID);
        if (row != nullptr && row->Typeid == 0)
            Save().Get_ItemValueStateData(itemID).Cnt = count;
        else
            Save().Get_Map_ItemValueStateData(mapID, itemID).Cnt = count;
    }
    // Steps frames until the condition holds, up to 300 by default. Callers check the result, so a
    // condition that does not come true fails the test instead of hanging it.
    bool Until(std::function<bool()> done, int frames = 300) {
        return this->StepUntil(std::move(done), frames);
    }

    std::shared_ptr<RecordingCharacterManager> characters = std::make_shared<RecordingCharacterManager>();
    std::shared_ptr<RecordingPopups> popups = std::make_shared<RecordingPopups>();
};

using CharacterScreensFixture = CharacterScreensBase<screens_test::ScreensFixture>;
using CharacterScreenshotFixture = CharacterScreensBase<screens_test::ScreenshotFixture>;

}  // namespace character_test

/*
 * Wraps the local hunt, mission point and work managers in recorders and installs them behind
 * APIManager, so tests can see which starts a popup requested. A start is noted first, then
 * answered from a queue of prepared results or, when that is empty, by the real local manager. The
 * fixture keeps shared pointers to the same recorders that the factories hand out, which lets a
 * test queue answers and read calls while the screens use them. Factories have to be replaced
 * before ChooseAPI runs.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/page/AccountPageServices.h"
#include "account/page/DesktopAccountPageServices.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Random.h"
#include "missions/MissionsSetup.h"
#include "missions/api/MissionsGameAPI.h"
#include "player/api/PlayerGameAPI.h"
#include "tests/screens/character/CharacterScreensFixture.h"
#include "tests/songs/SongsFixture.h"

namespace character_test {

// Answers a manager call from the list when it holds one, else lets the real call through.
template <typename Real>
engine::Task<ServerAPIResult> AnswerFrom(std::vector<ServerAPIResult>& answers, Real real) {
    // Each prepared answer serves one call. With a single 408 queued, the first start fails
    // without reaching the local manager and the repeat goes through to it.
    if (!answers.empty()) {
        ServerAPIResult answer = answers.front();
        answers.erase(answers.begin());
        co_return answer;
    }
    // The callable is a by-value parameter, so it lives in the coroutine frame until this await
    // ends. A reference would dangle, because callers pass a temporary lambda and return at once.
    co_return co_await real();
}

// The starts a mission manager was asked for: character, prop, songs and the repeat flag.
struct StartCall {
    int charID = 0;
    int propsID = 0;
    // The recorders store one song per start; comparing the vectors of two starts compares the
    // drawn songs.
    std::vector<int> songs;
    bool repeat = false;
};

// Only starts are recorded and can be given prepared answers; checks, finishes and skips pass
// straight to the wrapped manager.
class RecordingHuntAreaManager : public IHuntAreaManager {
public:
    std::vector<StartCall> starts;
    std::vector<ServerAPIResult> answers;
    // Created together with the recorder, which as a fixture member exists before SetUp runs.
    std::shared_ptr<IHuntAreaManager> local = MissionsGameAPI::MakeLocalHuntAreaManager();
    IHuntAreaManager_Getter& HuntAreaManager_Getter() override { return local->HuntAreaManager_Getter(); }
    engine::Task<ServerAPIResult> DoHuntArea(int m, int h, int c, int p, int song, bool r) override {
        // Recorded before the answer is chosen, so a start that fails counts too: a timeout and
        // its repeat leave two entries.
        starts.push_back({c, p, {song}, r});
        // Arguments are captured by copy because the call may run after this function has
        // returned.
        return AnswerFrom(answers, [=, this] { return local->DoHuntArea(m, h, c, p, song, r); });
    }
    engine::Task<ServerAPIResult> CheckHuntAreaFInish(int m, int h, bool r) override {
        return local->CheckHuntAreaFInish(m, h, r);
    }
    engine::Task<ServerAPIResult> FinishHuntArea(int m, int h, RewardCallBack b, bool r) override {
        return local->FinishHuntArea(m, h, std::move(b), r);
    }
    engine::Task<ServerAPIResult> SkipHuntArea(int c, int s, bool r) override {
        return local->SkipHuntArea(c, s, r);
    }
    engine::Task<ServerAPIResult> FinishHuntArea_Song(int c, bool e, RewardCallBack b, bool r) override {
        return local->FinishHuntArea_Song(c, e, std::move(b), r);
    }
};

// The counterpart for mission points, with its own queue, so a failure prepared for one kind of
// mission doesn't affect the other.
class RecordingMissionPointManager : public IMissionPointManager {
public:
    std::vector<StartCall> starts;
    std::vector<ServerAPIResult> answers;
    std::shared_ptr<IMissionPointManager> local = MissionsGameAPI::MakeLocalMissionPointManager();
    IMissionPointManager_Getter& MissionPointManager_Getter() override {
        return local->MissionPointManager_Getter();
    }
    engine::Task<ServerAPIResult> DoMissionPoint(int m, std::string id, int c, int p, int song,
                                                 bool r) override {
        starts.push_back({c, p, {song}, r});
        // The captured id is const inside the lambda, so it is copied into the call rather than
        // moved.
        return AnswerFrom(answers, [=, this] { return local->DoMissionPoint(m, id, c, p, song, r); });
    }
    engine::Task<ServerAPIResult> CheckMissionPointFInish(int m, std::string id, bool r) override {
        return local->CheckMissionPointFInish(m, std::move(id), r);
    }
    engine::Task<ServerAPIResult> FinishMissionPoint(int m, std::string id, RewardCallBack b,
                                                     bool r) override {
        return local->FinishMissionPoint(m, std::move(id), std::move(b), r);
    }
    engine::Task<ServerAPIResult> SkipMissionPoint(int c, int s, bool r) override {
        return local->SkipMissionPoint(c, s, r);
    }
    engine::Task<ServerAPIResult> FinishMissionPoint_Song(int c, bool e, RewardCallBack b, bool r) override {
        return local->FinishMissionPoint_Song(c, e, std::move(b), r);
    }
    engine::Task<ServerAPIResult> WorkProgressPush(int c, bool i, bool r) override {
        return local->WorkProgressPush(c, i, r);
    }
};

// The work manager with the characters of its special-challenge results recorded.
class RecordingWorkManager : public IWorkManager {
public:
    std::vector<int> spResults;
    std::shared_ptr<IWorkManager> local = PlayerGameAPI::MakeLocalWorkManager();
    IWorkManager_Getter& WorkManager_Getter() override { return local->WorkManager_Getter(); }
    engine::Task<ServerAPIResult> DoSPChallengeResult(int c, bool i, bool r) override {
        // Notes the character before forwarding, so a result that the local manager rejects is
        // listed as well.
        spResults.push_back(c);
        return local->DoSPChallengeResult(c, i, r);
    }
    engine::Task<ServerAPIResult> DoSPEventResult(int c, int i, bool r) override {
        return local->DoSPEventResult(c, i, r);
    }
};

// The character screens with the missions registered, their start managers recorded, a catalogue of
// six open songs the player owns and a fixed random draw.
class MissionScreensFixture : public CharacterScreensFixture {
protected:
    static constexpr int StartHunt = 1;

    void SetUp() override {
        CharacterScreensFixture::SetUp();
        AccountPageServices::Set(std::make_shared<DesktopAccountPageServices>());
        MissionsSetup::Register();
        ASSERT_TRUE(TableManager::ActivityTaskTable.Init());
        // The cast to the interface fixes the lambda's return type while sharing ownership, so the
        // screens and the test work on one object.
        APIManager::Factories().HuntAreaManager.local = [this] {
            return std::static_pointer_cast<IHuntAreaManager>(hunts);
        };
        APIManager::Factories().MissionPointManager.local = [this] {
            return std::static_pointer_cast<IMissionPointManager>(points);
        };
        APIManager::Factories().WorkManager.local = [this] {
            return std::static_pointer_cast<IWorkManager>(works);
        };
        // Has to follow the three assignments above, so that the choice finds the recorders in
        // place of the usual local managers.
        APIManager::ChooseAPI(false);
        ownership = std::make_shared<songs_test::FakeOwnership>();
        // Ownership and catalogue use the same ids 1 to 6, so a draw has several songs to choose
        // from and each of them is owned.
        for (int id = 1; id <= 6; ++id)
            ownership->songs.insert(id);
        SongLib::SetOwnership(ownership);
        std::vector<SongSheet> rows;
        for (int id = 1; id <= 6; ++id)
            rows.push_back(songs_test::Row(id));
        SongLib::Build(rows, {});
        SongLib::isInitialized = true;
        SongLib::ResetSorting();
        // A fixed seed makes the drawn songs the same on each run.
        engine::Random::InitState(35);
    }
    void TearDown() override {
        // SongLib is reached through static calls and outlives the fixture, so the fake is
        // withdrawn before the base tears down.
        SongLib::SetOwnership(nullptr);
        CharacterScreensFixture::TearDown();
    }

    // gtest builds a new fixture object for each test, so the recorded calls and queued answers
    // start empty.
    std::shared_ptr<RecordingHuntAreaManager> hunts = std::make_shared<RecordingHuntAreaManager>();
    std::shared_ptr<RecordingMissionPointManager> points = std::make_shared<RecordingMissionPointManager>();
    std::shared_ptr<RecordingWorkManager> works = std::make_shared<RecordingWorkManager>();
    std::shared_ptr<songs_test::FakeOwnership> ownership;
};

}  // namespace character_test

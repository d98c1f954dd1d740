/*
 * Tests how the two sync managers bring in the activity task table: the server one through a
 * scripted client, the local one from the saved copy alone. Each test starts signed in, with a
 * clock that stands still and a cached copy whose single task is "Cached". A test scripts the
 * client, starts a sync, steps frames where a reply has to arrive, and then tells from the key in
 * the shared TableManager::ActivityTaskTable which copy was loaded.
 */
#include <gtest/gtest.h>

#include "core/settings/BaseSetting.h"
#include "data/profile/LocalSaveDataService.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/sync/TableSyncManager_Client.h"
#include "data/sync/TableSyncManager_Server.h"
#include "data/tables/manager/TableManager.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/text/Gzip.h"
#include "tests/data/profile/ProfileFixture.h"

namespace sync_test {
namespace {

// Answers each call with the scripted reply, or never when `hang` is set; throws when `fail` is set.
class ScriptedSyncClient : public ITableSyncServiceClient {
public:
    TableSyncReply reply;
    bool hang = false;
    bool fail = false;
    int calls = 0;
    std::string lastUser;
    std::string lastToken;
    // Starts as "unset" so that an empty token that was sent differs from a call that never came.
    std::string lastRequestToken = "unset";

    // The call is recorded before it can fail or hang, so `calls` counts attempts and not answers.
    // `fail` wins when both flags are set.
    engine::Task<TableSyncReply> SyncActivityTaskTable(std::string userID, std::string idToken,
                                                       std::string requestToken) override {
        ++calls;
        lastUser = userID;
        lastToken = idToken;
        lastRequestToken = requestToken;
        if (fail)
            throw std::runtime_error("connection refused");
        if (hang) {
            // Nothing in this class gives never_ a result, so only the caller's own time limit can
            // end the wait.
            engine::TaskCompletionSource<TableSyncReply> never = never_;
            co_return co_await never.Task();
        }
        co_return reply;
    }

private:
    engine::TaskCompletionSource<TableSyncReply> never_;
};

// The key marks where a loaded table came from. Tests compare stored bytes with a second call of
// this function, so equal text has to compress to equal bytes.
std::vector<uint8_t> TableCopy(const std::string& taskKey) {
    return engine::Gzip::CompressText("{\"" + taskKey + "\": {\"id\": \"" + taskKey +
                                      "\", \"mapid\": 0, \"date\": \"2026/1/1\", \"day\": -1}}");
}

class TableSyncTest : public profile_test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        LocalSaveDataService::Register();
        LocalSaveDataSystem::initialization();
        SetNow(engine::DateTime::Parse("2026-06-10T12:00:00Z")->Ticks());
        auto owned = std::make_unique<ScriptedSyncClient>();
        // The raw pointer is taken before the move hands ownership to the manager, and it is valid
        // only while the manager keeps its client.
        client = owned.get();
        manager = std::make_unique<TableSyncManager_Server>(std::move(owned));
        api_->SignIn("user-9", "id-token-secret");
        // The cached copy of an earlier run.
        LocalSaveDataSystem::SetTempActivityTaskTable(TableCopy("Cached"));
    }
    void TearDown() override {
        // The clock's lambda captures this fixture, so it has to go before the fixture does.
        engine::DateTime::ResetClock();
        ProfileFixture::TearDown();
    }
    // The lambda reads now_ at each call, so time moves only when a test sets it.
    void SetNow(int64_t ticks) {
        now_ = ticks;
        engine::DateTime::SetClock([this] { return now_; });
    }
    void AdvanceMinutes(int minutes) { SetNow(now_ + minutes * engine::TimeSpan::TicksPerMinute); }
    void Good(const std::string& key) { client->reply = TableSyncReply{true, 0, "", TableCopy(key)}; }
    // Asks the shared table, not the manager, so it sees what the rest of the game would see.
    bool Has(const std::string& key) { return TableManager::ActivityTaskTable.ContainsKey(key); }

    ScriptedSyncClient* client = nullptr;
    std::unique_ptr<TableSyncManager_Server> manager;
    int64_t now_ = 0;
};

TEST_F(TableSyncTest, AGoodReplyReplacesTheTableAndIsCachedInTheSavedProfile) {
    Good("Fresh");
    manager->SyncActivityTaskTable();
    StepFrames(2);

    EXPECT_EQ(client->calls, 1);
    EXPECT_EQ(client->lastUser, "user-9");
    EXPECT_EQ(client->lastToken, "id-token-secret");
    EXPECT_EQ(client->lastRequestToken, "");
    EXPECT_TRUE(Has("Fresh"));
    // The reply replaces the rows and does not merge with them.
    EXPECT_FALSE(Has("Cached"));
    EXPECT_EQ(LocalSaveDataSystem::GetTempActivityTaskTable(), TableCopy("Fresh"));
    EXPECT_NE(StoredProfile().find("ActivityTaskTable"), std::string::npos);
}

TEST_F(TableSyncTest, DownloadsAtMostOnceAnHour) {
    Good("Fresh");
    manager->SyncActivityTaskTable();
    // No frame is stepped between the first two calls, so the limit has to hold before any frame
    // has run. The 59th minute is still refused and the 60th is allowed.
    AdvanceMinutes(59);
    manager->SyncActivityTaskTable();
    StepFrames(2);
    EXPECT_EQ(client->calls, 1);
    AdvanceMinutes(1);
    manager->SyncActivityTaskTable();
    StepFrames(2);
    EXPECT_EQ(client->calls, 2);
}

struct FailedReply {
    const char* why;
    TableSyncReply reply;
};

class FailedSyncTest : public TableSyncTest, public ::testing::WithParamInterface<FailedReply> {};

TEST_P(FailedSyncTest, AFailedOrUndecodableReplyKeepsTheCachedTableAndCache) {
    client->reply = GetParam().reply;
    // Taken before the sync, so the last check shows that a failed reply leaves the stored profile
    // as it was, byte for byte.
    const std::string storedBefore = StoredProfile();
    manager->SyncActivityTaskTable();
    StepFrames(2);
    EXPECT_EQ(client->calls, 1);
    EXPECT_TRUE(Has("Cached")) << GetParam().why;
    EXPECT_EQ(LocalSaveDataSystem::GetTempActivityTaskTable(), TableCopy("Cached"));
    EXPECT_EQ(StoredProfile(), storedBefore);
}

// The first reply fails by its own flag. The other two claim success, so decoding has to reject
// them: one is not gzip, the other unpacks to an array where an object is needed.
INSTANTIATE_TEST_SUITE_P(Replies, FailedSyncTest,
                         ::testing::Values(FailedReply{"refused", TableSyncReply{false, 500, "busy", {}}},
                                           FailedReply{"not gzip", TableSyncReply{true, 0, "", {1, 2, 3}}},
                                           FailedReply{"not an object",
                                                       TableSyncReply{true, 0, "",
                                                                      engine::Gzip::CompressText("[1]")}}));

TEST_F(TableSyncTest, NoReplyWithinTheServerTimeOutLeavesTheCacheAndWaitsAnHour) {
    client->hang = true;
    manager->SyncActivityTaskTable();
    // Half a second beyond the limit, so the timeout has certainly fired.
    StepSeconds(BaseSetting::Instance().ServerTimeOutSec() + 0.5);
    EXPECT_TRUE(Has("Cached"));
    EXPECT_TRUE(Log().Contains("408 Server Timeout"));

    client->hang = false;
    Good("Fresh");
    // The client would now answer well, but a call that timed out uses up the hour like any other,
    // so the count stays at 1.
    AdvanceMinutes(30);
    manager->SyncActivityTaskTable();
    StepFrames(2);
    EXPECT_EQ(client->calls, 1);
    EXPECT_FALSE(Has("Fresh"));
}

TEST_F(TableSyncTest, ATransportErrorIsLoggedWithoutTheTokenAfterTheCacheLoaded) {
    client->fail = true;
    manager->SyncActivityTaskTable();
    StepFrames(2);
    EXPECT_TRUE(Has("Cached")) << "offline the cached copy still loads";
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "connection refused"));
    // Searches every captured line, not just the warning, for the token given at sign-in.
    for (const auto& entry : Log().Entries())
        EXPECT_EQ(entry.text.find("id-token-secret"), std::string::npos) << entry.text;
}

TEST_F(TableSyncTest, WithoutASignedInUserNothingIsCalled) {
    api_->SignOut();
    manager->SyncActivityTaskTable();
    StepFrames(2);
    EXPECT_EQ(client->calls, 0);
    // A missing user stops the download only; the cached copy still loads.
    EXPECT_TRUE(Has("Cached"));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "no signed-in user"));
}

TEST_F(TableSyncTest, LocalModeReloadsTheCacheOnEveryEntryWithoutNetwork) {
    TableSyncManager_Client local;
    // No frame is stepped here, so the load has to finish inside the call. The second call follows
    // at the same clock time, which shows that the hour limit does not apply.
    local.SyncActivityTaskTable();
    EXPECT_TRUE(Has("Cached"));
    LocalSaveDataSystem::SetTempActivityTaskTable(TableCopy("Other"));
    local.SyncActivityTaskTable();
    EXPECT_TRUE(Has("Other"));
    EXPECT_EQ(client->calls, 0);
}

}  // namespace
}  // namespace sync_test

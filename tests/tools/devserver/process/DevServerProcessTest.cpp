// The brim_devserver program started on its own (port file, loopback), sent the requests it must judge
// from its own state by a client of the test's own with valid tokens: each is refused and the state the
// server stores is unchanged after a restart, while the honest request of the same kind is taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/identity/IdentityToken.h"
#include "data/map/MapDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/storage/Resources.h"
#include "net/wire/EnvelopeRecords.h"
#include "net/wire/WireCodec.h"
#include "songs/SongLib.h"
#include "tests/net/e2e/ServerModeFixture.h"
#include "tests/net/support/BlockingUnaryCall.h"
#include "tests/tools/devserver/RefusedRequests.h"
#include "tools/devserver/DevGameTables.h"
#include "tools/devserver/DevServerSetup.h"
#include "tools/devserver/IslandLayouts.h"
#include "tools/devserver/UserStore.h"

namespace {

class DevServerProcessTest : public net_test::ServerModeFixture {
protected:
    void SetUp() override {
        SetUpIn("devserver-process");
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        std::string error;
        ASSERT_TRUE(DevGameTables::Load(&error)) << error;
        ASSERT_TRUE(IslandLayouts::Load(BRIM_CONTENT_DIR));
        // The rows' states are made by the server's rules, as the program composes them.
        ASSERT_EQ(DevServerSetup::Register(), std::vector<std::string>{});
    }
    void TearDown() override {
        server.reset();
        MapDataSystem::Instance().MapDatas.Clear();
        SongLib::Reset();
        TableManager::Reset();
    }

    // One call as the game sends it, with the user's valid identity token; what its reply says.
    devserver_test::Verdict Call(const std::string& user, const std::string& path,
                                 const std::vector<std::byte>& body) {
        IdentityToken::Claims claims;
        claims.userId = user;
        claims.provider = "password";
        claims.issuedAt = IdentityToken::Now();
        claims.expiresAt = claims.issuedAt + 3600;
        const net_test::BlockingReply reply = net_test::BlockingUnaryCall(
            grpc::CreateChannel("127.0.0.1:" + std::to_string(port), grpc::InsecureChannelCredentials()),
            "/" + path,
            {{"user-id", user},
             {"authorization", "Bearer " + IdentityToken::Issue(claims, key)},
             {"request-token", RequestToken::New()}},
            body);
        EXPECT_TRUE(reply.status.ok()) << reply.status.error_message();
        return devserver_test::VerdictOf(path, reply.body);
    }
    // The call after the calls it comes after, each taken.
    devserver_test::Verdict CallAfter(
        const std::string& user, const std::vector<std::pair<std::string, std::vector<std::byte>>>& before,
        const std::string& path, const std::vector<std::byte>& body) {
        for (const auto& [first, firstBody] : before) {
            const devserver_test::Verdict taken = Call(user, first, firstBody);
            EXPECT_TRUE(taken.success) << first << ": " << taken.message;
        }
        return Call(user, path, body);
    }
};

TEST_F(DevServerProcessTest, RequestsJudgedFromTheServersOwnStateAreRefusedAndTheStoredStateIsUnchanged) {
    // Each row's user holds the row's state before the server starts; another user holds the state of
    // the row's honest twin.
    const std::vector<devserver_test::RefusedRequest> table = devserver_test::RefusedRequests("dev-row");
    struct Row {
        std::string user;
        std::string honestUser;
        devserver_test::RefusedRequest request;
        DevUserState state;
        DevUserState honest;
    };
    std::vector<Row> rows;
    for (size_t i = 0; i < table.size(); ++i) {
        const std::string user = "dev-row-" + std::to_string(i);
        const std::string honestUser = "dev-honest-" + std::to_string(i);
        rows.push_back({user, honestUser, table[i], devserver_test::ForUser(table[i].state, user),
                        devserver_test::ForUser(devserver_test::HonestStateOf(table[i]), honestUser)});
        ASSERT_TRUE(UserStore::Write(folder / "server", user, rows.back().state));
        ASSERT_TRUE(UserStore::Write(folder / "server", honestUser, rows.back().honest));
    }
    StartServer("devserver.log");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.request.what);
        const devserver_test::Verdict reply =
            CallAfter(row.user, row.request.before, row.request.path, row.request.body);
        ASSERT_TRUE(reply.readable);
        if (row.request.answeredUnchanged) {
            EXPECT_TRUE(reply.success) << reply.message;
        } else {
            EXPECT_FALSE(reply.success);
            EXPECT_EQ(reply.failCode, row.request.failCode) << reply.message;
        }
    }
    // What the server keeps after a restart.
    server.reset();
    StartServer("devserver-restarted.log");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.request.what);
        const std::optional<DevUserState> stored = UserStore::Read(folder / "server", row.user);
        ASSERT_TRUE(stored.has_value());
        EXPECT_TRUE(devserver_test::SameKept(*stored, row.state)) << "the stored state is unchanged";
        const devserver_test::Verdict honest =
            CallAfter(row.honestUser, row.request.honestBefore, row.request.path,
                      devserver_test::HonestBodyOf(row.request, row.honestUser));
        EXPECT_TRUE(honest.success) << "the honest twin is taken: " << honest.message;
    }
}

}  // namespace

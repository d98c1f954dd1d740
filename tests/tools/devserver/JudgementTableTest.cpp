// The development server's judgement table against what it answers: a method is answered exactly when
// it has a row, every method that pays or changes the stored state has a forged request beside its
// honest twin, and a method that only reads leaves the stored state as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "account/identity/IdentityToken.h"
#include "data/map/MapDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/storage/Resources.h"
#include "engine/testing/TestFolder.h"
#include "net/rpc/RequestBody.h"
#include "net/services/ServiceCatalogue.h"
#include "songs/SongLib.h"
#include "tests/tools/devserver/RefusedRequests.h"
#include "tools/devserver/DevGameTables.h"
#include "tools/devserver/DevRequestHandler.h"
#include "tools/devserver/DevServerSetup.h"
#include "tools/devserver/IslandLayouts.h"
#include "tools/devserver/JudgementTable.h"

namespace {

constexpr const char* kJudgedUser = "dev-judged";
constexpr const char* kJudgedKey = "development-signing-key-0123456789abcdef";

class JudgementTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both later steps depend on this folder: the store is opened on `data` inside it and
        // StoredBytes reads the state file back from there.
        folder = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "judgement-table");
        settings.dataFolder = folder / "data";
        settings.identityKey = kJudgedKey;
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        std::string error;
        ASSERT_TRUE(DevGameTables::Load(&error)) << error;
        ASSERT_TRUE(IslandLayouts::Load(BRIM_CONTENT_DIR));
        ASSERT_EQ(DevServerSetup::Register(), std::vector<std::string>{});
        store = std::make_unique<UserStore>(settings.dataFolder);
        // Built last, because it takes the store by reference and reads the settings filled in
        // above.
        handler = std::make_unique<DevRequestHandler>(settings, *store);
    }
    void TearDown() override {
        // The handler goes before the shared tables it was set up over are emptied. Maps, song
        // library and tables are process-wide, so leaving them filled would carry one test's data
        // into the next SetUp.
        handler.reset();
        MapDataSystem::Instance().MapDatas.Clear();
        SongLib::Reset();
        TableManager::Reset();
    }

    // Each call carries a token issued on the spot, valid for 3600 s, and a request token of its
    // own: the counter gives "rt-1", then "rt-2". Replies are remembered under request tokens, so
    // a reused one could bring back an old answer instead of judging the new call.
    DevAnswer Call(const std::string& path, std::vector<std::byte> body) {
        IdentityToken::Claims claims;
        claims.userId = kJudgedUser;
        claims.provider = "password";
        claims.issuedAt = IdentityToken::Now();
        claims.expiresAt = claims.issuedAt + 3600;
        return handler->Handle(
            DevCall{path,
                    {{"user-id", kJudgedUser},
                     {"authorization", "Bearer " + IdentityToken::Issue(claims, kJudgedKey)},
                     {"request-token", "rt-" + std::to_string(++token)}},
                    std::move(body)});
    }
    // Reads the file raw, without decoding it, so a rewrite with other bytes shows up too. A file
    // that cannot be opened gives an empty string, which means two absent files compare equal.
    std::string StoredBytes() const {
        std::ifstream in(store->StateFile(kJudgedUser), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path folder;
    DevServerSettings settings;
    std::unique_ptr<UserStore> store;
    std::unique_ptr<DevRequestHandler> handler;
    int token = 0;
};

TEST_F(JudgementTableTest, AMethodIsAnsweredExactlyWhenTheTableHasItsRow) {
    for (const ServiceMethod& method : ServiceCatalogue::All()) {
        const std::string path(method.path);
        SCOPED_TRACE(path);
        // An empty request is enough here, because the test asks whether the method is known and
        // not whether the request is good.
        const DevAnswer answer = Call(path, net::EncodeRequest());
        // Status and message must both match to count as unanswered. A refusal for any other
        // reason, such as the empty body, still proves that the handler knows the method.
        const bool answered =
            !(answer.status == DevAnswer::Unimplemented && answer.message == DevRequestHandler::NotSupported);
        EXPECT_EQ(answered, JudgementTable::Find(path) != nullptr) << answer.message;
    }
    for (const MethodJudgement& row : JudgementTable::All()) {
        SCOPED_TRACE(row.path);
        EXPECT_NE(ServiceCatalogue::Find(row.path), nullptr) << "a method of the services";
        EXPECT_FALSE(row.reads.empty());
        EXPECT_FALSE(row.takes.empty());
    }
}

TEST_F(JudgementTableTest, EveryMethodThatPaysOrChangesTheStateHasAForgedRequestBesideItsHonestTwin) {
    // Several rows may forge the same method, so a set reduces them to the paths covered.
    std::set<std::string> forged;
    for (const devserver_test::RefusedRequest& row : devserver_test::RefusedRequests(kJudgedUser)) {
        forged.insert(row.path);
        // An honest body comes either as fixed bytes or from a function of the caller's id, and a
        // row with neither fails.
        EXPECT_FALSE(row.honestBody.empty() && !row.honestBodyOf) << row.what << ": an honest twin";
    }
    for (const std::string& path : forged) {
        const MethodJudgement* row = JudgementTable::Find(path);
        EXPECT_TRUE(row != nullptr && row->Changes())
            << path << ": a forged request of a method the table lacks";
    }
    for (const MethodJudgement& row : JudgementTable::All()) {
        SCOPED_TRACE(row.path);
        // The equality works both ways: a changing method without a forged row fails, and so does
        // a reading method that has one.
        EXPECT_EQ(forged.contains(std::string(row.path)), row.Changes())
            << (row.Changes() ? "a change without a forged request"
                              : "a forged request of a method that reads");
    }
}

TEST_F(JudgementTableTest, AMethodThatOnlyReadsLeavesTheStoredStateAsItWas) {
    // A readable request of each method that only reads.
    const std::map<std::string, std::vector<std::byte>> requests = {
        {"ITavrinGenealServiceApi/CreateUserAsync", net::EncodeRequest()},
        {"ITavrinGenealServiceApi/FetchAllSaveDataAsync", net::EncodeRequest(std::string(kJudgedUser))},
        {"IRewardCodeServiceApi/UseRewardCode", net::EncodeRequest(std::string("SPRING"))},
        {"ISongLibRecordServiceApi/AsnycRecord", net::EncodeRequest()},
        {"ITableSyncServiceApi/SyncActivityTaskTable", net::EncodeRequest()},
    };
    // Fetched once outside the comparison, so that anything a first contact stores for this user
    // is already in the file before the loop takes its first `before`.
    Call("ITavrinGenealServiceApi/FetchAllSaveDataAsync", net::EncodeRequest(std::string(kJudgedUser)));
    for (const MethodJudgement& row : JudgementTable::All()) {
        if (row.Changes())
            continue;
        SCOPED_TRACE(row.path);
        const auto request = requests.find(std::string(row.path));
        // A fatal check, since the iterator is dereferenced just below. A new reading row in the
        // judgement table therefore needs an entry in `requests`.
        ASSERT_NE(request, requests.end()) << "no readable request for a method that reads";
        // Taken anew for each method, so a difference points at the method just called.
        const std::string before = StoredBytes();
        EXPECT_EQ(Call(std::string(row.path), request->second).status, DevAnswer::Ok);
        EXPECT_EQ(StoredBytes(), before);
    }
}

}  // namespace

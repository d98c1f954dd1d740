// The development server's answers, without a network: who may call, what it answers from a user's
// state, repeats of a request token, and the methods it leaves to later.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "account/identity/IdentityToken.h"
#include "core/services/ServiceSlot.h"
#include "data/map/MapDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/FrameHooks.h"
#include "engine/base/Random.h"
#include "engine/storage/Resources.h"
#include "engine/testing/TestFolder.h"
#include "engine/text/Gzip.h"
#include "missions/achievements/AchievementRules.h"
#include "missions/achievements/PlayerMissionManager.h"
#include "missions/challenges/ChallengeOdds.h"
#include "net/rpc/RequestBody.h"
#include "net/wire/ReplyValidation.h"
#include "net/wire/WireCodec.h"
#include "songs/SongLib.h"
#include "tests/net/wire/WireTestSupport.h"
#include "tests/player/TestRows.h"
#include "tests/tools/devserver/RefusedRequests.h"
#include "tools/devserver/DevGameTables.h"
#include "tools/devserver/DevRequestHandler.h"
#include "tools/devserver/DevServerSetup.h"
#include "tools/devserver/IslandFamilyRules.h"
#include "tools/devserver/IslandLayouts.h"
#include "tools/devserver/PlayerInfoRules.h"
#include "tools/devserver/ServerStateForm.h"
#include "tools/devserver/SongRecordRules.h"
#include "tools/devserver/TaskMissionSeeding.h"

namespace {

constexpr const char* kUser = "dev-player";
constexpr const char* kOtherUser = "dev-other";
constexpr const char* kKey = "development-signing-key-0123456789abcdef";

// An identity token of the user, signed with `key`, issued now and valid for an hour (or as given).
std::string TokenOf(const std::string& user, const std::string& key = kKey, int64_t validFor = 3600,
                    int64_t issuedAgo = 0) {
    IdentityToken::Claims claims;
    claims.userId = user;
    claims.provider = "password";
    // The expiry counts from the issue, so moving the issue back moves the expiry along. Valid for
    // 3600 s but issued 7200 s ago, a token ran out an hour ago.
    claims.issuedAt = IdentityToken::Now() - issuedAgo;
    claims.expiresAt = claims.issuedAt + validFor;
    return IdentityToken::Issue(claims, key);
}

// Both tokens are made while the program starts, so their hour runs from then and not from the
// start of each test.
const std::string kToken = TokenOf(kUser);
const std::string kOtherToken = TokenOf(kOtherUser);

// Drives the handler directly with a path, headers and an encoded body. The state lives in files
// below the test's own folder, so a test can tell what the server merely holds in memory from what
// it has stored by calling Restart.
class DevRequestHandlerTest : public ::testing::Test {
public:
    void SetUp() override {
        folder = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "devserver");
        settings.dataFolder = folder / "data";
        settings.identityKey = kKey;
        // An empty list is the good answer. The rules behind the handler find their services
        // through this composition, so it comes before the first handler is made.
        ASSERT_EQ(DevServerSetup::Register(), std::vector<std::string>{});
        Restart();
    }

    // A new handler on the same folder, as after a restart of the server.
    void Restart(std::optional<std::filesystem::path> table = std::nullopt) {
        // The handler was built on the store and has to go before the store is replaced. The new
        // store knows only what is on disk, so a change that was not stored is lost here, as it
        // would be in a real restart.
        handler.reset();
        store = std::make_unique<UserStore>(settings.dataFolder);
        DevServerSettings copy = settings;
        // The table path is set on a copy, so it holds for this one handler and the next plain
        // Restart runs without a table again.
        copy.activityTaskTable = table;
        handler = std::make_unique<DevRequestHandler>(copy, *store);
    }

    // The default request token is the same in every call. Two state changes of one user that both
    // use it would count as one request and its repeat, so tests that change state several times
    // pass tokens of their own.
    static std::vector<std::pair<std::string, std::string>> Headers(std::string requestToken = "rq-1",
                                                                    std::string userId = kUser,
                                                                    std::string token = kToken) {
        return {{"user-id", userId}, {"authorization", "Bearer " + token}, {"request-token", requestToken}};
    }

    // The arguments are encoded with the types they are passed in. That is why callers spell out
    // int32_t{50} or std::string("Wren") and do not leave the choice to a bare literal.
    template <class... Args>
    DevAnswer Call(const std::string& path, std::vector<std::pair<std::string, std::string>> metadata,
                   const Args&... args) {
        return handler->Handle(DevCall{path, std::move(metadata), net::EncodeRequest(args...)});
    }

    // A refused or unreadable answer is recorded as a failure and an empty reply is returned, so
    // the test goes on and its later expectations still report. Calls that are meant to be refused
    // by status look at the DevAnswer itself.
    template <class Reply>
    static Reply Read(const DevAnswer& answer) {
        EXPECT_EQ(answer.status, DevAnswer::Ok) << answer.message;
        wire::DecodeResult<Reply> decoded = wire::Decode<Reply>(answer.body);
        EXPECT_TRUE(decoded.Ok()) << decoded.error;
        return decoded.value.value_or(Reply{});
    }

    // The server is told of one more play of the user, as by an accepted song-record upload.
    void TellOfAPlay() {
        DevUserState& state = store->State(kUser);
        // Empty for a user who has not played yet; the current time is then taken as it is.
        const std::optional<wire::UtcTime> last = state.IslandTime(DevUserState::PlayKey);
        const int64_t now = ServerStateForm::Time(engine::DateTime::UtcNow()).Ticks();
        // The time must move forward with every play, even when two are told within one tick. If
        // the last play is at 1000 and the clock still says 1000, 1001 is stored, and the play
        // counts as a new one.
        state.SetIslandTime(DevUserState::PlayKey,
                            *wire::UtcTime::FromTicks(last ? std::max(now, last->Ticks() + 1) : now));
        // Written to disk as well, so that the play is still known after a Restart.
        ASSERT_TRUE(store->Store(kUser));
    }

    // A fetch changes nothing the user did, so it is sent without a request token. The first fetch
    // for a user also makes that user's state, and several tests rely on it for that.
    wire::ApiSaveData Fetched(const std::string& user = kUser, const std::string& token = kToken) {
        const DevAnswer answer = Call("ITavrinGenealServiceApi/FetchAllSaveDataAsync",
                                      {{"user-id", user}, {"authorization", "Bearer " + token}}, user);
        return Read<std::optional<wire::ApiSaveData>>(answer).value_or(wire::ApiSaveData{});
    }

    std::filesystem::path folder;
    DevServerSettings settings;
    std::unique_ptr<UserStore> store;
    // Declared after the store so that it is destroyed before it, in the same order that Restart
    // keeps by hand.
    std::unique_ptr<DevRequestHandler> handler;
};

TEST_F(DevRequestHandlerTest, OnlyAValidIdentityTokenWhoseUserTheHeaderNamesIsServed) {
    std::string tampered = kToken;
    // Flips a single bit in the third character after the first dot. The token keeps its length
    // and its parts, so only checking the signature can tell the difference.
    tampered[tampered.find('.') + 3] ^= 1;
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> metadata;
        int status;
    };
    // The cases also fix the order of the checks. With no headers at all, everything is wrong and
    // the answer is Unauthenticated, so identity comes first. A good token with another or no user
    // id gives PermissionDenied, and only then does an absent request token give InvalidArgument.
    const std::vector<Case> cases = {
        {"no headers", {}, DevAnswer::Unauthenticated},
        {"no bearer",
         {{"user-id", kUser}, {"authorization", kToken}, {"request-token", "r"}},
         DevAnswer::Unauthenticated},
        {"unknown token", Headers("r", kUser, "development-token-9999"), DevAnswer::Unauthenticated},
        {"empty token", Headers("r", kUser, ""), DevAnswer::Unauthenticated},
        {"another key's token", Headers("r", kUser, TokenOf(kUser, "another-signing-key-0123456789abcdef")),
         DevAnswer::Unauthenticated},
        {"expired token", Headers("r", kUser, TokenOf(kUser, kKey, 3600, 7200)), DevAnswer::Unauthenticated},
        {"changed claims", Headers("r", kUser, tampered), DevAnswer::Unauthenticated},
        {"another user's id", Headers("r", kOtherUser, kToken), DevAnswer::PermissionDenied},
        {"no user id",
         {{"authorization", std::string("Bearer ") + kToken}, {"request-token", "r"}},
         DevAnswer::PermissionDenied},
        {"no request token",
         {{"user-id", kUser}, {"authorization", std::string("Bearer ") + kToken}},
         DevAnswer::InvalidArgument},
        {"all three", Headers("r"), DevAnswer::Ok},
    };
    for (const Case& example : cases) {
        const DevAnswer answer =
            Call("IPlayerInfoServiceApi/SetNickName", example.metadata, std::string(example.what));
        // The nickname sent is the name of the case, so the name found in the state afterwards
        // tells which of the calls got through.
        EXPECT_EQ(answer.status, example.status) << example.what << ": " << answer.message;
    }
    EXPECT_EQ(Fetched().PlayerInfoData->NickName, "all three") << "only the accepted call changed the state";
}

TEST_F(DevRequestHandlerTest, TheFetchAnswersTheUsersOwnStateAndKeepsItAcrossARestart) {
    const wire::ApiSaveData fresh = Fetched();
    EXPECT_EQ(fresh.SID, kUser);
    // An empty optional means that no nil member was found. One nil would be enough for the game
    // to turn the whole reply down.
    EXPECT_EQ(wire::FindNilMemberForMerge(fresh), std::nullopt) << "the game can merge it";
    const std::filesystem::path file = store->StateFile(kUser);
    ASSERT_TRUE(std::filesystem::exists(file));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask drops the file type and keeps the permission bits: reading and writing for the
    // owner, nothing for anyone else.
    EXPECT_EQ(info.st_mode & 0777, 0600);
    Call("IPlayerInfoServiceApi/SetNickName", Headers(), std::string("Wren"));

    // The name must come from the file from here on, since the store that held it in memory is
    // gone.
    Restart();
    EXPECT_EQ(Fetched().PlayerInfoData->NickName, "Wren");
    EXPECT_EQ(Fetched(kOtherUser, kOtherToken).PlayerInfoData->NickName, "")
        << "each user has a state of its own";

    // Token and header both name the caller, but the body asks for another user. The argument has
    // to be checked too, or a caller with a valid token could read someone else's state.
    const DevAnswer someoneElse = Call(
        "ITavrinGenealServiceApi/FetchAllSaveDataAsync",
        {{"user-id", kUser}, {"authorization", std::string("Bearer ") + kToken}}, std::string(kOtherUser));
    EXPECT_EQ(someoneElse.status, DevAnswer::PermissionDenied);
}

TEST_F(DevRequestHandlerTest, ARepeatedTokenGetsTheFirstReplyAndChangesNothingTwice) {
    // Coins are paid for a play the server knows of, and a claim uses that play up. Without this
    // call the first claim would already be refused.
    TellOfAPlay();
    const DevAnswer first = Call("IPlayerInfoServiceApi/AddDailyMusicCoin", Headers("same"), int32_t{42});
    const DevAnswer repeat = Call("IPlayerInfoServiceApi/AddDailyMusicCoin", Headers("same"), int32_t{42});
    // The repeated reply must be the first one byte for byte. It is compared as hex so that a
    // failure prints readably.
    EXPECT_EQ(wire::test::HexOf(repeat.body), wire::test::HexOf(first.body));
    // 42 and not 84: the repeat was answered, but the coins were added once.
    EXPECT_EQ(PlayerInfoRules::ItemCount(Fetched(), PlayerInfoRules::MusicCoinID), 42);

    Restart();
    // The remembered reply is kept with the user's state on disk. A device that sends again after
    // the server went down still gets its first answer and is not paid twice.
    const DevAnswer afterRestart =
        Call("IPlayerInfoServiceApi/AddDailyMusicCoin", Headers("same"), int32_t{42});
    EXPECT_EQ(wire::test::HexOf(afterRestart.body), wire::test::HexOf(first.body));
    EXPECT_EQ(PlayerInfoRules::ItemCount(Fetched(), PlayerInfoRules::MusicCoinID), 42);

    // The same token with 5 instead of 42 is no repeat but a different request under a used token.
    // It is answered with 409, since neither the first reply nor a second change would be right.
    const auto conflict = Read<wire::ResponseResult>(
        Call("IPlayerInfoServiceApi/AddDailyMusicCoin", Headers("same"), int32_t{5}));
    EXPECT_FALSE(conflict.IsSuccess);
    EXPECT_EQ(conflict.FailCode, 409);

    // The first play has been used up, so the new claim needs one of its own. With it the count
    // rises from 42 to 84.
    TellOfAPlay();
    Call("IPlayerInfoServiceApi/AddDailyMusicCoin", Headers("another"), int32_t{42});
    EXPECT_EQ(PlayerInfoRules::ItemCount(Fetched(), PlayerInfoRules::MusicCoinID), 84)
        << "a new token applies";
}

TEST_F(DevRequestHandlerTest, MethodsLeftToLaterAndUnknownOnesAreRefusedWithTheirText) {
    const DevAnswer item = Call("IItemServiceApi/TestItemData", Headers());
    EXPECT_EQ(item.status, DevAnswer::Unimplemented);
    EXPECT_EQ(item.message, "not supported by the development server");
    // A method the server knows but does not carry out and one it has never heard of share a
    // status; the message is what tells them apart.
    const DevAnswer unknown = Call("IAreaServiceApi/Teleport", Headers());
    EXPECT_EQ(unknown.status, DevAnswer::Unimplemented);
    EXPECT_EQ(unknown.message, "unknown method IAreaServiceApi/Teleport");
    // A refused call is counted as well.
    EXPECT_EQ(handler->CallCount("IItemServiceApi/TestItemData"), 1);
}

TEST_F(DevRequestHandlerTest, UserCreationGivesTheVerifiedCallerItsOwnUserOnce) {
    const auto created = Read<std::optional<wire::CreateUserResponse>>(
        Call("ITavrinGenealServiceApi/CreateUserAsync", Headers()));
    ASSERT_TRUE(created.has_value());
    EXPECT_EQ(created->UserId, kUser);
    ASSERT_TRUE(created->SaveData.has_value());
    EXPECT_EQ(created->SaveData->SID, kUser);
    EXPECT_EQ(*created->SaveData->PlayerInfoData->PlayerHeadList, (std::vector<int32_t>{0, 1, 2}))
        << "the avatars of the device's new save";
    Call("IPlayerInfoServiceApi/SetNickName", Headers("n1"), std::string("Wren"));
    const auto again = Read<std::optional<wire::CreateUserResponse>>(
        Call("ITavrinGenealServiceApi/CreateUserAsync", Headers()));
    ASSERT_TRUE(again.has_value() && again->SaveData.has_value());
    // Both creations carry the default token, and still the second reply shows the nickname set in
    // between. Creation is therefore answered from the present state and not from a remembered
    // reply.
    EXPECT_EQ(again->SaveData->PlayerInfoData->NickName, "Wren") << "the same user, not a new one";
    // Each user has a folder below "users", so counting the folders shows whether the second
    // creation made another user.
    int users = 0;
    for (const auto& entry : std::filesystem::directory_iterator(settings.dataFolder / "users"))
        users += entry.is_directory() ? 1 : 0;
    EXPECT_EQ(users, 1);
}

// With the game's data tables, song catalogue and island layouts and the server's composition, as the
// server runs with Content set.
class DevRequestHandlerWithTablesTest : public DevRequestHandlerTest {
public:
    void SetUp() override {
        DevRequestHandlerTest::SetUp();
        // The root is set first, as the tables are read from the content. The rules need the
        // tables in place before a request reaches them, so the error text is shown if loading
        // fails.
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        std::string error;
        ASSERT_TRUE(DevGameTables::Load(&error)) << error;
        ASSERT_TRUE(IslandLayouts::Load(BRIM_CONTENT_DIR));
        // The base SetUp has registered the composition once already; registering again on top of
        // it must also come back with an empty list.
        ASSERT_EQ(DevServerSetup::Register(), std::vector<std::string>{});
    }
    void TearDown() override {
        // Layouts, songs and tables are shared by the whole program. Left loaded, they would reach
        // the tests of the base fixture, some of which expect refusals precisely because no tables
        // are there.
        MapDataSystem::Instance().MapDatas.Clear();
        SongLib::Reset();
        TableManager::Reset();
        DevRequestHandlerTest::TearDown();
    }

    // Changes the user's stored state as if the server had come to hold it.
    void Seed(const std::function<void(wire::ApiSaveData&)>& change) {
        // Fetching first makes sure that the user exists. Only the save inside the state is
        // replaced, so the last play and the remembered replies stay as they are.
        wire::ApiSaveData state = Fetched();
        change(state);
        store->State(kUser).Save = state;
        ASSERT_TRUE(store->Store(kUser));
    }
    // The user's save as stored (the remembered replies aside).
    wire::ApiSaveData StoredSave() const {
        // Reads the file anew and goes around the store, so a change the handler holds in memory
        // but did not write does not show up here.
        const std::optional<DevUserState> state = UserStore::Read(settings.dataFolder, kUser);
        EXPECT_TRUE(state && state->Save);
        return state && state->Save ? *state->Save : wire::ApiSaveData{};
    }
    // The user's state file as stored.
    std::string StoredBytes() const {
        // The raw bytes are for tests that must show the file was not touched at all, which
        // comparing decoded values could not prove.
        std::ifstream in(store->StateFile(kUser), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

// One step of a table-driven test. prepare brings about the situation, call sends the request,
// success and code are what the reply must say, and check looks at the state fetched afterwards,
// so a refused call is examined for side effects too.
struct RuleCase {
    const char* what;
    std::function<void(DevRequestHandlerWithTablesTest&)> prepare;
    std::function<DevAnswer(DevRequestHandlerWithTablesTest&)> call;
    bool success;
    int code;
    std::function<void(const wire::ApiSaveData&)> check;
};

// The cases are one continuing story on one user, not separate examples. Coins, unlocked charts
// and the daily count carry over from each to the next, so a case cannot be moved, added or
// dropped without working out the later numbers again.
TEST_F(DevRequestHandlerWithTablesTest, ThePlayerInfoCallsApplyTheDevicesRules) {
    const auto coins = [](const wire::ApiSaveData& s) {
        return PlayerInfoRules::ItemCount(s, PlayerInfoRules::MusicCoinID);
    };
    int token = 0;
    // A new token for each call, or the server would answer it as a repeat of the one before.
    const auto next = [&token] { return "t" + std::to_string(++token); };
    const auto nothing = [](auto&) {};
    const auto played = [](auto& t) { t.TellOfAPlay(); };
    // Song 4: its Hard chart costs 50 music coins (level 1), its Master chart 150 (level 4).
    const std::vector<RuleCase> cases = {
        {"chart unlock without coins", nothing,
         [&](auto& t) {
             // The arguments are song, chart and price level. Code 102 is the refusal for too few
             // coins, and the list of unlocked charts has to stay empty.
             return t.Call("IPlayerInfoServiceApi/BuyChartUnlock", Headers(next()), int32_t{4}, int32_t{3},
                           int32_t{1});
         },
         false, 102, [&](const auto& s) { EXPECT_TRUE(s.PlayerInfoData->ChartHUnlockList->empty()); }},
        {"the coins of one play", played,
         [&](auto& t) {
             return t.Call("IPlayerInfoServiceApi/AddDailyMusicCoin", Headers(next()), int32_t{50});
         },
         true, 0, [&](const auto& s) { EXPECT_EQ(coins(s), 50); }},
        {"coins again on the play a claim took", nothing,
         [&](auto& t) {
             // No new play was told of since the last claim, so there is nothing left to pay for
             // and the 50 coins stay as they are.
             return t.Call("IPlayerInfoServiceApi/AddDailyMusicCoin", Headers(next()), int32_t{50});
         },
         false, PlayerFailCodes::NotAllowed, [&](const auto& s) { EXPECT_EQ(coins(s), 50); }},
        {"coins cut to the allowance",
         [](auto& t) {
             // With 480 of the day's 500 already counted, only 20 of the 50 coins are paid. The
             // user goes from 50 to 70 and the claim still succeeds.
             t.Seed([](wire::ApiSaveData& s) { s.PlayerInfoData->DailyMusicCoin = 480; });
             t.TellOfAPlay();
         },
         [&](auto& t) {
             return t.Call("IPlayerInfoServiceApi/AddDailyMusicCoin", Headers(next()), int32_t{50});
         },
         true, 0,
         [&](const auto& s) {
             EXPECT_EQ(coins(s), 70);
             EXPECT_EQ(s.PlayerInfoData->DailyMusicCoin, 500);
         }},
        {"coins when the allowance is reached", nothing,
         [&](auto& t) {
             // Two reasons for refusal meet here, as the last play is used up and the day's limit
             // is reached. The code is the one for the limit, so the limit is judged before the
             // play.
             return t.Call("IPlayerInfoServiceApi/AddDailyMusicCoin", Headers(next()), int32_t{1});
         },
         false, 1102, [&](const auto& s) { EXPECT_EQ(coins(s), 70); }},
        {"chart unlock at its price level", nothing,
         [&](auto& t) {
             // 70 coins less the price of 50 leave 20, and song 4 joins the list of unlocked Hard
             // charts.
             return t.Call("IPlayerInfoServiceApi/BuyChartUnlock", Headers(next()), int32_t{4}, int32_t{3},
                           int32_t{1});
         },
         true, 0,
         [&](const auto& s) {
             EXPECT_EQ(coins(s), 20);
             EXPECT_EQ(*s.PlayerInfoData->ChartHUnlockList, std::vector<int32_t>{4});
         }},
        {"the same chart again", nothing,
         [&](auto& t) {
             // The 20 coins left would not pay for the chart either, but the code is 0 and not
             // 102. That the chart is already unlocked is found before the price is looked at.
             return t.Call("IPlayerInfoServiceApi/BuyChartUnlock", Headers(next()), int32_t{4}, int32_t{3},
                           int32_t{1});
         },
         false, 0, [&](const auto& s) { EXPECT_EQ(coins(s), 20); }},
        {"price level 10", nothing,
         [&](auto& t) {
             // Again 0 and not 102, although 20 coins are far below the Master chart's 150: the
             // price level is judged before the purse.
             return t.Call("IPlayerInfoServiceApi/BuyChartUnlock", Headers(next()), int32_t{4}, int32_t{4},
                           int32_t{10});
         },
         false, 0, [&](const auto& s) { EXPECT_EQ(coins(s), 20); }},
        {"coins cut to what one can hold",
         [](auto& t) {
             // At most 9999 coins can be held, so with 9990 only 9 of the 50 fit. The daily count
             // also rises by 9 and not by 50, so coins that were not given do not use up the
             // allowance.
             t.Seed([](wire::ApiSaveData& s) {
                 s.PlayerInfoData->DailyMusicCoin = 0;
                 s.ItemValueStateDatas->Set(std::to_string(PlayerInfoRules::MusicCoinID),
                                            wire::ItemValueStateData{PlayerInfoRules::MusicCoinID, 9990});
             });
             t.TellOfAPlay();
         },
         [&](auto& t) {
             return t.Call("IPlayerInfoServiceApi/AddDailyMusicCoin", Headers(next()), int32_t{50});
         },
         true, 0,
         [&](const auto& s) {
             EXPECT_EQ(coins(s), 9999);
             EXPECT_EQ(s.PlayerInfoData->DailyMusicCoin, 9);
         }},
        {"coins when as many are held as one can", nothing,
         [&](auto& t) {
             // The same code as for the daily limit, though only 9 coins are counted for the day.
             // The code tells the device that no more coins can be taken, whichever limit stands
             // in the way.
             return t.Call("IPlayerInfoServiceApi/AddDailyMusicCoin", Headers(next()), int32_t{50});
         },
         false, 1102, [&](const auto& s) { EXPECT_EQ(coins(s), 9999); }},
        {"an avatar of the new save", nothing,
         [&](auto& t) { return t.Call("IPlayerInfoServiceApi/SetPlayerHead", Headers(next()), int32_t{2}); },
         true, 0, [&](const auto& s) { EXPECT_EQ(s.PlayerInfoData->PlayerHeadId, 2); }},
        {"a bought avatar",
         [](auto& t) {
             // A new save owns avatars 0, 1 and 2, so number 4 has to be put into the list before
             // it can be chosen.
             t.Seed([](wire::ApiSaveData& s) { s.PlayerInfoData->PlayerHeadList->push_back(4); });
         },
         [&](auto& t) { return t.Call("IPlayerInfoServiceApi/SetPlayerHead", Headers(next()), int32_t{4}); },
         true, 0, [&](const auto& s) { EXPECT_EQ(s.PlayerInfoData->PlayerHeadId, 4); }},
        {"the ad reset", nothing,
         [&](auto& t) { return t.Call("IPlayerInfoServiceApi/ResetDailyMusicCoin_Ads", Headers(next())); },
         true, 0,
         [&](const auto& s) {
             // The day's count goes from 9 back to 0, and the reset itself is counted, which is
             // what limits how often it can be done.
             EXPECT_EQ(s.PlayerInfoData->DailyMusicCoin, 0);
             EXPECT_EQ(s.PlayerInfoData->Ads_DMCReset, 1);
         }},
        {"the money reset without money", nothing,
         [&](auto& t) { return t.Call("IPlayerInfoServiceApi/ResetDailyMusicCoin_Money", Headers(next())); },
         false, 103, [&](const auto& s) { EXPECT_EQ(s.PlayerInfoData->M_DMCReset, 0); }},
        {"an empty nickname", nothing,
         [&](auto& t) { return t.Call("IPlayerInfoServiceApi/SetNickName", Headers(next()), std::string()); },
         false, 0, [&](const auto& s) { EXPECT_EQ(s.PlayerInfoData->NickName, ""); }},
    };
    for (const RuleCase& example : cases) {
        SCOPED_TRACE(example.what);
        // Preparation comes before the call and the check after it, all on the same user.
        // SCOPED_TRACE names the case in any failure, also in those raised inside the callbacks.
        example.prepare(*this);
        const auto reply = Read<wire::ResponseResult>(example.call(*this));
        EXPECT_EQ(reply.IsSuccess, example.success) << reply.FailMessage.value_or("");
        EXPECT_EQ(reply.FailCode, example.code);
        if (reply.IsSuccess) {
            ASSERT_TRUE(reply.ResultData.has_value());
            // A successful reply brings the complete new state, and it must be the very state that
            // a fetch gives. Otherwise the device and the server would drift apart after the call.
            EXPECT_EQ(reply.ResultData, Fetched()) << "the reply carries the new state";
        } else {
            // A refusal carries no state, so there is nothing for the device to take over by
            // mistake.
            EXPECT_FALSE(reply.ResultData.has_value());
        }
        example.check(Fetched());
    }
}

// Each request that would have the server take the device's word is refused, and the user's stored
// save stays as it was.
TEST_F(DevRequestHandlerWithTablesTest, RequestsThatTrustTheDeviceAreRefusedAndChangeNothing) {
    // 1000 coins are plenty for every chart asked for below, so none of the refusals can be put
    // down to an empty purse.
    Seed([](wire::ApiSaveData& s) {
        s.ItemValueStateDatas->Set(std::to_string(PlayerInfoRules::MusicCoinID),
                                   wire::ItemValueStateData{PlayerInfoRules::MusicCoinID, 1000});
        // Being in the list is not enough for an avatar to be chosen; the game's tables must know
        // it too. The case that asks for 77 depends on this entry.
        s.PlayerInfoData->PlayerHeadList->push_back(77);  // a damaged entry: no avatar of the game
    });
    const auto headersWith = [](std::vector<std::pair<std::string, std::string>> extra) {
        // The added headers follow a complete and valid set. The headers are a list of pairs and
        // not a map, so a name given twice really arrives twice.
        auto metadata = Headers("extra");
        metadata.insert(metadata.end(), extra.begin(), extra.end());
        return metadata;
    };
    struct Case {
        const char* what;
        std::function<DevAnswer(DevRequestHandlerWithTablesTest&)> call;
        int status;    // the gRPC status
        int failCode;  // with status Ok: the reply's failure code
    };
    const std::vector<Case> cases = {
        {"a 150-coin chart at the 30-coin price level",
         [](auto& t) {
             return t.Call("IPlayerInfoServiceApi/BuyChartUnlock", Headers("c1"), int32_t{4}, int32_t{4},
                           int32_t{0});
         },
         DevAnswer::Ok, 0},
        {"a chart of a song that does not exist",
         [](auto& t) {
             return t.Call("IPlayerInfoServiceApi/BuyChartUnlock", Headers("c2"), int32_t{42}, int32_t{3},
                           int32_t{3});
         },
         DevAnswer::Ok, 0},
        {"a chart that is not sold for coins",
         [](auto& t) {
             return t.Call("IPlayerInfoServiceApi/BuyChartUnlock", Headers("c3"), int32_t{6}, int32_t{3},
                           int32_t{3});
         },
         DevAnswer::Ok, 0},
        {"more music coins than one song pays",
         [](auto& t) {
             return t.Call("IPlayerInfoServiceApi/AddDailyMusicCoin", Headers("d1"), int32_t{450});
         },
         DevAnswer::Ok, 0},
        {"an avatar the player does not own",
         [](auto& t) { return t.Call("IPlayerInfoServiceApi/SetPlayerHead", Headers("h1"), int32_t{3}); },
         DevAnswer::Ok, 0},
        {"an avatar that does not exist",
         [](auto& t) { return t.Call("IPlayerInfoServiceApi/SetPlayerHead", Headers("h2"), int32_t{77}); },
         DevAnswer::Ok, 0},
        {"a negative avatar",
         [](auto& t) { return t.Call("IPlayerInfoServiceApi/SetPlayerHead", Headers("h3"), int32_t{-1}); },
         DevAnswer::Ok, 0},
        {"a user creation without credentials",
         [](auto& t) { return t.Call("ITavrinGenealServiceApi/CreateUserAsync", {}); },
         DevAnswer::Unauthenticated, 0},
        {"an empty request token on a state change",
         [](auto& t) { return t.Call("IPlayerInfoServiceApi/AddDailyMusicCoin", Headers(""), int32_t{42}); },
         DevAnswer::InvalidArgument, 0},
        {"a second user-id header naming someone else",
         [&](auto& t) {
             // If one of two values were simply picked, the check of the caller and the change of
             // the state might each see a different user. A repeated header is therefore refused
             // outright.
             return t.Call("IPlayerInfoServiceApi/SetNickName", headersWith({{"user-id", kOtherUser}}),
                           std::string("Mallory"));
         },
         DevAnswer::InvalidArgument, 0},
        {"a second user-id header naming the same user",
         [&](auto& t) {
             // Refused even though both values agree: the rule is one header of each name, not
             // that the values match.
             return t.Call("IPlayerInfoServiceApi/SetNickName", headersWith({{"user-id", kUser}}),
                           std::string("Mallory"));
         },
         DevAnswer::InvalidArgument, 0},
        {"a second identity token",
         [&](auto& t) {
             return t.Call("IPlayerInfoServiceApi/SetNickName",
                           headersWith({{"authorization", "Bearer " + kOtherToken}}), std::string("Mallory"));
         },
         DevAnswer::InvalidArgument, 0},
        {"a second request token",
         [&](auto& t) {
             return t.Call("IPlayerInfoServiceApi/SetNickName", headersWith({{"request-token", "other"}}),
                           std::string("Mallory"));
         },
         DevAnswer::InvalidArgument, 0},
        {"a token valid for ten years",
         [](auto& t) {
             // The signature is right and the token has not run out; it is refused for its length
             // of life alone.
             return t.Call("IPlayerInfoServiceApi/SetNickName",
                           Headers("y1", kUser, TokenOf(kUser, kKey, int64_t{10} * 365 * 24 * 3600)),
                           std::string("Mallory"));
         },
         DevAnswer::Unauthenticated, 0},
        {"a token valid for a day and a second",
         [](auto& t) {
             // 86,401 seconds, one more than a day. The refusal puts the longest life that is
             // accepted at no more than a day.
             return t.Call("IPlayerInfoServiceApi/SetNickName",
                           Headers("y2", kUser, TokenOf(kUser, kKey, 24 * 3600 + 1)), std::string("Mallory"));
         },
         DevAnswer::Unauthenticated, 0},
        {"a fetch with a token valid for ten years",
         [](auto& t) {
             // The limit on a token's life holds for reading as well as for changing.
             const std::string token = TokenOf(kUser, kKey, int64_t{10} * 365 * 24 * 3600);
             return t.Call("ITavrinGenealServiceApi/FetchAllSaveDataAsync",
                           {{"user-id", kUser}, {"authorization", "Bearer " + token}}, std::string(kUser));
         },
         DevAnswer::Unauthenticated, 0},
    };
    // Taken after the seeding and compared after each case. As the state must never change, one
    // copy serves for all of them.
    const wire::ApiSaveData before = StoredSave();
    for (const Case& example : cases) {
        SCOPED_TRACE(example.what);
        const DevAnswer answer = example.call(*this);
        EXPECT_EQ(answer.status, example.status) << answer.message;
        if (answer.status == DevAnswer::Ok) {
            // Where the status is Ok, the refusal is inside the reply. Both levels have to be
            // looked at, since a status of Ok by itself does not mean that the request was
            // granted.
            const auto reply = Read<wire::ResponseResult>(answer);
            EXPECT_FALSE(reply.IsSuccess);
            EXPECT_EQ(reply.FailCode, example.failCode) << reply.FailMessage.value_or("");
            EXPECT_FALSE(reply.ResultData.has_value());
        }
        Restart();  // what is stored, not what is held in memory
        EXPECT_TRUE(StoredSave() == before);
        // A request that named the other user must not even have brought that user's folder into
        // being.
        EXPECT_FALSE(std::filesystem::exists(settings.dataFolder / "users" / kOtherUser));
    }
    // The same requests made honestly are taken (the checks are on the request, not the user).
    const auto taken = Read<wire::ResponseResult>(
        Call("IPlayerInfoServiceApi/BuyChartUnlock", Headers("ok1"), int32_t{4}, int32_t{4}, int32_t{4}));
    EXPECT_TRUE(taken.IsSuccess) << taken.FailMessage.value_or("");
    // The Master chart at its own price level 4 costs 150, so 850 of the 1000 coins remain. The
    // same user and the same song as in the first case show that the wrong level was the reason
    // for that refusal.
    EXPECT_EQ(PlayerInfoRules::ItemCount(Fetched(), PlayerInfoRules::MusicCoinID), 850);
}

// Each request the server judges from its own state is refused (or answered changing nothing) with the
// stored state unchanged; the honest request of the same kind is taken and changes it.
TEST_F(DevRequestHandlerWithTablesTest, RequestsJudgedFromTheServersOwnStateAreRefusedAndChangeNothing) {
    ASSERT_TRUE(IslandLayouts::Load(BRIM_CONTENT_DIR));
    int token = 0;
    // The answer to a request, after the requests it comes after (each taken).
    const auto answered = [&](const std::vector<std::pair<std::string, std::vector<std::byte>>>& before,
                              const std::string& path, const std::vector<std::byte>& body) {
        // The requests that lead up to the judged one must each succeed. If one failed, the
        // refusal that follows could come from the incomplete lead-in and would prove nothing.
        for (const auto& [first, firstBody] : before) {
            const DevAnswer sent =
                handler->Handle(DevCall{first, Headers("j" + std::to_string(++token)), firstBody});
            const devserver_test::Verdict taken = devserver_test::VerdictOf(first, sent.body);
            EXPECT_TRUE(taken.success) << first << ": " << taken.message;
        }
        // The counter runs on over all rows, so no request in this test shares its token with
        // another and none is answered as a repeat.
        return handler->Handle(DevCall{path, Headers("j" + std::to_string(++token)), body});
    };
    // Each row is run twice: once as the request to be refused, and once as its honest twin, which
    // must be taken. The second half shows that the refusal hangs on the one detail that differs
    // and not on something that would stop every such request.
    for (const devserver_test::RefusedRequest& row : devserver_test::RefusedRequests(kUser)) {
        SCOPED_TRACE(row.what);
        // The whole state is replaced, with the remembered replies and times along with the save,
        // so no row depends on the one before it.
        store->State(kUser) = row.state;
        ASSERT_TRUE(store->Store(kUser));
        const DevAnswer forged = answered(row.before, row.path, row.body);
        ASSERT_EQ(forged.status, DevAnswer::Ok) << forged.message;
        const devserver_test::Verdict refused = devserver_test::VerdictOf(row.path, forged.body);
        ASSERT_TRUE(refused.readable);
        // Some requests are not refused but answered as a success that changes nothing. For those
        // only the unchanged state below shows that nothing was granted.
        if (row.answeredUnchanged) {
            EXPECT_TRUE(refused.success) << refused.message;
        } else {
            EXPECT_FALSE(refused.success);
            EXPECT_EQ(refused.failCode, row.failCode) << refused.message;
            // As with the other refusals, no state may come along with the failure code.
            EXPECT_FALSE(refused.carriesData);
        }
        // The comparison must be with the stored state, so the memory of the running handler is
        // dropped first.
        Restart();
        const std::optional<DevUserState> kept = UserStore::Read(settings.dataFolder, kUser);
        ASSERT_TRUE(kept.has_value());
        EXPECT_TRUE(devserver_test::SameKept(*kept, row.state)) << "the stored state is unchanged";

        // The twin starts from its own state, which may differ from the refused row's where it was
        // the state, and not the request, that stood in the way.
        const DevUserState honest = devserver_test::HonestStateOf(row);
        store->State(kUser) = honest;
        ASSERT_TRUE(store->Store(kUser));
        const DevAnswer answer =
            answered(row.honestBefore, row.path, devserver_test::HonestBodyOf(row, kUser));
        ASSERT_EQ(answer.status, DevAnswer::Ok) << answer.message;
        const devserver_test::Verdict taken = devserver_test::VerdictOf(row.path, answer.body);
        EXPECT_TRUE(taken.success) << taken.message;
        const std::optional<DevUserState> changed = UserStore::Read(settings.dataFolder, kUser);
        EXPECT_TRUE(!changed || !devserver_test::SameKept(*changed, honest))
            << "the honest twin changes the state";
        Restart();
    }
    MapDataSystem::Instance().MapDatas.Clear();
}

// A client of its own walks island 0's main story by calling each step in turn with that step's own
// dialogues on a new island (level 1, no area unlocked): no step beyond the first is due, each call is
// refused and nothing is granted.
TEST_F(DevRequestHandlerWithTablesTest, TheMainStoryWalkedByRepeatedCallsGrantsNoStepThatIsNotDue) {
    ASSERT_TRUE(IslandLayouts::Load(BRIM_CONTENT_DIR));
    using namespace devserver_test::refused_detail;
    store->State(kUser) = Stored(StateOf(kUser, AtStory(1, 1)));
    ASSERT_TRUE(store->Store(kUser));
    // Kept to show at the end that the whole walk, twenty calls in all, left no mark.
    const wire::ApiSaveData before = StoredSave();
    // Steps with the dialogues told for them. Most steps have more than one, and the walk goes on
    // to the next step although the one before was refused, as a client that ignores the answers
    // would.
    const std::vector<std::pair<int32_t, const char*>> walk = {
        {2, "M0_0_2"}, {2, "M0_1_2"}, {3, "M0_0_3"}, {3, "M0_1_3"}, {3, "M0_2_9"},
        {4, "M0_0_4"}, {4, "M0_2_1"}, {5, "M0_0_5"}, {5, "M0_1_4"}, {6, "M0_1_5"}};
    int token = 0;
    for (const auto& [step, dialogue] : walk) {
        SCOPED_TRACE(dialogue);
        // Telling of a dialogue and claiming the step's reward are separate calls, and both must
        // be refused. If either got through alone, a client could get ahead by sending just that
        // one.
        const auto told = Read<wire::ResponseResult>(Call("IDialogueServiceApi/SetMainStoryProgress",
                                                          Headers("w" + std::to_string(++token)),
                                                          int32_t{Island}, step, std::string(dialogue)));
        EXPECT_EQ(told.FailCode, PlayerFailCodes::NotAllowed) << told.FailMessage.value_or("");
        const auto granted =
            Read<wire::ResponseResult>(Call("IDialogueServiceApi/FinishMainStory",
                                            Headers("w" + std::to_string(++token)), int32_t{Island}, step));
        EXPECT_EQ(granted.FailCode, PlayerFailCodes::NotAllowed) << granted.FailMessage.value_or("");
    }
    Restart();
    EXPECT_TRUE(StoredSave() == before) << "no step and no reward granted";
    MapDataSystem::Instance().MapDatas.Clear();
}

// A mission point whose last challenge failed pays the same when its song close claims a clear: the
// clear is the one the pushes the server took decided.
// A hunt's special challenge cleared with no song told of: taken only as the fast pass, where the hunter's
// success is certain (the progress popup offers it then), refused where the hunter may fail.
TEST_F(DevRequestHandlerWithTablesTest, ASpecialChallengeIsClearedWithNoSongOnlyWhenItsSuccessIsCertain) {
    ASSERT_TRUE(IslandLayouts::Load(BRIM_CONTENT_DIR));
    using namespace devserver_test::refused_detail;
    // The hunt point with no conditions, and the hardest.
    int easiest = 0;
    // The loop keeps the last hunt point whose two attribute values are both 0. The check after it
    // makes sure there was one, since 0 serves as the sign for none found.
    for (const int id : TableManager::SearchPointTable.ListID()) {
        const SearchPointData& row = *TableManager::SearchPointTable.GetData(id);
        if (row.Type == SearchPointTable::TypeHunt && row.Attribute1_Value == 0 && row.Attribute2_Value == 0)
            easiest = id;
    }
    ASSERT_NE(easiest, 0);
    int token = 0;
    // The refused case runs first and the granted one second. Each builds its own state from the
    // start, so the order has no bearing on the result.
    for (const bool easy : {false, true}) {
        SCOPED_TRACE(easy ? "a point with no conditions" : "the hardest point");
        bool certain = false;
        // The odds are asked for inside the callback, while the save being built is the one in
        // place. Asked afterwards, they would be worked out on some other state.
        store->State(kUser) = Stored(StateOf(kUser, [&](SaveDataSystem& save) {
            HuntingWithAChallengeAt(save, easy ? easiest : HardestHuntPoint());
            certain = ChallengeOdds::SPFastPass(Hero);
        }));
        // Guards the premise of the test. Should the tables change so that a new hunter is certain
        // at the hardest point or may fail at the easy one, the test stops here and does not
        // mislead further down.
        ASSERT_EQ(certain, easy) << "the new hunter's odds of clearing the special point";
        ASSERT_TRUE(store->Store(kUser));
        const wire::ApiSaveData before = StoredSave();
        // The request claims a clear both times. The success of the reply has to follow the odds
        // worked out above and not that claim.
        const auto reply =
            Read<wire::ResponseResult>(Call("IWorkServiceApi/DoSPChallengeResult",
                                            Headers("f" + std::to_string(++token)), int32_t{Hero}, true));
        EXPECT_EQ(reply.IsSuccess, certain) << reply.FailMessage.value_or("");
        const SaveData after = ServerStateForm::ToLocal(StoredSave());
        // The hunt is reached through the character's work record, which holds the mission's id,
        // because that id is only known once the state has been built.
        const WorkValueStateData* work = after.WorkValueStateDatas.Find(Hero);
        ASSERT_NE(work, nullptr);
        const MissionValueStateData* hunt =
            after.MapValueStateDatas.Find(Island)->MissionStateDatas.Find(work->MissionID);
        ASSERT_NE(hunt, nullptr);
        // 1 after the certain clear and still 0 after the refused one, so the reply and the stored
        // mission agree.
        EXPECT_EQ(hunt->SPClear, certain ? 1 : 0);
        if (!certain)
            EXPECT_TRUE(StoredSave() == before) << "a refused clear changes nothing";
    }
    MapDataSystem::Instance().MapDatas.Clear();
}

// A mission point's challenge cleared with no song told of: taken only as the fast pass, where the
// character's success at the point it stands at is certain, refused where it may fail.
TEST_F(DevRequestHandlerWithTablesTest, AProgressChallengeIsClearedWithNoSongOnlyWhenItsSuccessIsCertain) {
    ASSERT_TRUE(IslandLayouts::Load(BRIM_CONTENT_DIR));
    using namespace devserver_test::refused_detail;
    int token = 0;
    for (const bool easy : {false, true}) {
        SCOPED_TRACE(easy ? "a point with no conditions" : "the hardest point");
        bool certain = false;
        store->State(kUser) = Stored(StateOf(kUser, [&](SaveDataSystem& save) {
            AtMissionPoint(save);
            MissionValueStateData* mission =
                IslandRecords::FindMission(Island, IslandRecords::FindWork(Hero)->MissionID);
            ASSERT_FALSE(mission->PointDatas.empty());
            // The first point of the mission is exchanged, so the same new character stands once
            // before a point without conditions and once before the hardest. Nothing but the point
            // decides the odds.
            mission->PointDatas.front().ID = easy ? 100000 : HardestHuntPoint();
            mission->Attribute = -1;
            // Asked after the point was exchanged and while this save is in place, as the answer
            // depends on both.
            certain = ChallengeOdds::ProgressFastPass(Hero);
        }));
        ASSERT_EQ(certain, easy) << "the new character's odds at the point";
        ASSERT_TRUE(store->Store(kUser));
        const wire::ApiSaveData before = StoredSave();
        // The push claims a success in both rounds. With no song told of, it is believed only
        // where the character could not have failed.
        const auto reply =
            Read<wire::ResponseResult>(Call("IMissionPointServiceApi/WorkProgressPush",
                                            Headers("p" + std::to_string(++token)), int32_t{Hero}, true));
        EXPECT_EQ(reply.IsSuccess, certain) << reply.FailMessage.value_or("");
        const SaveData after = ServerStateForm::ToLocal(StoredSave());
        const MissionValueStateData* mission = after.MapValueStateDatas.Find(Island)->MissionStateDatas.Find(
            after.WorkValueStateDatas.Find(Hero)->MissionID);
        ASSERT_NE(mission, nullptr);
        // One step forward for the certain success, none for the refused one.
        EXPECT_EQ(mission->Progress, certain ? 1 : 0);
        if (!certain)
            EXPECT_TRUE(StoredSave() == before) << "a refused clear changes nothing";
    }
    MapDataSystem::Instance().MapDatas.Clear();
}

TEST_F(DevRequestHandlerWithTablesTest, ASongsCloseOfAMissionPointPaysTheClearItsPushesDecided) {
    ASSERT_TRUE(IslandLayouts::Load(BRIM_CONTENT_DIR));
    using namespace devserver_test::refused_detail;
    DevUserState failed = Stored(StateOf(kUser, [](SaveDataSystem& save) {
        AtMissionPoint(save);
        const WorkValueStateData* work = IslandRecords::FindWork(Hero);
        ASSERT_NE(work, nullptr);
        const size_t points = IslandRecords::FindMission(Island, work->MissionID)->PointDatas.size();
        // One success fewer than there are points, and then a failure at the last. With four
        // points that is three pushes with true and one with false, so the mission is through but
        // its last challenge is lost.
        for (size_t i = 1; i < points; ++i)
            MissionPointRules::WorkProgressPush(Hero, true);
        MissionPointRules::WorkProgressPush(Hero, false);
    }));
    PlayedNow(failed);
    std::vector<wire::ApiSaveData> paid;
    int token = 0;
    for (const bool claimed : {false, true}) {
        SCOPED_TRACE(claimed ? "claimed cleared" : "not cleared");
        // The same state is put back before the second round. Otherwise the first close would have
        // finished the mission and left the second nothing to pay.
        store->State(kUser) = failed;
        ASSERT_TRUE(store->Store(kUser));
        // Rewards are drawn at random. With the same seed in both rounds the draws are alike, so a
        // difference between the two saves could come only from the claim.
        engine::Random::InitState(5);
        const auto reply =
            Read<wire::ResponseResult>(Call("IMissionPointServiceApi/FinishMissionPoint_Song",
                                            Headers("c" + std::to_string(++token)), int32_t{Hero}, claimed));
        EXPECT_TRUE(reply.IsSuccess) << reply.FailMessage.value_or("");
        paid.push_back(StoredSave());
    }
    // The whole stored saves are compared and not just the rewards, so that no other trace of the
    // claim goes unnoticed.
    EXPECT_TRUE(paid[0] == paid[1]) << "a claimed clear pays nothing more";
    MapDataSystem::Instance().MapDatas.Clear();
}

// An account that lacks an activity task added after it was made, holding a mission whose counter reached
// its target while nothing marked it: when the server starts, it makes the missing task's record (the
// others kept as they were) and marks the mission claimable; a second start and a fetch change nothing.
TEST_F(DevRequestHandlerWithTablesTest,
       AStateFromBeforeTheServerMadeItsRecordsIsBroughtUpToDateWhenItStarts) {
    const AchievementData* reached = nullptr;
    for (const std::string& id : TableManager::AchievementTable.ListID()) {
        const AchievementData& row = *TableManager::AchievementTable.GetData(id);
        // The first mission that is neither daily nor dependent on another, so that reaching its
        // target is all it takes to become claimable.
        if (row.Missiontype != PlayerMissionManager::MissionType_Daily && row.Prerequisites.empty()) {
            reached = &row;
            break;
        }
    }
    ASSERT_NE(reached, nullptr);
    wire::ApiSaveData base;
    base.SID = kUser;
    // The older state is made by taking things away from a complete one. It therefore lacks just
    // what is removed below and is sound in everything else.
    wire::ApiSaveData seeded = ServerStateForm::ToWire(SaveDataSystem::Instance().NewPlayerSave(kUser), base);
    ASSERT_TRUE(TaskMissionSeeding::Make(seeded));
    SaveData legacy = ServerStateForm::ToLocal(seeded);
    ASSERT_TRUE(legacy.MapValueStateDatas.Find(0)->MissionStateDatas.Remove("AT_0_2"));
    // A copy of the task that stays, to show later that mending left its record alone and did not
    // make it anew with other rewards.
    const MissionValueStateData kept = *legacy.MapValueStateDatas.Find(0)->MissionStateDatas.Find("GT_0_1");
    // Counters are kept under the condition and its sub-condition joined by an underscore, as in
    // "10_1". Missions with the same pair share one counter.
    const std::string counter = std::to_string(reached->Condition) + "_" + reached->Conditionsub;
    PlayerMissionProgressData progress(reached->Condition, reached->Conditionsub);
    // The counter stands exactly at the target, while the reward record set below is a fresh one
    // that has not been marked.
    progress.Progress = reached->Targetvalue;
    legacy.PlayerMissionProgressDatas.Set(counter, progress);
    legacy.PlayerMissionRewardDatas.Set(reached->Id, PlayerMissionRewardData(reached->Id));
    // Shells collected before received items were met in the gallery.
    legacy.MapValueStateDatas.Find(0)->ItemStateDatas.Set(200001, ItemValueStateData(200001, 7));
    // Without this entry the seven shells are held but never recorded as met, which is the third
    // thing to be mended.
    legacy.PlayerInfoData->ItemInfoStateDatas.Remove("200001");
    DevUserState state;
    state.Save = ServerStateForm::ToWire(legacy, base);
    // Written to disk directly, past the running store. The Restart that follows is what makes the
    // server see it.
    ASSERT_TRUE(UserStore::Write(settings.dataFolder, kUser, state));

    Restart();
    // The answer lists the users whose state was changed, so one entry shows both that mending
    // happened and for whom.
    EXPECT_EQ(handler->MendStoredStates(), std::vector<std::string>{kUser});
    const SaveData mended = ServerStateForm::ToLocal(StoredSave());
    const MapValueStateData* island = mended.MapValueStateDatas.Find(0);
    ASSERT_NE(island, nullptr);
    for (const char* task : {"GT_0_1", "AT_0_1", "AT_0_2"}) {
        const MissionValueStateData* made = island->MissionStateDatas.Find(task);
        ASSERT_NE(made, nullptr) << task << " is made by the server";
        EXPECT_FALSE(made->PointDatas.empty()) << task;
    }
    EXPECT_EQ(*island->MissionStateDatas.Find("GT_0_1"), kept) << "a task record the state held is kept";
    const PlayerMissionRewardData* row = mended.PlayerMissionRewardDatas.Find(reached->Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->RewardState, PlayerMissionRewardData::RewardState_Finish) << reached->Id;
    // A fresh record has a default finish time; a different one shows that the marking also set
    // the date.
    EXPECT_NE(row->FinishTime, PlayerMissionRewardData().FinishTime) << "dated when it was marked";
    const ItemInfoStateData* met = mended.PlayerInfoData->ItemInfoStateDatas.Find("200001");
    ASSERT_NE(met, nullptr) << "what the state holds is met in the gallery";
    // The entry takes over the number held, 7, and does not start at one.
    EXPECT_EQ(met->RewardTimes, 7);

    Restart();
    const std::string before = StoredBytes();
    // Mending has to settle after one pass. If a second start changed something again, every start
    // would rewrite the users' files.
    EXPECT_EQ(handler->MendStoredStates(), std::vector<std::string>{}) << "nothing is left to mend";
    EXPECT_TRUE(Fetched() == StoredSave()) << "the fetch serves the mended state";
    EXPECT_EQ(StoredBytes(), before) << "neither a second start nor a fetch changes the state";
}

// Also one that holds a nil the game would refuse: the server never sends such a state.
TEST_F(DevRequestHandlerWithTablesTest, AStoredStateThatNamesAnotherUserOrHoldsANilIsServedToNoCall) {
    Seed([](wire::ApiSaveData& s) { s.PlayerInfoData->NickName = "Wren"; });
    const std::vector<std::pair<std::string, std::function<void(wire::ApiSaveData&)>>> damages = {
        {"another user's id", [](wire::ApiSaveData& s) { s.SID = kOtherUser; }},
        {"no user id", [](wire::ApiSaveData& s) { s.SID.reset(); }},
        {"an empty user id", [](wire::ApiSaveData& s) { s.SID = ""; }},
        {"nil islands", [](wire::ApiSaveData& s) { s.MapValueStateDatas.reset(); }},
        {"a nil avatar list", [](wire::ApiSaveData& s) { s.PlayerInfoData->PlayerHeadList.reset(); }},
    };
    // Each kind of damage is done to a copy of the same sound state, so the cases do not add up.
    const DevUserState seeded = *UserStore::Read(settings.dataFolder, kUser);
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        DevUserState state = seeded;
        damage(*state.Save);
        // Written past the store, which is followed by a Restart so that the damaged file is the
        // one being read.
        ASSERT_TRUE(UserStore::Write(settings.dataFolder, kUser, state));
        Restart();
        const std::string before = StoredBytes();
        EXPECT_EQ(handler->MendStoredStates(), std::vector<std::string>{}) << "a damaged state is not mended";
        const DevAnswer fetch = Call("ITavrinGenealServiceApi/FetchAllSaveDataAsync",
                                     {{"user-id", kUser}, {"authorization", std::string("Bearer ") + kToken}},
                                     std::string(kUser));
        // Internal and not PermissionDenied: the caller did everything right, and it is the state
        // that cannot be served.
        EXPECT_EQ(fetch.status, DevAnswer::Internal);
        EXPECT_NE(fetch.message.find("stored state"), std::string::npos) << fetch.message;
        const DevAnswer change =
            Call("IPlayerInfoServiceApi/SetNickName", Headers("n"), std::string("Mallory"));
        // Changes are refused as well. Taking one would write the state back and cover up the
        // damage.
        EXPECT_EQ(change.status, DevAnswer::Internal);
        // Compared byte for byte after the start, a fetch and a change, so none of the three
        // touched the file.
        EXPECT_EQ(StoredBytes(), before) << "the damaged state is left for a person to look at";
    }
}

TEST_F(DevRequestHandlerTest, SongRecordsAreKeptAsSentAndOnlyAsGzip) {
    // An empty request token is accepted here because the call only reads; for a state change it
    // is refused.
    const auto none =
        Read<wire::ResponseResult_SongLibRecord>(Call("ISongLibRecordServiceApi/AsnycRecord", Headers("")));
    EXPECT_TRUE(none.IsSuccess);
    ASSERT_TRUE(none.ResultData.has_value()) << "an empty document, never a success without one";
    // The reply holds std::byte while the unzipping takes uint8_t, so the same bytes are copied
    // over under the other type.
    const std::vector<uint8_t> noneBytes(
        reinterpret_cast<const uint8_t*>(none.ResultData->data()),
        reinterpret_cast<const uint8_t*>(none.ResultData->data()) + none.ResultData->size());
    // The 1024 is the limit on the unpacked size, which keeps a small reply from growing without
    // bound.
    const engine::GzipTextResult noneText = engine::Gzip::DecompressText(noneBytes, 1024);
    ASSERT_TRUE(noneText.Ok());
    EXPECT_EQ(*noneText.text, "");

    const std::vector<uint8_t> zipped = engine::Gzip::CompressText("{\"records\":[]}");
    const wire::Bytes record(reinterpret_cast<const std::byte*>(zipped.data()),
                             reinterpret_cast<const std::byte*>(zipped.data()) + zipped.size());
    EXPECT_TRUE(Read<wire::ResponseResult_SongLibRecord>(
                    Call("ISongLibRecordServiceApi/SendNewRecord", Headers("s1"), record))
                    .IsSuccess);
    // Two bytes that are no gzip data. The upload is refused, and the comparison at the end shows
    // that it did not take the place of the good one.
    const auto notGzip = Read<wire::ResponseResult_SongLibRecord>(Call(
        "ISongLibRecordServiceApi/SendNewRecord", Headers("s2"), wire::Bytes{std::byte{1}, std::byte{2}}));
    EXPECT_FALSE(notGzip.IsSuccess);

    Restart();
    const auto kept =
        Read<wire::ResponseResult_SongLibRecord>(Call("ISongLibRecordServiceApi/AsnycRecord", Headers("")));
    // The very bytes that were sent come back, after a restart too. The server does not unpack and
    // pack them again, which could give other bytes for the same text.
    EXPECT_EQ(kept.ResultData, record);
}

TEST_F(DevRequestHandlerTest, SongRecordsThatDoNotReadAsARecordDocumentAreRefusedAndTheKeptCopyStays) {
    auto zip = [](const std::string& text) {
        const std::vector<uint8_t> zipped = engine::Gzip::CompressText(text);
        return wire::Bytes(reinterpret_cast<const std::byte*>(zipped.data()),
                           reinterpret_cast<const std::byte*>(zipped.data()) + zipped.size());
    };
    // A chart's score list has five entries, and this document has them all. It is the copy that
    // has to survive the refusals.
    const wire::Bytes good =
        zip(R"({"songRecordDatas": {"3": {"Score": [0, 0, 0, 0, 0]}}, "NewRatingIndex": 1})");
    ASSERT_TRUE(Read<wire::ResponseResult_SongLibRecord>(
                    Call("ISongLibRecordServiceApi/SendNewRecord", Headers("g1"), good))
                    .IsSuccess);
    // Each fails in its own way: a list of three scores, a score of 5,000,000 that is out of
    // range, a document that is a list and not an object, and one that breaks off.
    const std::vector<std::string> refused = {
        R"({"songRecordDatas": {"3": {"Score": [1, 2, 3]}}})",
        R"({"songRecordDatas": {"3": {"Score": [1, 2, 3, 4, 5000000]}}})",
        "[1]",
        "{",
    };
    int n = 0;
    for (const std::string& text : refused) {
        SCOPED_TRACE(text);
        // Every upload has its own token and is therefore judged afresh, and none is answered from
        // the reply to another.
        const auto reply = Read<wire::ResponseResult_SongLibRecord>(
            Call("ISongLibRecordServiceApi/SendNewRecord", Headers("b" + std::to_string(++n)), zip(text)));
        EXPECT_FALSE(reply.IsSuccess);
    }
    const auto kept =
        Read<wire::ResponseResult_SongLibRecord>(Call("ISongLibRecordServiceApi/AsnycRecord", Headers("")));
    EXPECT_EQ(kept.ResultData, good);
}

TEST_F(DevRequestHandlerTest, TheActivityTaskTableIsServedAsGzipOfTheRowsById) {
    // The base settings name no table. The call is answered with a failure that says so, and not
    // with an empty table the device might take over.
    const auto missing =
        Read<wire::ResponseResult_TableData>(Call("ITableSyncServiceApi/SyncActivityTaskTable", Headers("")));
    EXPECT_FALSE(missing.IsSuccess);
    EXPECT_EQ(missing.FailMessage, "no activity-task table is configured");

    const std::filesystem::path table = folder / "ActivityTaskDataGroup.json";
    // The file holds the rows in an array, while the reply is an object with the ids as keys. The
    // rows themselves are passed on whole: a day of -1 stays -1, and only the order of the members
    // changes, as they come out sorted by name.
    std::ofstream(table) << R"({"dataArray": [{"id": "AT_1", "day": 3}, {"id": "AT_2", "day": -1}]})";
    // A new handler is needed, since the table's path is among the settings it is made with.
    Restart(table);
    const auto served =
        Read<wire::ResponseResult_TableData>(Call("ITableSyncServiceApi/SyncActivityTaskTable", Headers("")));
    ASSERT_TRUE(served.IsSuccess);
    ASSERT_TRUE(served.ResultData.has_value());
    const auto* begin = reinterpret_cast<const uint8_t*>(served.ResultData->data());
    const engine::GzipTextResult text = engine::Gzip::DecompressText({begin, served.ResultData->size()});
    ASSERT_TRUE(text.Ok());
    EXPECT_EQ(*text.text, R"({"AT_1":{"day":3,"id":"AT_1"},"AT_2":{"day":-1,"id":"AT_2"}})");
}

TEST_F(DevRequestHandlerTest, AnUnreadableStateIsKeptAsideAndTheUserStartsAfresh) {
    Call("IPlayerInfoServiceApi/SetNickName", Headers(), std::string("Wren"));
    const std::filesystem::path file = store->StateFile(kUser);
    // The store in memory still holds the good state, so the Restart after this is what leads it
    // to the spoiled file.
    std::ofstream(file, std::ios::trunc) << "not messagepack";
    Restart();
    EXPECT_EQ(Fetched().PlayerInfoData->NickName, "");
    int kept = 0;
    // The spoiled file stays in the same folder under a longer name. Counting by the beginning of
    // the name leaves open what follows it, and the new state file is not counted.
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        kept += entry.path().filename().string().starts_with("state.msgpack.unreadable-") ? 1 : 0;
    EXPECT_EQ(kept, 1);
}

TEST(DevServerSettingsTest, TheSettingsAreCheckedBeforeTheServerStarts) {
    // Shared by the cases in which something other than the key is being tried, so a refusal there
    // cannot be due to the key.
    const std::string key = R"("IdentityKey": "development-signing-key-0123456789abcdef")";
    struct Case {
        std::string text;
        bool usable;
    };
    // Hosts other than this machine are refused, port 0 is taken while 70000 is above the highest
    // port of 65535, and the key must be there, be a string, be long enough and have no blanks.
    // Content may be left out, but if it is given it must be a string that is not empty.
    const std::vector<Case> cases = {
        {"{" + key + "}", true},
        {R"({"Host": "localhost", "Port": 0, )" + key + "}", true},
        {R"({"Host": "0.0.0.0", )" + key + "}", false},
        {R"({"Host": "192.168.1.4", )" + key + "}", false},
        {R"({"Port": 70000, )" + key + "}", false},
        {R"({})", false},
        {R"({"IdentityKey": "too-short-a-key"})", false},
        {R"({"IdentityKey": "a key with spaces is not printable ascii only"})", false},
        {R"({"IdentityKey": 12345})", false},
        {R"({"Content": "content", )" + key + "}", true},
        {R"({"Content": "", )" + key + "}", false},
        {R"({"Content": 3, )" + key + "}", false},
        {"[1, 2]", false},
        {"{", false},
    };
    for (const Case& example : cases) {
        std::string error;
        const auto settings = DevServerSettings::Parse(example.text, "/base", &error);
        EXPECT_EQ(settings.has_value(), example.usable) << example.text << ": " << error;
        if (settings)
            EXPECT_EQ(settings->dataFolder, std::filesystem::path("/base/devserver-data"));
    }
    std::string error;
    const auto withContent =
        DevServerSettings::Parse(R"({"Content": "content", )" + key + "}", "/base", &error);
    ASSERT_TRUE(withContent.has_value()) << error;
    EXPECT_EQ(withContent->content, std::filesystem::path("/base/content"));
}

TEST_F(DevRequestHandlerTest, CallsCheckedAgainstTheGamesTablesAreRefusedWithoutThem) {
    const DevAnswer answer = Call("IBuildingStorageServiceApi/SellItem", Headers("sale-1"), int32_t{0},
                                  int32_t{200001}, int32_t{1});
    const auto reply = Read<wire::ResponseResult>(answer);
    EXPECT_FALSE(reply.IsSuccess);
    // This fixture loads no tables, so the sale cannot be checked. It is refused with a text that
    // names the setting to fill in, and not let through unchecked.
    EXPECT_NE(reply.FailMessage.value_or("").find("Content"), std::string::npos);
    // The avatars and the chart prices come from the tables too.
    for (const DevAnswer& refused :
         {Call("IPlayerInfoServiceApi/SetPlayerHead", Headers("h"), int32_t{1}),
          Call("IPlayerInfoServiceApi/BuyChartUnlock", Headers("c"), int32_t{4}, int32_t{4}, int32_t{4})}) {
        const auto profileReply = Read<wire::ResponseResult>(refused);
        EXPECT_FALSE(profileReply.IsSuccess);
        EXPECT_NE(profileReply.FailMessage.value_or("").find("Content"), std::string::npos);
    }
}

TEST_F(DevRequestHandlerTest, ResetsPastThePopupsLimitsAreRefused) {
    for (const char* method : {"IPlayerInfoServiceApi/ResetDailyMusicCoin_Ads"}) {
        // Three resets go through and the fourth is refused. Each has its own token; with a shared
        // one the later calls would be answered as repeats of the first and the limit would never
        // be reached.
        for (int reset = 1; reset <= 3; ++reset)
            EXPECT_TRUE(
                Read<wire::ResponseResult>(Call(method, Headers("r" + std::to_string(reset)))).IsSuccess);
        const auto refused = Read<wire::ResponseResult>(Call(method, Headers("r4")));
        EXPECT_FALSE(refused.IsSuccess);
        EXPECT_EQ(refused.FailCode, DailyMusicCoinRules::LimitReachedCode);
    }
}

wire::Bytes ZippedRecords(const std::string& text) {
    // Zipping gives uint8_t and the request wants std::byte, so the bytes are copied over under
    // the other type.
    const std::vector<uint8_t> zipped = engine::Gzip::CompressText(text);
    return wire::Bytes(reinterpret_cast<const std::byte*>(zipped.data()),
                       reinterpret_cast<const std::byte*>(zipped.data()) + zipped.size());
}

// Counted with a new player's state live, over the catalogue: song 1's fourth chart and song 2's second
// are sold, so a new player is not shown them. The rating is the records' (the 30 best charts and the
// 10 best recent plays, each at most the best chart's, over 40), never the document's stated one.
TEST_F(DevRequestHandlerWithTablesTest, TheSongCountersAreCountedFromTheKeptRecordsOverTheChartsShown) {
    struct Case {
        const char* what;
        std::optional<std::string> records;
        float rating;
        int rankS;
        int fullCombo;
        int fullPerfect;
    };
    // In the third case 1,000,000, 950,000 and 980,000 rank S and 949,999 just does not, which
    // makes 3. Its four tags from 2 to 4 all count as full combos, and the one tag of 4 as a full
    // perfect. In the last case the two high scores are on charts that are not shown, so they add
    // to the rating but to none of the counters.
    const std::vector<Case> cases = {
        {"none kept", std::nullopt, 0.0f, 0, 0, 0},
        {"not a record document", "[1]", 0.0f, 0, 0, 0},
        // Song 1's best of its first three charts rates 9 (950,000 at 10), song 2's first 6.5; the
        // recent 16 counts as the best chart's 9: (9 + 6.5 + 8 + 6.5 + 9) / 40.
        {"ranks, combos and full scores",
         R"({"songRecordDatas": {"1": {"Score": [1000000, 949999, 950000, 0, 0], "PlayTag": [4, 2, 2, 0, 0]},
                                 "2": {"Score": [980000, 100, 0, 0, 0], "PlayTag": [3, 0, 0, 0, 0]}},
             "NewRatingTop": [8.0, 6.5, 16.0], "HighestRating": 7.5})",
         0.975f, 3, 4, 1},
        // Charts not shown still rate, as on the device: 12.6 and 10.6 over 40.
        {"charts the player is not shown",
         R"({"songRecordDatas": {"1": {"Score": [0, 0, 0, 990000, 0], "PlayTag": [0, 0, 0, 2, 0]},
                                 "2": {"Score": [0, 1000000, 0, 0, 0], "PlayTag": [0, 4, 0, 0, 0]}},
             "HighestRating": 2.0})",
         0.58f, 0, 0, 0},
    };
    // Fetched once and used for every case, because the counting only reads from it.
    wire::ApiSaveData state = Fetched();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two kinds of nothing are told apart: no records kept at all, and kept bytes that are no
        // record document. Both have to count as zero without failing.
        const wire::NullableBytes kept =
            c.records ? wire::NullableBytes(ZippedRecords(*c.records)) : wire::NullableBytes(std::nullopt);
        SongRecordRules::SongCounters counted;
        // The counting asks which charts the player is shown, so it has to run inside Read, while
        // this user's state is the one in place.
        IslandFamilyRules::Read(state, [&] { counted = SongRecordRules::CountersOf(kept); });
        // The rating is a quotient of sums of floats, so it is compared with a small tolerance,
        // while the counts must match exactly.
        EXPECT_NEAR(counted.HighestRating, c.rating, 1e-5);
        EXPECT_EQ(counted.RankS, c.rankS);
        EXPECT_EQ(counted.FullCombo, c.fullCombo);
        EXPECT_EQ(counted.FullPerfect, c.fullPerfect);
    }
}

TEST_F(DevRequestHandlerWithTablesTest, ASingerClaimIsJudgedByTheKeptSongRecordsNeverByTheDevicesProgress) {
    AchievementData row;
    row.Id = "S_900";
    row.Missiontype = 4;
    row.Condition = PlayerMissionManager::Condition_Song;
    row.Conditionsub = "1";  // charts ranked S or above
    row.Targetvalue = 2;
    row.Reward = 100000;
    row.Rewardvalue = 100;
    // The test brings its own mission, with a target of two charts and a known reward, and does
    // not depend on the game's rows. TearDown resets the tables and takes it out again.
    player_test::PutRow(TableManager::AchievementTable, row.Id, row);
    // progress is what the device says it has reached. The claims below vary it against the kept
    // records to show which of the two decides.
    const auto claim = [this](const std::string& token, int32_t progress) {
        return Read<wire::ResponseResult>(
            Call("IAchievementServiceApi/GetReward_Singer", Headers(token), std::string("S_900"), progress));
    };
    const auto keep = [this](const std::string& token, const std::string& records) {
        ASSERT_TRUE(Read<wire::ResponseResult_SongLibRecord>(Call("ISongLibRecordServiceApi/SendNewRecord",
                                                                  Headers(token), ZippedRecords(records)))
                        .IsSuccess);
    };
    const wire::ResponseResult trusted = claim("c1", 99);
    EXPECT_FALSE(trusted.IsSuccess) << "the device's progress alone claims nothing";
    EXPECT_EQ(trusted.FailCode, AchievementRules::AchievementError);

    // One chart at 960,000 ranks S, which makes one of the two needed. The 99 the device states
    // does not fill the gap.
    keep("k1", R"({"songRecordDatas": {"1": {"Score": [960000, 0, 0, 0, 0]}}})");
    EXPECT_EQ(claim("c2", 99).FailCode, AchievementRules::AchievementError) << "one chart ranked S";

    keep("k2", R"({"songRecordDatas": {"1": {"Score": [960000, 990000, 0, 0, 0]}}})");
    // This time the device states 0 and is paid all the same, as two charts of the kept records
    // rank S. The stated progress neither helps nor hurts.
    const wire::ResponseResult paid = claim("c3", 0);
    EXPECT_TRUE(paid.IsSuccess) << paid.FailMessage.value_or("");
    // The claim has a new token, so it is not a repeat but a second claim. It is the stored reward
    // record that turns it away.
    EXPECT_EQ(claim("c4", 0).FailMessage, std::optional<std::string>("Achievement is already rewarded"));
}

// An upload of the song records raises the user's song counters as the kept records count them (the
// charts the player is shown), and the mission reached is marked claimable there and then.
TEST_F(DevRequestHandlerWithTablesTest, AnUploadRaisesTheUsersSongCountersAndMarksTheMissionReached) {
    PlayerMissionManager::StartWorkers(false);
    // Makes the user's state first, so the upload meets counters and missions that are already
    // there.
    Fetched();
    // Rated 5.6, 5.6 and 10 with the same three recent: 42.4 / 40. The stated 3 is not taken.
    const wire::ResponseResult_SongLibRecord kept = Read<wire::ResponseResult_SongLibRecord>(
        Call("ISongLibRecordServiceApi/SendNewRecord", Headers("k1"),
             ZippedRecords(R"({"songRecordDatas": {"1": {"Score": [962000, 0, 0, 0, 0]},
                                                   "3": {"Score": [962000, 0, 0, 0, 0]},
                                                   "6": {"Score": [0, 0, 990000, 0, 0]}},
                               "NewRatingTop": [10.0, 5.6, 5.6], "HighestRating": 3.0})")));
    // Stopped before the stored state is read, so that nothing of the workers runs alongside the
    // checks.
    PlayerMissionManager::StopWorkers();
    ASSERT_TRUE(kept.IsSuccess) << kept.FailMessage.value_or("");
    const SaveData stored = ServerStateForm::ToLocal(StoredSave());
    // A counter that was never made gives -1, which keeps it apart from one that was made and
    // stands at 0.
    const auto counter = [&](const char* sub) {
        const PlayerMissionProgressData* found =
            stored.PlayerMissionProgressDatas.Find(std::string("10_") + sub);
        return found != nullptr ? found->Progress : -1;
    };
    // The rating of 42.4 / 40 is 1.06, and the counter holds it as the whole number 1. The stated
    // rating would have made it 3.
    EXPECT_EQ(counter("0"), 1);
    // Three charts rank S, two at 962,000 and one at 990,000. The records have no play tags, so
    // the two counters after this one stay at 0.
    EXPECT_EQ(counter("1"), 3);
    EXPECT_EQ(counter("2"), 0);
    EXPECT_EQ(counter("3"), 0);
    const PlayerMissionRewardData* reached = stored.PlayerMissionRewardDatas.Find("S_001");
    ASSERT_NE(reached, nullptr);
    EXPECT_EQ(reached->RewardState, PlayerMissionRewardData::RewardState_Finish);
    EXPECT_NE(reached->FinishTime, PlayerMissionRewardData().FinishTime);
    // The next mission of the row is not reached and has to stay in progress, so an upload does
    // not mark missions wholesale.
    EXPECT_EQ(stored.PlayerMissionRewardDatas.Find("S_002")->RewardState,
              PlayerMissionRewardData::RewardState_Progress);
}

}  // namespace

TEST_F(DevRequestHandlerWithTablesTest, ANewUserStartsWithTheDevicesNewPlayerSave) {
    // Making a new save and its missions draws at random. The generator is set to the same seed
    // here and again before the fetch, so both must make the same draws in the same order to come
    // out equal.
    engine::Random::InitState(31);
    wire::ApiSaveData seed =
        ServerStateForm::ToWire(SaveDataSystem::Instance().NewPlayerSave(kUser), wire::ApiSaveData{});
    // True means that something was made. The save by itself has no task missions yet; the server
    // adds them when it makes a user, so the expected state needs the same step.
    EXPECT_TRUE(TaskMissionSeeding::Make(seed));
    engine::Random::InitState(31);
    const wire::ApiSaveData fresh = Fetched();
    EXPECT_TRUE(fresh == seed)
        << "the first fetch makes the user from the device's new save and the islands' task missions";
    EXPECT_FALSE(TaskMissionSeeding::Make(seed)) << "every task mission is made once";

    // The first island's task missions, hidden, their rewards drawn: what the markers show.
    const SaveData local = ServerStateForm::ToLocal(fresh);
    for (const char* task : {"GT_0_1", "AT_0_1", "AT_0_2"}) {
        SCOPED_TRACE(task);
        const MissionValueStateData* mission = local.MapValueStateDatas.Find(0)->MissionStateDatas.Find(task);
        ASSERT_NE(mission, nullptr);
        EXPECT_EQ(mission->State, eMissionPointState::Hide);
        ASSERT_FALSE(mission->PointDatas.empty());
        // Every point needs its rewards drawn from the start, because the marker shows them before
        // the mission is taken on.
        for (const SearchPointWorkingData& point : mission->PointDatas)
            EXPECT_FALSE(point.RewardItems.empty()) << point.ID;
    }

    // What a new player plays the first island with.
    EXPECT_FALSE(fresh.AppVer.value_or("").empty());
    EXPECT_TRUE(fresh.CharacterValueStateDatas->Find("0") && fresh.CharacterValueStateDatas->Find("1"));
    // Both islands have to be there with areas, buildings and hunts, not just the one the player
    // starts on.
    for (const char* island : {"0", "1"}) {
        SCOPED_TRACE(island);
        const auto* map = fresh.MapValueStateDatas->Find(island);
        ASSERT_TRUE(map != nullptr && map->has_value());
        EXPECT_FALSE((*map)->AreaStateDatas->empty());
        EXPECT_FALSE((*map)->BuildingStateDatas->empty());
        int hunts = 0;
        // Hunts are told from other missions by the ending of their key. How many there are
        // depends on the tables, so the test asks for at least one.
        for (const auto& [key, mission] : *(*map)->MissionStateDatas)
            hunts += key.ends_with("_HuntArea") ? 1 : 0;
        EXPECT_GT(hunts, 0);
    }
    const auto& ready = *fresh.MapValueStateDatas->Find("0");
    EXPECT_EQ((*ready->AreaStateDatas->Find("2"))->State(), wire::eAreaState::ReadyExplore)
        << "the first exploration is open";
    EXPECT_EQ((*ready->BuildingStateDatas->Find("2"))->BuildingCampfireStateData->CampfireQuestDatas->size(),
              4u)
        << "the campfire's first orders";
    // One counter for each achievement type and one reward record for each achievement, so later
    // rules can look them up without having to make them.
    EXPECT_EQ(fresh.PlayerMissionProgressDatas->size(), TableManager::AchievementTypeTable.ListID().size());
    EXPECT_EQ(fresh.PlayerMissionRewardDatas->size(), TableManager::AchievementTable.ListID().size());
    EXPECT_TRUE(fresh.LoginTime == wire::UtcTime::Min()) << "the first daily refresh is due";

    // The user's creation answers the same user, never a second one.
    const auto created = Read<std::optional<wire::CreateUserResponse>>(
        Call("ITavrinGenealServiceApi/CreateUserAsync", Headers()));
    ASSERT_TRUE(created && created->SaveData);
    // The whole state is compared. Had the creation made the save anew, other draws would have
    // given other rewards.
    EXPECT_TRUE(*created->SaveData == fresh);
}

// Every slot the development server's composition fills, with the game's class that fills it; the
// others stay empty, and a rule that reads one stops the server with its name (the server-mode runs
// look for that line in the server's log).
const std::map<std::string, std::string> ServerSlots = {
    {"CoreServices.SaveDataSystem", "SaveDataSystemService"},
    {"CoreServices.StoryPoints", "StoryPoints"},
    {"IslandBaseServices.Hooks", "MissionIslandBaseHooks"},
    {"MissionRewardPopup.Presenter", "WidgetRewardPresenter"},
    {"PlayerServices.Island", "IslandRules"},
    {"PlayerServices.Missions", "MissionRules"},
    {"SaveDataServices.ItemManager", "PlayerSaveItemManager"},
    {"SaveDataServices.MissionPointSystem", "TaskMissionBuilder"},
    {"SaveDataServices.SeedSource", "TableSaveSeedSource"},
    {"SaveDataServices.StaminaRule", "PlayerStaminaRule"},
};

// The filled slots of this program and the class in each.
std::map<std::string, std::string> FilledSlots() {
    // Slots add themselves to one list for the whole program, so this also finds those no test
    // names. A map sorts them by name and prints well when a comparison fails.
    std::map<std::string, std::string> filled;
    for (const ServiceSlotBase* slot : ServiceSlotBase::All())
        if (slot->Filled())
            filled[slot->Name()] = slot->FilledBy();
    return filled;
}

TEST(DevServerSetupTest, TheCompositionFillsEverySlotTheRulesReachWithTheGamesRules) {
    // Other tests in this program may have filled the slots. The reset empties them, so what is
    // found after Register was put there by Register.
    engine::FrameHooks::RunResetHooks();
    EXPECT_EQ(FilledSlots(), (std::map<std::string, std::string>{})) << "every slot is empty before";
    EXPECT_EQ(DevServerSetup::Register(), std::vector<std::string>{});
    // Read once after the registration and used for both directions of the comparison below.
    const std::map<std::string, std::string> filled = FilledSlots();
    for (const auto& [slot, by] : ServerSlots) {
        const auto found = filled.find(slot);
        // The slot must be filled and by the right class; a slot filled by something else fails
        // just as an empty one does, and the message says what it holds.
        EXPECT_TRUE(found != filled.end() && found->second == by)
            << slot << " holds " << (found == filled.end() ? std::string("nothing") : found->second)
            << ", not " << by;
    }
    // The other direction: a slot that gets filled but is not in the list fails too. Whoever adds
    // a service to the composition has to add its line to ServerSlots.
    for (const auto& [slot, by] : filled)
        EXPECT_TRUE(ServerSlots.contains(slot)) << "the slot " << slot << " (" << by << ") is not named here";
    // Leaves the slots empty again, so that the next test does not run on this one's composition.
    engine::FrameHooks::RunResetHooks();
}

/*
 * Checks how the local song records and the server's copy come together: the merge itself, the
 * pull and upload around it, and the reading of what a server sends. Early tests queue answers in
 * a fake record service; later ones put the server manager in its place, over a channel whose
 * replies the test encodes. An upload first pulls when the run is not yet synchronised for the
 * signed-in user, and sends nothing if that pull fails. Tests that count calls or texts rest on
 * that order.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/gameapi/ISongLibRecordManager.h"
#include "core/localization/StringTables.h"
#include "core/util/StringZip.h"
#include "engine/tasks/TaskCombinators.h"
#include "net/api/APIManager.h"
#include "net/api/GameApiFactories.h"
#include "net/managers/SongLibRecordManager_Server.h"
#include "net/wire/WireCodec.h"
#include "songs/SongLibRecord.h"
#include "songs/SongRecordManager.h"
#include "tests/net/support/FakeAccounts.h"
#include "tests/net/support/NetFixture.h"
#include "tests/songs/SongsFixture.h"

namespace songs_test {
namespace {

// A record service whose pulls answer what the test queued (success without a record when none).
class FakeRecordService final : public ISongLibRecordManager {
public:
    engine::Task<PullResult> AsnycRecord(bool isRepeatApi) override {
        repeats.push_back(isRepeatApi);
        ++pulls;
        if (answers.empty())
            return engine::FromResult(PullResult::Success(std::nullopt));
        PullResult answer = answers.front();
        answers.pop_front();
        return engine::FromResult(std::move(answer));
    }
    engine::Task<ServerAPIResult> SendNewRecord(std::string text, bool isRepeatApi) override {
        repeats.push_back(isRepeatApi);
        sent.push_back(std::move(text));
        return engine::FromResult(sendFails ? ServerAPIResult::Fail(500, "refused")
                                            : ServerAPIResult::Success());
    }

    std::deque<PullResult> answers;
    std::vector<std::string> sent;
    std::vector<bool> repeats;
    int pulls = 0;
    bool sendFails = false;
};

// Routes the static record manager to a fake service and a fake signed-in user, player-a, on top
// of the network fixture. A test may swap the service through Choose and the user through
// accounts.
class SongRecordSyncTest : public net_test::NetWaiting<SongsFixture> {
protected:
    void SetUp() override {
        NetWaiting::SetUp();
        accounts = std::make_shared<net_test::FakeAccountManager>();
        accounts->user = std::make_shared<net_test::FakeUser>("player-a", "token");
        service = std::make_shared<FakeRecordService>();
        GameApiFactories& factories = APIManager::Factories();
        // The factories look at the members when they run and not now, so a test can change slot
        // afterwards. They capture this, which is why TearDown resets APIManager while the fixture
        // still exists.
        factories.AccountManager.local = [this] {
            return std::static_pointer_cast<IAccountManager>(accounts);
        };
        factories.SongLibRecordManager.local = [this] {
            return slot ? slot : std::static_pointer_cast<ISongLibRecordManager>(service);
        };
        APIManager::ChooseAPI(false);
        BuildCatalogue({Row(1), Row(2)});
    }
    void TearDown() override {
        APIManager::Reset();
        NetWaiting::TearDown();
    }
    void Choose(std::shared_ptr<ISongLibRecordManager> manager) {
        slot = std::move(manager);
        // Choosing the mode again makes the factory run again; it then hands out slot in place of
        // the fake service. A server manager is thus tested under the local mode.
        APIManager::ChooseAPI(false);
    }

    void Pull(std::vector<std::string>* texts = nullptr) {
        engine::Task<void> pull = SongRecordManager::PullSongLibRecord([texts](const std::string& text) {
            if (texts)
                texts->push_back(text);
        });
        Await(pull);
    }
    // The end callback's values.
    std::vector<bool> Upload(std::vector<std::string>* texts = nullptr) {
        // One entry for each call of the end callback: comparing with {true} or {false} checks the
        // value and that it ran once.
        std::vector<bool> ends;
        engine::Task<void> upload =
            SongRecordManager::UploadSongLibRecord([&ends](bool sent) { ends.push_back(sent); },
                                                   [texts](const std::string& text) {
                                                       if (texts)
                                                           texts->push_back(text);
                                                   });
        Await(upload);
        return ends;
    }

    // A server record that wins some entries against the merge test's local values and loses
    // others. Song 1 is in the fixture's catalogue, song 77 is not.
    static SongLibRecord ServerCopy() {
        SongLibRecord copy;
        auto one = std::make_shared<SongRecordData>();
        one->Score = {100, 900000, 0, 0, 5};
        one->PlayTag = {0, 3, 0, 0, 0};
        one->Perfect_P = {1, 1, 1, 1, 1};
        copy.songRecordDatas.Set(1, one);
        auto unknown = std::make_shared<SongRecordData>();
        unknown->Score = {1, 2, 3, 4, 5};
        copy.songRecordDatas.Set(77, unknown);
        copy.NewRatingTop = {3.0f, 4.0f};
        copy.NewRatingIndex = 2;
        copy.HighestRating = 9.5f;
        return copy;
    }

    std::shared_ptr<net_test::FakeAccountManager> accounts;
    std::shared_ptr<FakeRecordService> service;
    std::shared_ptr<ISongLibRecordManager> slot;
};

// ---- the merge

TEST_F(SongRecordSyncTest, TheMergeTakesTheLargerValuesTheHigherRatingAndTheNewerRecentList) {
    SongRecord& local = SongLib::Find(1)->songRecord;
    local.SetScore({500, 800000, 0, 0, 0});
    local.SetPlayTag({2, 2, 0, 0, 0});
    local.SetPerfect_P({0, 7, 0, 0, 0});
    // Local index 1 against the server's 2: the larger index wins and brings its whole list along,
    // so 1.0 is gone and not mixed in.
    SongRecordManager::Document().NewRatingTop = {1.0f};
    SongRecordManager::Document().NewRatingIndex = 1;
    EXPECT_TRUE(SongRecordManager::MergeSongLibRecord(ServerCopy(), "player-a"));
    // Entries are compared one by one: 500 stays over 100, 900000 replaces 800000, and 5 replaces
    // 0 on chart 5.
    EXPECT_EQ(local.Score(), (SongRecord::Charts{500, 900000, 0, 0, 5}));
    EXPECT_EQ(local.PlayTag(), (SongRecord::Charts{2, 3, 0, 0, 0}));
    EXPECT_EQ(local.Perfect_P(), (SongRecord::Charts{1, 7, 1, 1, 1}));
    // A song the catalogue does not know keeps its record in the document, so its scores are not
    // lost on the next save.
    ASSERT_NE(SongRecordManager::songRecordDatas().Find(77), nullptr);
    EXPECT_EQ(SongRecordManager::NewRatingTop(), (std::vector<float>{3.0f, 4.0f}));
    EXPECT_EQ(SongRecordManager::NewRatingIndex(), 2);
    // At least and not equal, because a rating worked out after the merge may lie above the
    // copy's.
    EXPECT_GE(SongRecordManager::HighestRating(), 9.5f);
    // Stored at once.
    EXPECT_NE(PreferenceSystem::SongLibRecordFile().find("\"77\""), std::string::npos);
    EXPECT_TRUE(SongRecordManager::IsSynchronizedFinish());
}

TEST_F(SongRecordSyncTest, APulledRankSCountsInTheTotalsTheSingerMissionsRead) {
    // Totals are computed once before the merge, so the counts below can come from nothing but the
    // merge's own recount.
    SongRecordManager::SongDataLibStats();
    ASSERT_EQ(SongRecordManager::TotalS[0], 0);
    SongLibRecord copy;
    auto played = std::make_shared<SongRecordData>();
    played->Score = {960000, 0, 0, 0, 0};
    played->PlayTag = {1, 0, 0, 0, 0};
    copy.songRecordDatas.Set(1, played);
    EXPECT_TRUE(SongRecordManager::MergeSongLibRecord(copy, "player-a"));
    // Index 0 sums over the charts and index 1 is chart 1: the single 960000 on chart 1 counts in
    // both.
    EXPECT_EQ(SongRecordManager::TotalS[0], 1);
    EXPECT_EQ(SongRecordManager::TotalS[1], 1);
    EXPECT_EQ(SongRecordManager::TotalClear[0], 1);
}

TEST_F(SongRecordSyncTest, AnEqualRecentIndexKeepsTheLocalListAndASecondMergeChangesNothing) {
    SongRecordManager::Document().NewRatingTop = {1.0f, 1.5f};
    // Same index as the server copy's 2. The server list needs a larger one to win, so the local
    // list stays.
    SongRecordManager::Document().NewRatingIndex = 2;
    SongLibRecord copy = ServerCopy();
    EXPECT_TRUE(SongRecordManager::MergeSongLibRecord(copy, "player-a"));
    EXPECT_EQ(SongRecordManager::NewRatingTop(), (std::vector<float>{1.0f, 1.5f}));
    const std::string after = SongRecordManager::GetSongLibRecordString();
    // Raises the copy far above the local scores. The second merge for the same user still changes
    // nothing and answers true, which shows that it is skipped once the run is synchronised, not
    // merely that the values were equal.
    copy.songRecordDatas.Find(1)->Score = {999999, 999999, 999999, 999999, 999999};
    EXPECT_TRUE(SongRecordManager::MergeSongLibRecord(copy, "player-a"));
    EXPECT_EQ(SongRecordManager::GetSongLibRecordString(), after);
}

TEST_F(SongRecordSyncTest, AMergeThatRaisesNothingSavesNothing) {
    // This is no record document, so a save by either merge would replace it visibly.
    PreferenceSystem::SetSongLibRecordFile("untouched");
    EXPECT_FALSE(SongRecordManager::MergeSongLibRecord(SongLibRecord{}, "player-a"));
    // Another user, so that the merge already done for player-a does not settle the answer;
    // nullopt stands for a server without a copy.
    EXPECT_FALSE(SongRecordManager::MergeSongLibRecord(std::nullopt, "player-b"));
    EXPECT_EQ(PreferenceSystem::SongLibRecordFile(), "untouched");
}

// ---- pull and upload

TEST_F(SongRecordSyncTest, ALocalPullMarksTheRunSynchronisedAndUploadsSucceed) {
    std::vector<std::string> texts;
    Pull();
    EXPECT_TRUE(SongRecordManager::IsSynchronizedFinish());
    EXPECT_EQ(Upload(&texts), std::vector<bool>{true});
    // Still one pull: the upload found the run synchronised and went straight to sending.
    EXPECT_EQ(service->pulls, 1);
    ASSERT_EQ(service->sent.size(), 1u);
    EXPECT_EQ(service->sent[0], SongRecordManager::GetSongLibRecordString());
    EXPECT_EQ(service->repeats, (std::vector<bool>{false, false}));
    // Just the two upload texts; a pull inside the upload would have added its own.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_FALSE(SongRecordManager::isPullRecording);
}

TEST_F(SongRecordSyncTest, AFailedPullLeavesTheRunUnsynchronisedAndAnUploadSendsNothingWhenItsPullFails) {
    // The first answer is for Pull, the second for the pull that the upload starts by itself. With
    // the queue then empty, a third pull succeeds without a record.
    service->answers.push_back(ISongLibRecordManager::PullResult::Fail(408, "Server Timeout"));
    service->answers.push_back(ISongLibRecordManager::PullResult::Fail(500, "down"));
    Pull();
    EXPECT_FALSE(SongRecordManager::IsSynchronizedFinish());
    EXPECT_EQ(Upload(), std::vector<bool>{false});
    EXPECT_TRUE(service->sent.empty());
    EXPECT_EQ(service->pulls, 2);
    // The next upload pulls again, this time with success, and sends.
    EXPECT_EQ(Upload(), std::vector<bool>{true});
    EXPECT_EQ(service->sent.size(), 1u);
}

TEST_F(SongRecordSyncTest, AFailedSendReachesTheEndCallbackOnceAndTheTextsStillFinish) {
    service->sendFails = true;
    std::vector<std::string> texts;
    // The refusal travels through the end callback as a single false, while the progress texts run
    // on to their last one.
    EXPECT_EQ(Upload(&texts), std::vector<bool>{false});
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(),
              LocalizationManager::GetTranslation(LocalizationTable::UI, "MusicRecordUploadingFinish"));
}

TEST_F(SongRecordSyncTest, EveryProgressTextHasItsWordsInAllFourLanguages) {
    // On before the first text is looked up, so that a missing key is noted; off again below
    // because the switch is static and would reach into later tests.
    StringTables::SetAudit(true);
    std::vector<std::string> texts;
    Pull(&texts);
    Upload(&texts);
    StringTables::SetAudit(false);
    EXPECT_EQ(StringTables::MissingKeys(), std::vector<std::string>{});
    // Three texts from the pull, then two from the upload, in the order they are shown.
    const std::vector<std::string> keys{"MusicRecordLoading", "MusicRecordSync", "MusicRecordSyncFinish",
                                        "MusicRecordUploading", "MusicRecordUploadingFinish"};
    ASSERT_EQ(texts.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_NE(texts[i], keys[i]) << "shown as its key";
}

// A sync with nobody signed in is no sync: nothing is marked, and the mark belongs to its user.
TEST_F(SongRecordSyncTest, ASyncWithoutASignedInUserFailsAndTheMarkBelongsToItsUser) {
    Choose(
        std::make_shared<SongLibRecordManager_Server>(std::make_unique<Service::SongLibRecordServiceClient>(
            std::make_shared<net_test::RecordingChannel>([](const net::RpcCall&) {
                // The server holds no copy: an empty document.
                const std::vector<uint8_t> zipped = StringZip::Zip("");
                wire::ResponseResult_SongLibRecord reply;
                // The reply is a good one, so the failures below come from the missing user alone.
                reply.IsSuccess = true;
                reply.ResultData =
                    wire::Bytes(reinterpret_cast<const std::byte*>(zipped.data()),
                                reinterpret_cast<const std::byte*>(zipped.data()) + zipped.size());
                return wire::Encode(reply);
            }))));
    accounts->user.reset();
    Pull();
    EXPECT_FALSE(SongRecordManager::IsSynchronizedFinish());
    EXPECT_EQ(Upload(), std::vector<bool>{false});
    accounts->user = std::make_shared<net_test::FakeUser>("player-a", "token");
    Pull();
    EXPECT_TRUE(SongRecordManager::IsSynchronizedFinish());
    // No pull has run for player-b. The mark is held against the current user, so changing the
    // user is enough to lose it.
    accounts->user = std::make_shared<net_test::FakeUser>("player-b", "token");
    EXPECT_FALSE(SongRecordManager::IsSynchronizedFinish());
}

// ---- the server's document from outside

std::vector<std::byte> Reply(const std::string& text) {
    const std::vector<uint8_t> zipped = StringZip::Zip(text);
    wire::Bytes bytes(zipped.size());
    for (size_t i = 0; i < zipped.size(); ++i)
        bytes[i] = static_cast<std::byte>(zipped[i]);
    wire::ResponseResult_SongLibRecord reply;
    reply.IsSuccess = true;
    reply.ResultData = std::move(bytes);
    return wire::Encode(reply);
}

TEST_F(SongRecordSyncTest, ABadServerDocumentIsRefusedWithoutTouchingTheLocalRecords) {
    std::string hugeMap = R"({"songRecordDatas": {)";
    // Runs from 0 to MaxSongs inclusive, which makes one entry more than the limit.
    for (int id = 0; id <= static_cast<int>(SongLibRecordJson::MaxSongs); ++id)
        hugeMap += (id ? "," : "") + ("\"" + std::to_string(id) + "\": {}");
    hugeMap += "}}";
    // The first 1.0 plus RecentCount more: one entry too many.
    std::string recent = "1.0";
    for (int i = 1; i <= static_cast<int>(SongLibRecordJson::RecentCount); ++i)
        recent += ", 1.0";
    // Spaces zip down to very little, so the reply is small while its text unpacks to 1024 bytes
    // over the limit.
    const std::string bomb(SongLibRecordJson::MaxTextBytes + 1024, ' ');
    // Some bad values are chosen to show if they leak in: the short array's 1000000 would beat the
    // local 10 and 20 in a merge.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"short array", R"({"songRecordDatas": {"1": {"Score": [1000000, 1000000]}}})"},
        {"long array", R"({"songRecordDatas": {"1": {"Score": [1, 1, 1, 1, 1, 1000000]}}})"},
        {"recent list too long", R"({"NewRatingTop": [)" + recent + "]}"},
        {"score out of range", R"({"songRecordDatas": {"1": {"Score": [2000000, 0, 0, 0, 0]}}})"},
        {"not a document", R"([1, 2, 3])"},
        {"huge map", hugeMap},
        {"gzip bomb", bomb},
        {"bad json", "{"},
    };
    SongRecord& local = SongLib::Find(1)->songRecord;
    local.SetScore({10, 20, 30, 40, 50});
    SongRecordManager::SaveSongLibRecord();
    const std::string before = PreferenceSystem::SongLibRecordFile();
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        const std::vector<std::byte> reply = Reply(text);
        Choose(std::make_shared<SongLibRecordManager_Server>(
            std::make_unique<Service::SongLibRecordServiceClient>(
                std::make_shared<net_test::RecordingChannel>(
                    [reply](const net::RpcCall&) { return reply; }))));
        Pull();
        EXPECT_FALSE(SongRecordManager::IsSynchronizedFinish());
        EXPECT_EQ(local.Score(), (SongRecord::Charts{10, 20, 30, 40, 50}));
        EXPECT_EQ(PreferenceSystem::SongLibRecordFile(), before);
    }
}

// A success without a document is a bad reply: the run stays unsynchronised, so nothing is sent over
// the server's copy; an empty document is the server's way to say it has none.
TEST_F(SongRecordSyncTest, ASuccessWithoutADocumentFailsAndAnEmptyDocumentMeansNone) {
    EXPECT_FALSE(SongLibRecordManager_Server::ReadPayload(std::nullopt).IsSuccess);
    EXPECT_EQ(SongLibRecordManager_Server::ReadPayload(std::nullopt).FailCode,
              ServerAPIResult::UnreadableReplyCode);
    wire::ResponseResult_SongLibRecord bare;
    // ResultData is left unset: the call succeeded, yet nothing says whether the server holds a
    // copy.
    bare.IsSuccess = true;
    const std::vector<std::byte> reply = wire::Encode(bare);
    Choose(
        std::make_shared<SongLibRecordManager_Server>(std::make_unique<Service::SongLibRecordServiceClient>(
            std::make_shared<net_test::RecordingChannel>([reply](const net::RpcCall&) { return reply; }))));
    Pull();
    EXPECT_FALSE(SongRecordManager::IsSynchronizedFinish());
    EXPECT_EQ(Upload(), std::vector<bool>{false});

    const std::vector<std::byte> empty = Reply("");
    Choose(
        std::make_shared<SongLibRecordManager_Server>(std::make_unique<Service::SongLibRecordServiceClient>(
            std::make_shared<net_test::RecordingChannel>([empty](const net::RpcCall&) { return empty; }))));
    Pull();
    EXPECT_TRUE(SongRecordManager::IsSynchronizedFinish());
}

TEST_F(SongRecordSyncTest, AServerDocumentReadsBackAsWritten) {
    const std::string text = SongLibRecordJson::Write(ServerCopy());
    ISongLibRecordManager::PullResult read = SongLibRecordManager_Server::ReadPayload([&] {
        const std::vector<uint8_t> zipped = StringZip::Zip(text);
        wire::Bytes bytes(zipped.size());
        for (size_t i = 0; i < zipped.size(); ++i)
            bytes[i] = static_cast<std::byte>(zipped[i]);
        return wire::NullableBytes(std::move(bytes));
    }());
    ASSERT_TRUE(read.IsSuccess) << read.FailMessage;
    ASSERT_TRUE(read.ResultData.has_value());
    // ServerCopy builds new objects on each call, so equality here has to go by content and not by
    // shared pointers.
    EXPECT_EQ(*read.ResultData, ServerCopy());
}

// ---- request tokens

std::string TokenOf(const net::RpcCall& call) {
    // The first matching header counts; a call without one gives the empty text, which the test
    // rules out for its first call.
    for (const net::RpcHeader& header : call.headers)
        if (header.key == "request-token")
            return header.value;
    return "";
}

TEST_F(SongRecordSyncTest, EachRequestHasItsOwnTokenAndItsRepeatCarriesTheSameOne) {
    auto channel = std::make_shared<net_test::RecordingChannel>([](const net::RpcCall&) {
        wire::ResponseResult_SongLibRecord reply;
        // Enough for a send to succeed but not for a pull, which needs a document.
        reply.IsSuccess = true;
        return wire::Encode(reply);
    });
    SongLibRecordManager_Server manager(std::make_unique<Service::SongLibRecordServiceClient>(channel));
    auto send = [&](const std::string& text, bool repeat) {
        engine::Task<ServerAPIResult> task = manager.SendNewRecord(text, repeat);
        return Await(task);
    };
    EXPECT_TRUE(send("first", false).IsSuccess);
    EXPECT_TRUE(send("second", false).IsSuccess);
    engine::Task<ISongLibRecordManager::PullResult> pull = manager.AsnycRecord(false);
    EXPECT_FALSE(Await(pull).IsSuccess) << "a reply without a document; the call still carries its token";
    // Repeats the first text after two other requests. Its token has to be remembered for that
    // request, since the last one used belongs to the pull.
    EXPECT_TRUE(send("first", true).IsSuccess);
    ASSERT_EQ(channel->calls.size(), 4u);
    const std::string first = TokenOf(channel->calls[0]);
    EXPECT_FALSE(first.empty());
    EXPECT_NE(TokenOf(channel->calls[1]), first);
    EXPECT_NE(TokenOf(channel->calls[2]), TokenOf(channel->calls[1]));
    EXPECT_EQ(TokenOf(channel->calls[3]), first);
}

}  // namespace
}  // namespace songs_test

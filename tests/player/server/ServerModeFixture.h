#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "account/identity/IdentityToken.h"
#include "core/startup/CoreSetup.h"
#include "engine/render/FixedWidthFont.h"
#include "engine/render/FontLibrary.h"
#include "engine/storage/AssetCatalogue.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "missions/achievements/PlayerMissionManager.h"
#include "net/api/APIManager.h"
#include "net/api/NetWaitPopup.h"
#include "net/api/ServerEndpointSetting.h"
#include "net/managers/SongLibRecordManager_Server.h"
#include "net/rpc/ChannelProvider.h"
#include "net/rpc/IRpcChannel.h"
#include "net/rpc/RpcError.h"
#include "songs/SongLib.h"
#include "songs/SongLibRecord.h"
#include "tests/net/e2e/DevServerProcess.h"
#include "tests/net/e2e/RunLogs.h"
#include "tests/net/e2e/SaveComparison.h"
#include "tests/net/support/FakeAccounts.h"
#include "tests/player/PlayerFixture.h"
#include "tests/tools/support/DevServerChannel.h"
#include "tools/devserver/DevGameTables.h"
#include "tools/devserver/DevRequestHandler.h"
#include "tools/devserver/DevServerSetup.h"
#include "tools/devserver/UserStore.h"
#include "ui/UiSetup.h"
#include "ui/popups/PopupUI_NetLoading2.h"
#include "ui/station/UIStation.h"
#include "ui/station/UiRoot.h"

namespace player_test {

// The game in server mode against the development server's handler in this process: every call goes
// through the handler at once (or through `answer` when a test sets it). The signed-in user is the
// server's development user. The server's rules are composed as brim_devserver composes them. After
// UseServerProcess the calls go to brim_devserver started as its own program instead (loopback, the
// port of its port file), each start under a new user of its own.
//
// The program runs on the test's clock, ServerNow: it reads serverClockStart (06:00 UTC of today's date
// unless the test sets another before UseServerProcess) when the program first starts and runs on at
// the real pace from there; it stands still while a program starts, so that the program's own clock,
// started with --clock at the clock's time, is never behind it. The daily refresh at 19:00 and the point
// refreshes fall where the test puts the clock, never where the hour it runs at puts them.
class ServerModeFixture : public PlayerFixture {
protected:
    static constexpr const char* User = "dev-player";
    static constexpr const char* Key = "development-signing-key-0123456789abcdef";

    // An identity token of the user, valid for an hour.
    static std::string Token(const std::string& user = User) {
        IdentityToken::Claims claims;
        claims.userId = user;
        claims.provider = "password";
        claims.issuedAt = IdentityToken::Now();
        claims.expiresAt = claims.issuedAt + 3600;
        return IdentityToken::Issue(claims, Key);
    }

    class HandlerChannel final : public net::IRpcChannel {
    public:
        explicit HandlerChannel(ServerModeFixture& owner) : owner_(owner) {}
        engine::Task<void> UnaryCall(net::RpcCall call, net::RpcReplyReader read) override {
            owner_.calls.push_back(call);
            if (owner_.processChannel_) {
                co_await owner_.processChannel_->UnaryCall(std::move(call), std::move(read));
                co_return;
            }
            if (owner_.answer) {
                engine::Task<std::vector<std::byte>> answered = owner_.answer(call);
                std::vector<std::byte> body = co_await std::move(answered);
                read(body);
                co_return;
            }
            read(devserver_test::Served(*owner_.handler, call));
        }

    private:
        ServerModeFixture& owner_;
    };

    void SetUp() override {
        PlayerFixture::SetUp();
        // The UI root, so the network-wait popup opens as in the game.
        engine::FontLibrary::SetDefault(std::make_unique<engine::FixedWidthFont>());
        engine::AssetCatalogue::ResetMain();
        CoreSetup::Register();
        UiSetup::Register();
        station = &UiRoot::Build();
        StepFrame();
        serverFolder_ = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "player-devserver");
        DevServerSettings settings;
        settings.dataFolder = serverFolder_;
        settings.identityKey = Key;
        store = std::make_unique<UserStore>(serverFolder_);
        handler = std::make_unique<DevRequestHandler>(settings, *store);
        handler->SetCallLog([this](const std::string& line) { handlerLog_ += line + "\n"; });
        const std::vector<std::string> standIns = DevServerSetup::Register();
        ASSERT_TRUE(standIns.empty())
            << "a slot of the server's rules holds a stand-in: " << standIns.front();
        // The server checks against the game's own tables and song catalogue, as with Content set.
        std::string tables;
        ASSERT_TRUE(DevGameTables::Load(&tables)) << tables;
        accounts = std::make_shared<net_test::FakeAccountManager>();
        accounts->user = std::make_shared<net_test::FakeUser>(User, Token());
        ServerEndpointSetting::SetOverride(ServerEndpointSetting::Endpoint{"127.0.0.1", 50051, false});
        net::ChannelProvider::Install(
            [this](const std::string&) { return std::make_shared<HandlerChannel>(*this); });
        APIManager::Factories().AccountManager.server = [this](const std::string&, int) {
            return std::static_pointer_cast<IAccountManager>(accounts);
        };
        APIManager::ChooseAPI(true);
    }

    void TearDown() override {
        if (process_) {
            EXPECT_EQ(process_->Stop(), 0) << "brim_devserver ends cleanly:\n" << process_->Log();
            EXPECT_EQ(net_test::UnfilledSlotsIn(process_->Log()), std::vector<std::string>{})
                << "brim_devserver stopped:\n"
                << process_->Log();
            ExpectNoRefusalBesidesTheExpected("brim_devserver", process_->Log());
            processChannel_.reset();
            process_.reset();
            PlayerMissionManager::StopWorkers();
        }
        ExpectNoRefusalBesidesTheExpected("the server's rules", handlerLog_);
        net::ChannelProvider::Install(nullptr);
        ServerEndpointSetting::SetOverride(std::nullopt);
        APIManager::Reset();
        handler.reset();
        store.reset();
        SongLib::Reset();
        PlayerFixture::TearDown();
        engine::AssetCatalogue::ResetMain();
        engine::FontLibrary::Reset();
        std::filesystem::remove_all(serverFolder_);
    }

    // The server refused no call with a status beside those in expectedRefusals.
    void ExpectNoRefusalBesidesTheExpected(const char* server, const std::string& log) const {
        for (const std::string& refused : net_test::RefusedCallsIn(log))
            if (!expectedRefusals.contains(refused))
                ADD_FAILURE() << server << " refused " << refused << ", which the test did not expect";
    }

    // From here on the calls go to brim_devserver started as its own program.
    void UseServerProcess() {
        // The device's player missions mark the rows reached, as brim_devserver's do (the song
        // counters as the server counts them; a test that starts the lobby's missions counts its own).
        PlayerMissionManager::StartWorkers(false);
        StartServerProgram();
        ASSERT_GT(process_->Port(), 0) << "brim_devserver did not start:\n" << process_->Log();
        processChannel_ = net::ChannelProvider::OpenGrpc(process_->Address(), {});
    }
    bool OnServerProcess() const { return process_ != nullptr; }
    // brim_devserver stopped and started again on the same folder (the users' states kept), the test's
    // clock moved on by `secondsAway` while it was stopped.
    void RestartServerProcess(double secondsAway = 0) {
        ASSERT_TRUE(process_);
        processChannel_.reset();
        EXPECT_EQ(process_->Stop(), 0) << "brim_devserver ends cleanly:\n" << process_->Log();
        StartServerProgram(secondsAway);
        ASSERT_GT(process_->Port(), 0) << "brim_devserver did not start again:\n" << process_->Log();
        processChannel_ = net::ChannelProvider::OpenGrpc(process_->Address(), {});
    }
    // The next calls are made for a new account brim_devserver has no state of (its first call makes
    // the new player's state); its id.
    std::string StartNewAccountOnServer() {
        processUser_ = std::string(User) + "-new-" + std::to_string(++processUsers_);
        accounts->user = std::make_shared<net_test::FakeUser>(processUser_, Token(processUser_));
        return processUser_;
    }
    // The user the next calls are made for starts with `state` on the server: the handler's state of the
    // development user here, or a new user's state file with brim_devserver (written before its first
    // call, so the program reads it then).
    void StartOnServer(const wire::ApiSaveData& state) {
        if (!process_) {
            ServerSave() = state;
            store->State(User).IslandTimes.emplace();
            return;
        }
        processUser_ = std::string(User) + "-" + std::to_string(++processUsers_);
        DevUserState user;
        user.Save = state;
        user.Save->SID = processUser_;
        ASSERT_TRUE(UserStore::Write(process_->DataFolder(), processUser_, user));
        accounts->user = std::make_shared<net_test::FakeUser>(processUser_, Token(processUser_));
    }
    // The test's clock, on which the server program runs (UTC).
    engine::DateTime ServerNow() const {
        if (!clockRunsSince_)
            return serverClockStart;
        const auto elapsed = std::chrono::steady_clock::now() - *clockRunsSince_;
        return clockReading_.Add(engine::TimeSpan::FromTicks(
            std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() / 100));
    }
    // The time of day on today's date by the system's clock, as UTC.
    static engine::DateTime TodayAt(int hour, int minute = 0, int second = 0) {
        const auto since = std::chrono::system_clock::now().time_since_epoch();
        const engine::DateTime today =
            engine::DateTime::FromUnixMilliseconds(
                std::chrono::duration_cast<std::chrono::milliseconds>(since).count())
                .WithKind(engine::DateTimeKind::Utc)
                .Date();
        return today.Add(engine::TimeSpan::FromSeconds(hour * 3600.0 + minute * 60.0 + second));
    }
    // The members where two saves differ, times and what each run draws on its own set aside; empty when
    // they agree.
    static std::string SaveDifferences(const SaveData& a, const SaveData& b) {
        return net_test::Lines(net_test::SaveDifferences(nlohmann::json::parse(SaveDocument::Write(a)),
                                                         nlohmann::json::parse(SaveDocument::Write(b))));
    }
    // What brim_devserver holds of the user of the last start.
    DevUserState ProcessState() const {
        return UserStore::Read(process_->DataFolder(), processUser_).value_or(DevUserState{});
    }

    // The server's state of the user.
    wire::ApiSaveData& ServerSave() {
        DevUserState& state = store->State(User);
        if (!state.Save) {
            state.Save.emplace();
            state.Save->SID = User;
        }
        return *state.Save;
    }
    // The device tells the server of a finished play, as the result screen does before a song push:
    // its song records uploaded.
    void TellServerOfPlay() {
        SongLibRecordManager_Server records("http://127.0.0.1", 50051);
        const ServerAPIResult sent =
            Finish(records.SendNewRecord(SongLibRecordJson::Write(SongLibRecord{}), false));
        ASSERT_TRUE(sent.IsSuccess) << sent.FailMessage;
    }
    // The request-token header of a recorded call.
    static std::string RequestToken(const net::RpcCall& call) {
        for (const net::RpcHeader& header : call.headers) {
            if (header.key == "request-token")
                return header.value;
        }
        return "";
    }
    // The network-wait popup is up (or on its way up).
    bool Waiting() {
        if (NetWaitPopup::IsWaiting())
            return true;
        auto* popup = station->FindPopup<PopupUI_NetLoading2>();
        return popup != nullptr && popup->IsShow();
    }
    template <typename T>
    T Finish(engine::Task<T> task) {
        if (process_) {
            // Each reply comes from another program: frames are stepped until it is in.
            EXPECT_TRUE(StepUntil(
                [&] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    return task.IsCompleted();
                },
                30000));
        } else {
            EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 600));
        }
        return std::move(task).Result();
    }

    UIStation* station = nullptr;
    std::unique_ptr<UserStore> store;
    std::unique_ptr<DevRequestHandler> handler;
    // The refusals with a status the test provokes, as "<method> status=<n>".
    std::set<std::string> expectedRefusals;
    std::shared_ptr<net_test::FakeAccountManager> accounts;
    std::vector<net::RpcCall> calls;
    // When set, answers every call instead of the handler.
    std::function<engine::Task<std::vector<std::byte>>(const net::RpcCall&)> answer;
    // Where the test's clock starts when the server program first starts.
    engine::DateTime serverClockStart = TodayAt(6);

private:
    // brim_devserver started on the test's clock (moved on by `secondsAway` first), which stands still
    // until the program takes calls.
    void StartServerProgram(double secondsAway = 0) {
        clockReading_ = ServerNow().AddSeconds(secondsAway);
        clockRunsSince_.reset();
        process_ =
            std::make_unique<net_test::DevServerProcess>(serverFolder_ / "process", Key, clockReading_);
        clockRunsSince_ = std::chrono::steady_clock::now();
    }

    std::filesystem::path serverFolder_;
    std::unique_ptr<net_test::DevServerProcess> process_;
    // The channel to brim_devserver the game's calls go through once it runs.
    std::shared_ptr<net::IRpcChannel> processChannel_;
    std::string handlerLog_;
    // The test's clock read clockReading_ at clockRunsSince_ (nothing while it stands still).
    engine::DateTime clockReading_;
    std::optional<std::chrono::steady_clock::time_point> clockRunsSince_;
    std::string processUser_;
    int processUsers_ = 0;
};

}  // namespace player_test

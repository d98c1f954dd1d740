#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/identity/IdentityToken.h"
#include "core/startup/CoreSetup.h"
#include "engine/render/FixedWidthFont.h"
#include "engine/render/FontLibrary.h"
#include "engine/storage/AssetCatalogue.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "net/api/APIManager.h"
#include "net/api/NetWaitPopup.h"
#include "net/api/ServerEndpointSetting.h"
#include "net/rpc/ChannelProvider.h"
#include "net/rpc/IRpcChannel.h"
#include "net/rpc/RpcError.h"
#include "songs/SongLib.h"
#include "songs/SongLibRecord.h"
#include "songs/SongLibRecordManager_Server.h"
#include "tests/net/support/FakeAccounts.h"
#include "tests/player/PlayerFixture.h"
#include "tools/devserver/DevGameTables.h"
#include "tools/devserver/DevRequestHandler.h"
#include "tools/devserver/UserStore.h"
#include "ui/UiSetup.h"
#include "ui/popups/PopupUI_NetLoading2.h"
#include "ui/station/UIStation.h"
#include "ui/station/UiRoot.h"

namespace player_test {

// The game in server mode against the development server's handler in this process: every call goes
// through the handler at once (or through `answer` when a test sets it). The signed-in user is the
// server's development user.
class ServerModeFixture : public PlayerFixture {
protected:
    static constexpr const char* User = "dev-player";
    static constexpr const char* Key = "development-signing-key-0123456789abcdef";

    // An identity token of the development user, valid for an hour.
    static std::string Token() {
        IdentityToken::Claims claims;
        claims.userId = User;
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
            if (owner_.answer) {
                engine::Task<std::vector<std::byte>> answered = owner_.answer(call);
                std::vector<std::byte> body = co_await std::move(answered);
                read(body);
                co_return;
            }
            DevCall devCall;
            devCall.path = call.method.substr(1);
            for (const net::RpcHeader& header : call.headers)
                devCall.metadata.emplace_back(header.key, header.value);
            devCall.body = call.body;
            const DevAnswer reply = owner_.handler->Handle(devCall);
            if (reply.status != DevAnswer::Ok)
                throw net::RpcError(reply.status, reply.message);
            read(reply.body);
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
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 600));
        return std::move(task).Result();
    }

    UIStation* station = nullptr;
    std::unique_ptr<UserStore> store;
    std::unique_ptr<DevRequestHandler> handler;
    std::shared_ptr<net_test::FakeAccountManager> accounts;
    std::vector<net::RpcCall> calls;
    // When set, answers every call instead of the handler.
    std::function<engine::Task<std::vector<std::byte>>(const net::RpcCall&)> answer;

private:
    std::filesystem::path serverFolder_;
};

}  // namespace player_test

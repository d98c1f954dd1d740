#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "account/AccountSetup.h"
#include "account/identity/IdentityClient.h"
#include "account/managers/AccountManager_Client.h"
#include "core/services/CoreServices.h"
#include "data/credentials/CredentialStore.h"
#include "data/credentials/MemoryCredentialStore.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/profile/services/ProfileServices.h"
#include "engine/storage/DataFolder.h"
#include "engine/testing/TestFolder.h"
#include "tests/account/support/ScriptedIdentityClient.h"
#include "tests/data/support/CredentialSettle.h"
#include "tests/net/support/FakeAccounts.h"
#include "tests/screens/support/QuietScreenServices.h"
#include "tests/ui/popups/PopupsFixture.h"
#include "ui/popups/PopupUI_Message.h"
#include "ui/popups/PopupUI_NetLoading1.h"

namespace account_test {

// A game-API set whose account slot the test chooses (a local-mode manager by default).
class AccountChooser final : public IGameApiChooser {
public:
    void ChooseAPI(bool) override {}
    IAccountManager& AccountManager() override { return *accounts; }
    IBaseManager& BaseManager() override { return base; }
    // A failure is given up at once.
    void DoError(int, const std::string&, std::function<void()>,
                 std::function<void()> continuation) override {
        if (continuation)
            continuation();
    }

    std::shared_ptr<IAccountManager> accounts = std::make_shared<AccountManager_Client>();
    net_test::LocalLoadBaseManager base;
};

class SwitchNetwork final : public INetworkReachability {
public:
    bool IsReachable() const override { return reachable; }
    bool reachable = true;
};

// The UI root with the system and account popups, the content's string tables in English, a data
// folder, a preference store and a credential store of this test alone, the device-local profile
// loaded, a scripted identity client and a reachable network.
class AccountFixture : public popups_test::PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        screens_test::FillScreenWidgetServices();
        folder_ = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "account");
        engine::DataFolder::SetOverride(folder_);
        credentials = std::make_shared<MemoryCredentialStore>();
        CredentialStore::Install(credentials);
        identity = std::make_shared<ScriptedIdentityClient>();
        IdentityClient::Install(identity);
        chooser = std::make_shared<AccountChooser>();
        CoreServices::SetGameApiChooser(chooser);
        network = std::make_shared<SwitchNetwork>();
        ProfileServices::SetNetwork(network);
        AccountSetup::RegisterTemplates();
        LocalSaveDataSystem::initialization();
        // The password as protected storage holds it, read before the test begins.
        engine::Task<std::string> password = LocalSaveDataSystem::ReadEmailPassword();
        SettleCredentials();
    }
    void TearDown() override {
        PopupsFixture::TearDown();
        engine::DataFolder::ClearOverride();
    }

    IAccountManager& Accounts() { return *chooser->accounts; }
    const std::filesystem::path& Folder() const { return folder_; }

    // Steps frames (in real time) until every identity answer that is not held arrived and the
    // credential store answered every call asked of it, then lets the popups settle.
    void Settle(double seconds = 0.5) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        const auto waiting = [this] {
            return identity->InFlight() > static_cast<int>(identity->Held()) ||
                   CredentialStore::Keeper().Pending() > 0;
        };
        while (waiting() && std::chrono::steady_clock::now() < end) {
            StepFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        EXPECT_EQ(identity->InFlight(), static_cast<int>(identity->Held()))
            << "an identity answer did not arrive";
        EXPECT_EQ(CredentialStore::Keeper().Pending(), 0u) << "the credential store did not answer";
        StepSeconds(seconds);
    }
    // Until the credential store answered every call asked of it.
    void SettleCredentials() {
        EXPECT_TRUE(data_test::SettleCredentials([this] { StepFrame(); }))
            << "the credential store did not answer";
    }
    template <class T>
    bool Shown() {
        T* popup = Station().FindPopup<T>();
        return popup != nullptr && popup->IsShowOrWait();
    }
    std::string MessageText() {
        PopupUI_Message* message = Station().FindPopup<PopupUI_Message>();
        return message != nullptr && message->TextContent ? message->TextContent->GetText() : std::string();
    }

    std::shared_ptr<MemoryCredentialStore> credentials;
    std::shared_ptr<ScriptedIdentityClient> identity;
    std::shared_ptr<AccountChooser> chooser;
    std::shared_ptr<SwitchNetwork> network;

private:
    std::filesystem::path folder_;
};

}  // namespace account_test

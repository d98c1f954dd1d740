#pragma once

#include "engine/testing/TestFolder.h"

#include <filesystem>
#include <memory>
#include <string>

#include "core/services/CoreServices.h"
#include "core/settings/PreferenceSystem.h"
#include "data/credentials/CredentialStore.h"
#include "data/credentials/MemoryCredentialStore.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/testing/HeadlessFixture.h"
#include "tests/data/profile/FakeGameApi.h"
#include "tests/data/support/CredentialSettle.h"
#include "tests/data/support/QuietDataServices.h"

namespace profile_test {

// A headless engine with the data folder, the preference store and the credential store of this
// test alone, the sample content as built-in resources, and a game API whose sign-in the test sets.
class ProfileFixture : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        engine::HeadlessFixture::SetUp();
        data_test::FillDataServices();
        folder_ = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "dataprofile");
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        engine::DataFolder::SetOverride(folder_);
        preferences_ = std::make_unique<engine::Preferences>(folder_ / "Preferences.json");
        PreferenceSystem::SetStore(preferences_.get());
        credentials_ = std::make_shared<MemoryCredentialStore>();
        CredentialStore::Install(credentials_);
        api_ = std::make_shared<FakeGameApi>();
        CoreServices::SetGameApiChooser(api_);
    }

    void TearDown() override {
        PreferenceSystem::SetStore(nullptr);
        engine::DataFolder::ClearOverride();
        engine::HeadlessFixture::TearDown();
    }

    engine::Preferences& Prefs() { return *preferences_; }
    const std::filesystem::path& Folder() const { return folder_; }
    std::string StoredProfile() { return preferences_->GetString("LocalSaveFile"); }
    // Until the credential store answered every call asked of it.
    void SettleCredentials() {
        EXPECT_TRUE(data_test::SettleCredentials([this] { StepFrame(); }))
            << "the credential store did not answer";
    }
    // The password as the automatic sign-in reads it.
    std::string ReadPassword() {
        engine::Task<std::string> read = LocalSaveDataSystem::ReadEmailPassword();
        SettleCredentials();
        EXPECT_TRUE(StepUntil([&] { return read.IsCompleted(); }));
        return read.IsCompleted() ? read.Result() : std::string("<no answer>");
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::Preferences> preferences_;
    std::shared_ptr<MemoryCredentialStore> credentials_;
    std::shared_ptr<FakeGameApi> api_;
};

}  // namespace profile_test

/*
 * Gives each test a preference store backed by a file of its own and points the static
 * PreferenceSystem at it for the length of the test. The file name joins the process id, suite
 * name and test name, so test processes running side by side do not share data.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/settings/PreferenceSystem.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/testing/HeadlessFixture.h"

// A headless engine with a fresh preference store of its own and the built content folder.
class SettingsTestFixture : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The resource root is global state, so the old one is kept here and put back in TearDown.
        previousRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::filesystem::path folder =
            std::filesystem::path(BRIM_TEST_OUTPUT_DIR) / ("core-settings-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        file_ = folder / (std::string(info->test_suite_name()) + "." + info->name() + ".json");
        // A file left by an earlier run with the same process id would bring old values in, so it
        // goes before the store opens it.
        std::filesystem::remove(file_);
        store_ = std::make_unique<engine::Preferences>(file_);
        PreferenceSystem::SetStore(store_.get());
    }
    void TearDown() override {
        // PreferenceSystem holds a plain pointer, so it must let go before store_ is destroyed.
        // The file is deleted only after that.
        PreferenceSystem::SetStore(nullptr);
        HeadlessFixture::TearDown();
        store_.reset();
        std::filesystem::remove(file_);
        engine::Resources::SetRoot(previousRoot_);
    }

    engine::Preferences& Store() { return *store_; }
    // A store read anew from the same file, as after a restart.
    engine::Preferences Reopened() const { return engine::Preferences(file_); }

private:
    std::filesystem::path previousRoot_;
    std::filesystem::path file_;
    std::unique_ptr<engine::Preferences> store_;
};

#pragma once

#include "engine/testing/TestFolder.h"

#include <filesystem>
#include <memory>
#include <string>

#include "core/settings/BaseSetting.h"
#include "core/settings/PreferenceSystem.h"
#include "data/save/SaveDataSystem.h"
#include "data/save/services/SaveDataServices.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TextFile.h"
#include "engine/testing/HeadlessFixture.h"
#include "tests/data/save/FakeSaveSeedSource.h"
#include "tests/data/support/QuietDataServices.h"

// Counts the profile merges the save asks for.
class CountingProfileMerge : public ISaveProfileMerge {
public:
    int merges = 0;
    void MergeLocalData() override { ++merges; }
};

// A headless engine with its own data folder and preference store, a fake table and layout
// source, one playable island and a fixed application version.
class SaveTestFixture : public engine::HeadlessFixture {
protected:
    static constexpr const char* Version = "1.2.3f4";

    void SetUp() override {
        HeadlessFixture::SetUp();
        data_test::FillDataServices();
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        folder_ = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "data-save");
        engine::DataFolder::SetOverride(folder_);
        store_ = std::make_unique<engine::Preferences>(folder_ / "Preferences.test.json");
        PreferenceSystem::SetStore(store_.get());

        auto settings = std::make_unique<BaseSetting>();
        settings->unlockClanCount = 1;
        BaseSetting::SetInstance(std::move(settings));

        seeds = std::make_shared<FakeSaveSeedSource>();
        SaveDataServices::SetSeedSource(seeds);
        merge = std::make_shared<CountingProfileMerge>();
        SaveDataServices::SetProfileMerge(merge);
        SaveDataServices::SetApplicationVersion([] { return std::string(Version); });
    }

    void TearDown() override {
        engine::TextFile::SetFault(nullptr);
        PreferenceSystem::SetStore(nullptr);
        engine::DataFolder::ClearOverride();
        HeadlessFixture::TearDown();
        store_.reset();
        std::filesystem::remove_all(folder_);
    }

    SaveDataSystem& Save() { return SaveDataSystem::Instance(); }
    // Runs a load that completes at once and rethrows its failure.
    void LoadNow(const std::string& userID) {
        engine::Task<void> task = Save().Load(userID);
        ASSERT_TRUE(task.IsCompleted());
        task.Result();
    }
    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path SaveFile() const { return folder_ / "BRIM_Save.json"; }
    std::string StoredText() const { return engine::TextFile::ReadText(SaveFile()).value_or(std::string()); }
    engine::Preferences& Store() { return *store_; }

    // Island 0: a start area 1 with a campfire and a house, area 2 (rank 1, level 1), area 3
    // (rank 2, level 2) with a site, a hunting area in each of areas 1 and 2, a game-task point.
    static IslandSeedLayout SampleLayout() {
        IslandSeedLayout layout;
        layout.Areas = {{1, 0, 0}, {2, 1, 1}, {3, 2, 2}, {4, 1, 0}};
        layout.BuildingSites = {{10, 1, IslandSeedLayout::Type_Campfire}, {11, 1, 0}, {12, 3, 0}};
        layout.HuntAreas = {{20, 1, 7}, {21, 2, 9}};
        layout.GameTaskPoints = {{30, "GT_1", 2}};
        return layout;
    }

    std::shared_ptr<FakeSaveSeedSource> seeds;
    std::shared_ptr<CountingProfileMerge> merge;

private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::Preferences> store_;
};

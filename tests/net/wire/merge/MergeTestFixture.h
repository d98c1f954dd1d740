/*
 * Gives the merge tests an engine of their own: SetUp points the data folder and the preference
 * store at a test folder and installs simple services, and TearDown detaches the store and removes
 * the folder. SetUp does not load a save; a derived fixture calls it first and LoadNow afterwards,
 * so that loading finds the folder, store and services in place. The fixture owns the store, while
 * PreferenceSystem is handed a plain pointer to it.
 */
#pragma once

#include "engine/testing/TestFolder.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "core/settings/PreferenceSystem.h"
#include "data/save/SaveDataSystem.h"
#include "data/save/services/SaveDataServices.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/TextFile.h"
#include "engine/testing/HeadlessFixture.h"
#include "tests/data/support/QuietDataServices.h"

// No tables and no layouts: islands the merge creates are not seeded.
class NoSeeds : public ISaveSeedSource {
public:
    std::optional<IslandSeedLayout> GetIslandLayout(int) const override { return std::nullopt; }
    std::vector<const OrderData*> GetOrders_Map(int) const override { return {}; }
    const ItemData* GetItemData(int) const override { return nullptr; }
    const CharacterData* GetCharacterData(int) const override { return nullptr; }
    const GameTaskData* GetGameTaskData(const std::string&) const override { return nullptr; }
    const ActivityTaskData* GetActivityTaskData(const std::string&) const override { return nullptr; }
};

// Counts the calls instead of merging, so a test can tell whether the profile merge ran.
class CountingMerge : public ISaveProfileMerge {
public:
    int merges = 0;
    void MergeLocalData() override { ++merges; }
};

// A headless engine with its own data folder and preference store, no tables, a counting
// profile merge, and a live save loaded from the (empty) store.
class MergeTestFixture : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        data_test::FillDataServices();
        folder_ = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "data-merge");
        engine::DataFolder::SetOverride(folder_);
        // The store's file lies inside folder_, so the folder has to be chosen first.
        store_ = std::make_unique<engine::Preferences>(folder_ / "Preferences.test.json");
        PreferenceSystem::SetStore(store_.get());
        SaveDataServices::SetSeedSource(std::make_shared<NoSeeds>());
        merge = std::make_shared<CountingMerge>();
        SaveDataServices::SetProfileMerge(merge);
        SaveDataServices::SetApplicationVersion([] { return std::string("1.0.0f0"); });
    }

    void TearDown() override {
        // The store is detached before reset() destroys it, so PreferenceSystem isn't left with a
        // dangling pointer; the folder is removed last.
        PreferenceSystem::SetStore(nullptr);
        engine::DataFolder::ClearOverride();
        HeadlessFixture::TearDown();
        store_.reset();
        std::filesystem::remove_all(folder_);
    }

    SaveDataSystem& Live() { return SaveDataSystem::Instance(); }
    ::SaveData& LiveSave() { return Live().GetSaveData(); }

    void LoadNow(const std::string& userID) {
        engine::Task<void> task = Live().Load(userID);
        // A failed assertion returns from LoadNow only; the calling SetUp goes on.
        ASSERT_TRUE(task.IsCompleted());
        task.Result();
    }

    // Every file below the data folder with its text.
    std::map<std::string, std::string> FolderSnapshot() const {
        // Paths are relative and sorted by the map, so two snapshots compare by file name and
        // text; empty directories don't show.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_)) {
            if (entry.is_regular_file())
                files[entry.path().lexically_relative(folder_).string()] =
                    engine::TextFile::ReadText(entry.path()).value_or("<unreadable>");
        }
        return files;
    }
    engine::Preferences& Store() { return *store_; }

    std::shared_ptr<CountingMerge> merge;

private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::Preferences> store_;
};

#pragma once

#include "engine/testing/TestFolder.h"

#include <filesystem>
#include <string>
#include <vector>

#include "core/startup/CoreSetup.h"
#include "engine/base/Log.h"
#include "engine/storage/AssetCatalogue.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Resources.h"
#include "engine/testing/HeadlessFixture.h"
#include "tests/core/support/RecordedCoreServices.h"

// A headless engine on the sample content, with a data folder of its own for each test; the core's
// service slots hold recorded fakes.
class StartupContentFixture : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        engine::AssetCatalogue::ResetMain();
        dataFolder_ = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "core-startup");
        engine::DataFolder::SetOverride(dataFolder_);
        core_test::FillCoreServices(journal);
        CoreSetup::Register();
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        engine::DataFolder::ClearOverride();
        engine::AssetCatalogue::ResetMain();
    }

    // The operations the core's services were asked for, in the order they ran.
    std::vector<std::string> ServiceCalls() const { return journal->calls; }

    core_test::ServiceJournalPtr journal = std::make_shared<core_test::ServiceJournal>();

private:
    std::filesystem::path dataFolder_;
};

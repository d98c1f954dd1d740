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

// A headless engine on the sample content, with a data folder of its own for each test.
class StartupContentFixture : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        engine::AssetCatalogue::ResetMain();
        dataFolder_ = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "core-startup");
        engine::DataFolder::SetOverride(dataFolder_);
        CoreSetup::Register();
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        engine::DataFolder::ClearOverride();
        engine::AssetCatalogue::ResetMain();
    }

    // The operations the default services stood in for, in the order they ran.
    std::vector<std::string> DefaultServiceCalls() {
        const std::string prefix = "[default] ";
        std::vector<std::string> calls;
        for (const std::string& line : Log().Lines(engine::LogLevel::Message)) {
            if (line.rfind(prefix, 0) == 0)
                calls.push_back(line.substr(prefix.size()));
        }
        return calls;
    }

private:
    std::filesystem::path dataFolder_;
};

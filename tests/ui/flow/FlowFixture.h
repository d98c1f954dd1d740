#pragma once

#include "engine/testing/TestFolder.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "core/startup/CoreSetup.h"
#include "data/DataSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectFinder.h"
#include "engine/core/SceneManager.h"
#include "engine/events/EventSystem.h"
#include "engine/render/FixedWidthFont.h"
#include "engine/render/FontLibrary.h"
#include "engine/storage/AssetCatalogue.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Resources.h"
#include "engine/testing/HeadlessFixture.h"
#include "ui/UiSetup.h"
#include "ui/flow/GameTitle.h"
#include "widgets/WidgetsSetup.h"
#include "tests/widgets/support/QuietServices.h"

// A headless run of the game as the application sets it up (core, data, UI and widgets on the
// sample content), with a data folder of its own for each test.
class FlowFixture : public engine::HeadlessFixture {
protected:
    static constexpr int MaxFrames = 3000;

    void SetUp() override {
        HeadlessFixture::SetUp();
        engine::FontLibrary::SetDefault(std::make_unique<engine::FixedWidthFont>());
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        engine::AssetCatalogue::ResetMain();
        dataFolder_ = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "ui-flow");
        engine::DataFolder::SetOverride(dataFolder_);

        engine::GameObject& events = engine::GameObject::Create("EventSystem");
        events.AddComponent<engine::EventSystem>();
        engine::SceneManager::DontDestroyOnLoad(events);
        // The game's core, data, UI and widgets over the fakes of what lies above them.
        widgets_test::FillQuietServices();
        firstScene_ = CoreSetup::Register();
        DataSetup::Register();
        UiSetup::Register();
        WidgetsSetup::Register();
    }

    void TearDown() override {
        HeadlessFixture::TearDown();
        engine::DataFolder::ClearOverride();
        engine::AssetCatalogue::ResetMain();
        engine::FontLibrary::Reset();
    }

    const std::filesystem::path& DataFolder() const { return dataFolder_; }

    // A file in this test's data folder (the remote-configuration stand-in reads one there).
    void WriteDataFile(const std::string& name, const std::string& text) {
        std::ofstream(dataFolder_ / name) << text;
    }

    void StartGame() { ASSERT_TRUE(engine::SceneManager::LoadScene(firstScene_)); }
    bool InScene(const std::string& name) const { return engine::SceneManager::ActiveSceneName() == name; }
    bool StepUntilScene(const std::string& name, int maxFrames = MaxFrames) {
        return StepUntil([this, name] { return InScene(name); }, maxFrames);
    }

    static GameTitle* Title() { return engine::ObjectFinder::FindFirst<GameTitle>(); }
    static eTitleState TitleState() {
        GameTitle* title = Title();
        return title != nullptr ? title->State() : eTitleState::None;
    }
    // From the first scene to the title waiting for its tap.
    bool StepUntilTitleIdle() {
        return StepUntil([] { return TitleState() == eTitleState::Idle; }, MaxFrames);
    }
    // A click on the title picture (the screen's lower middle, below the logo).
    void TapTitle() { ClickMouse({960.0f, 280.0f}); }

private:
    std::filesystem::path dataFolder_;
    std::string firstScene_;
};

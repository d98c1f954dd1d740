#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/localization/StringTables.h"
#include "engine/storage/Resources.h"
#include "engine/testing/TestFolder.h"
#include "story/dialogue/PopupUI_Dialogue.h"
#include "tests/story/StoryFixture.h"

namespace story_test {

// The dialogue popup on fixture scripts: the sample content seen through a folder of the test's own
// whose English dialogue lines also hold the lines the test gives.
class RunnerFixture : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        namespace fs = std::filesystem;
        root_ = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "story-runner-content");
        const fs::path content = BRIM_CONTENT_DIR;
        for (const auto& entry : fs::directory_iterator(content)) {
            if (entry.path().filename() != "Localization")
                fs::create_symlink(entry.path(), root_ / entry.path().filename());
        }
        for (const auto& language : fs::directory_iterator(content / "Localization")) {
            const fs::path into = root_ / "Localization" / language.path().filename();
            fs::create_directories(into);
            for (const auto& table : fs::directory_iterator(language.path())) {
                const bool written = language.path().filename() == "en" &&
                                     (table.path().filename() == "LocalDialogue.json" ||
                                      table.path().filename() == "LocalEventDialogue.json");
                if (!written)
                    fs::create_symlink(table.path(), into / table.path().filename());
            }
        }
        engine::Resources::SetRoot(root_.string());
        WriteLines({});
        WriteLines({}, "LocalEventDialogue");
        ProfileServices::SetDialogueManager(manager);
    }
    void TearDown() override {
        StoryFixture::TearDown();
        StringTables::ClearCache();
        std::filesystem::remove_all(root_);
    }

    // The English lines of a story table: the content's and these.
    void WriteLines(const std::map<std::string, std::string>& lines,
                    const std::string& name = "LocalDialogue") {
        const std::string file = "Localization/en/" + name + ".json";
        nlohmann::json table =
            nlohmann::json::parse(std::ifstream(std::filesystem::path(BRIM_CONTENT_DIR) / file));
        for (const auto& [key, text] : lines)
            table[key] = text;
        std::ofstream(root_ / file) << table.dump(2);
        StringTables::ClearCache();
    }

    // Shows the dialogue through the popup service, as the scheduler does, and waits for the popup.
    PopupUI_Dialogue* Open(const std::string& id, bool isTest = false, bool isReview = false) {
        const int closedBefore = closed;
        ProfileServices::DialoguePopup().Show(id, isTest, isReview, [this] { ++closed; });
        // A script that ends at once never reaches Show: it closes on its way in.
        EXPECT_TRUE(StepUntil([&] {
            popup = station->FindPopup<PopupUI_Dialogue>();
            return popup != nullptr && popup->DialogueID == id &&
                   (popup->IsShowOrWait() || closed > closedBefore);
        }));
        return popup;
    }
    eDialogueState State() const { return popup != nullptr ? popup->State() : eDialogueState::None; }
    bool StepUntilState(eDialogueState state, int frames = 600) {
        return StepUntil([&] { return State() == state; }, frames);
    }
    bool StepUntilClosed(int frames = 600) {
        return StepUntil([&] { return popup != nullptr && popup->IsHide(); }, frames);
    }
    // A release of the pointer on the middle of the screen.
    void TapScreen() {
        ClickMouse({960.0f, 540.0f});
        StepFrames(2);
    }
    // Waits for the line of a box to have appeared.
    bool StepUntilRevealed(ElementDialogue* box, int frames = 600) {
        return StepUntil(
            [&] { return box != nullptr && box->GetGameObject().ActiveSelf() && box->Revealed(); }, frames);
    }

    std::shared_ptr<RecordingDialogueManager> manager = std::make_shared<RecordingDialogueManager>();
    PopupUI_Dialogue* popup = nullptr;
    int closed = 0;

private:
    std::filesystem::path root_;
};

}  // namespace story_test

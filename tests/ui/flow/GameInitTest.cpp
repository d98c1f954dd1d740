/*
 * Runs the loading scene frame by frame on the headless engine and checks what the player sees on
 * the way to the title. The first tests follow an undisturbed start: version text, progress bar,
 * spinner and fade. Another makes one asset group fail once and retries it through the message's
 * close handler. The last group spoils the content or the string tables before the start and
 * expects a message, then a quit, with no save left behind. Replacements have to be in place
 * before StartGame, since loading begins from there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <locale>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/assets/CatalogueAssetSource.h"
#include "core/assets/ResourceStation.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/StartupTexts.h"
#include "core/localization/StringTables.h"
#include "core/services/CoreServices.h"
#include "core/settings/BaseSetting.h"
#include "core/startup/GameInitSystem.h"
#include "data/save/store/SaveStrategy_Editor.h"
#include "engine/base/Platform.h"
#include "engine/base/Time.h"
#include "engine/core/ObjectFinder.h"
#include "engine/storage/AssetCatalogue.h"
#include "engine/storage/Resources.h"
#include "tests/core/startup/ContentOverlay.h"
#include "tests/core/startup/GatedAssetSource.h"
#include "tests/ui/flow/FlowFixture.h"
#include "ui/flow/GameInit.h"
#include "ui/popups/PopupUI_Message.h"
#include "ui/services/UiServices.h"
#include "ui/station/UIStation.h"

namespace {

class GameInitTest : public FlowFixture {
protected:
    // Searches anew on each call and gives null when no loader exists, so tests check the result
    // or call it once the scene is known to be loaded.
    static GameInit* Loader() { return engine::ObjectFinder::FindFirst<GameInit>(); }
};

// Started() is still false after this one frame, which shows that the version text and the bar's
// range were filled in before the loader's start step.
TEST_F(GameInitTest, TheVersionAndAnEmptyBarAreThereBeforeTheFirstFrame) {
    StartGame();
    StepFrame();  // the scene loads at the end of this frame
    ASSERT_TRUE(InScene("GameInit"));
    GameInit* loader = Loader();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->References().TextVer->GetText(), BaseSetting::Instance().VerString());
    EXPECT_FLOAT_EQ(loader->References().SlideLoading->MaxValue(), 1.0f);
    EXPECT_FLOAT_EQ(loader->References().SlideLoading->Value(), 0.0f);
    EXPECT_FALSE(loader->Started());
    EXPECT_TRUE(GameInit::UsesClassicNumberFormat());
}

// A new stream takes the global locale as it is constructed, so a locale with a decimal comma
// would print "1,5" here. The game is not started: the state after SetUp alone has to be right.
TEST_F(GameInitTest, NumbersAreWrittenWithAPointWhateverTheLanguage) {
    std::ostringstream text;
    text << 1.5;
    EXPECT_EQ(text.str(), "1.5");
    EXPECT_EQ(std::locale().name(), std::locale::classic().name());
}

TEST_F(GameInitTest, TheBarReachesEighteenNineteenthsAndTheTitleFollowsHalfASecondAfterTheEnd) {
    StartGame();
    StepFrame();
    GameInit* loader = Loader();
    ASSERT_NE(loader, nullptr);
    // These references point into the loading scene's objects, so they must not be used once the
    // title has replaced that scene.
    engine::ui::Slider& bar = *loader->References().SlideLoading;
    engine::ui::Text& status = *loader->References().TextLoadState;
    engine::ui::CanvasGroup& root = *loader->References().Root;

    float highest = 0.0f;
    // A negative value here and in valueAtFade means "not seen yet", so each is recorded once, at
    // the first frame that fits.
    long long endFrame = -1;
    float valueAtFade = -1.0f;
    bool sawGroupText = false;
    // The frame limit keeps a start that hangs from looping forever; the assertion after the loop
    // then reports it.
    while (!InScene("Title") && engine::Time::FrameCount() < MaxFrames) {
        StepFrame();
        // Has to come right after the step, before the bar, text or fade group of the old scene is
        // read.
        if (InScene("Title"))
            break;
        highest = std::max(highest, bar.Value());
        if (status.GetText().find("...") != std::string::npos)
            sawGroupText = true;
        // Both conditions are needed: the status text may be empty before the work is done, and
        // the count may reach 18 while the last text is still showing.
        if (endFrame < 0 && GameInitSystem::Preloadvalue >= 18.0f && status.GetText().empty())
            endFrame = engine::Time::FrameCount();
        if (valueAtFade < 0.0f && root.Alpha() < 1.0f)
            valueAtFade = bar.Value();
    }
    ASSERT_TRUE(InScene("Title"));
    EXPECT_TRUE(sawGroupText);
    // The bar's maximum is 1, so 18 finished steps of 19 leave it at about 0.947.
    EXPECT_NEAR(highest, 18.0f / 19.0f, 1e-4f) << "18 steps of 19: never the whole bar";
    EXPECT_GE(valueAtFade, 0.0f) << "the screen faded out";
    // An endFrame of -1 would make the difference below meaningless. Half a second is 30 frames at
    // 60 per second, and one more loads the scene, giving 31; the tolerance accepts 29 to 33.
    ASSERT_GE(endFrame, 0);
    // The title is requested 500 ms after the end and loads at the end of that frame.
    EXPECT_NEAR(static_cast<double>(engine::Time::FrameCount() - endFrame), 31.0, 2.0);
}

// Ten samples give nine gaps, and a turn every fifth frame falls into two of them. Were a turn to
// land on the first sample it would have nothing earlier to differ from, and only one would be
// seen, so the count also depends on sampling right after the scene loads.
TEST_F(GameInitTest, TheSpinnerTurnsByFortyFiveDegreesEveryFifthFrame) {
    StartGame();
    StepFrame();
    engine::RectTransform& spinner = *Loader()->References().RectTransformLoading;
    std::vector<float> angles;
    for (int i = 0; i < 10; ++i) {
        StepFrame();
        angles.push_back(spinner.LocalEulerAngles().z);
    }
    int steps = 0;
    for (size_t i = 1; i < angles.size(); ++i) {
        if (std::abs(angles[i] - angles[i - 1]) > 1e-3f) {
            ++steps;
            // The spinner turns towards smaller angles, so the new angle is taken from the old
            // one. Adding 360 before the remainder handles the wrap: from 0 to 315 gives 0 - 315 +
            // 360 = 45, and from 45 to 0 gives 405, which is again 45.
            const float turned = std::fmod(angles[i - 1] - angles[i] + 360.0f, 360.0f);
            EXPECT_NEAR(turned, 45.0f, 1e-2f);
        }
    }
    EXPECT_EQ(steps, 2);
}

// The label lookup of one group fails once, then works.
class FlakySource : public GatedAssetSource {
public:
    // The gate is opened at once, so the failing label is the one thing that differs from the
    // ordinary catalogue source.
    FlakySource() : GatedAssetSource(std::make_unique<CatalogueAssetSource>()) { Open(); }
    int failuresLeft = 1;
    std::vector<AssetLocation> LocationsWithLabel(std::string_view label) override {
        if (label == "Character" && failuresLeft > 0) {
            // Counted down before the throw, so the next lookup of the same label goes through to
            // the real source.
            --failuresLeft;
            throw std::runtime_error("disk read error");
        }
        return GatedAssetSource::LocationsWithLabel(label);
    }
};

// Records the table along with the key, as "UI/key", so the test can check both, and holds the
// close handler so the test decides when the player dismisses the notice.
class RecordingMessages : public IMessageCatalogue {
public:
    void DataTransmissionFailed(std::function<void(int)>) override {}
    void ConflictRequest(Action) override {}
    engine::Task<void> PoorConnection(Action) override { co_return; }
    engine::Task<void> CallFailed(int, Action) override { co_return; }
    void GameUpdateInfo(Action) override {}
    void Notice(const std::string& table, const std::string& key, Action onClose) override {
        keys.push_back(table + "/" + key);
        close = std::move(onClose);
    }
    std::vector<std::string> keys;
    std::function<void()> close;
};

TEST_F(GameInitTest, AGroupThatFailsShowsAMessageAndIsLoadedAgainOnceItCloses) {
    auto source = std::make_unique<FlakySource>();
    // Ownership moves to ResourceStation on the next line, so this plain pointer is kept for
    // reading the counter later; it does not own the source.
    FlakySource* flaky = source.get();
    ResourceStation::SetSource(std::move(source));
    auto messages = std::make_shared<RecordingMessages>();
    UiServices::SetMessages(messages);

    StartGame();
    ASSERT_TRUE(StepUntil([&messages] { return !messages->keys.empty(); }, MaxFrames));
    EXPECT_EQ(messages->keys, (std::vector<std::string>{std::string("UI/") + GameInit::PreloadFailedKey}));
    // Zero shows that the message came from the planned failure of the label lookup.
    EXPECT_EQ(flaky->failuresLeft, 0);
    StepFrames(120);
    EXPECT_TRUE(InScene("GameInit")) << "the loading screen waits for the player";

    // Closing is what sets off the second load. The lookup now succeeds, so the title follows and
    // the key count stays at one.
    messages->close();
    ASSERT_TRUE(StepUntilScene("Title"));
    EXPECT_TRUE(Log().Contains("preload of Character again"));
    EXPECT_EQ(messages->keys.size(), 1u);
}

class FailingTables : public ITableManager {
public:
    bool Init() override { return false; }
};

// The breaking step is a plain function pointer, so the lambdas given for it cannot capture
// anything and get the folder as an argument.
struct StartupFailureCase {
    const char* what;
    const char* key;
    // Breaks the game's content before the start.
    void (*breakContent)(const std::filesystem::path& folder);
};

// GoogleTest finds this by argument type and uses it to print the case by its name instead of its
// raw bytes.
void PrintTo(const StartupFailureCase& failure, std::ostream* out) {
    *out << failure.what;
}

class StartupFailureTest : public GameInitTest, public ::testing::WithParamInterface<StartupFailureCase> {};

// Shown on the loading screen and in the game's own message popup; the title never follows, closing
// the message quits and the save is never written.
TEST_P(StartupFailureTest, TheLoadingScreenShowsWhyAndTheGameGoesNoFurther) {
    // Runs after SetUp has pointed the engine at the normal content and before the game starts, so
    // the broken content is what the start meets. The fresh folder is separate from the data
    // folder in which the save is looked for.
    GetParam().breakContent(engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "ui-flow", "content"));
    StartGame();
    ASSERT_TRUE(StepUntil([] { return UIStation::Instance().IsPopupShow<PopupUI_Message>(); }, MaxFrames));
    const std::string text = LocalizationManager::GetTranslation(LocalizationTable::UI, GetParam().key);
    EXPECT_NE(text, GetParam().key) << "real words, with or without the string tables";
    EXPECT_EQ(text, StartupTexts::Find(StringTables::SelectedIndex(), "UI", GetParam().key));
    PopupUI_Message* message = UIStation::Instance().FindPopup<PopupUI_Message>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->TextContent->GetText(), text);
    ASSERT_NE(Loader(), nullptr);
    EXPECT_EQ(Loader()->References().TextLoadState->GetText(), text);
    EXPECT_FALSE(Log().Contains("may no longer be played"));

    // The popup stays open for all these frames; neither the title nor a quit may come before the
    // player closes it.
    StepFrames(240);
    EXPECT_TRUE(InScene("GameInit")) << "no title, no lobby";
    EXPECT_FALSE(engine::Platform::QuitRequested());
    message->ClickX();
    EXPECT_TRUE(engine::Platform::QuitRequested());
    // The quit request ends the run with exit code 0. The engine is shut down before the file
    // check, so a save written while leaving would be noticed too.
    EXPECT_EQ(GetEngine().Run(10), 0);
    GetEngine().Shutdown();
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / SaveStrategy_Editor::FileName));
}

// The three settings cases expect the same message key for a file that is absent, a folder with
// nothing in it and a file that does not parse.
INSTANTIATE_TEST_SUITE_P(
    Causes, StartupFailureTest,
    ::testing::Values(StartupFailureCase{"tables", GameInit::TablesFailedKey,
                                         [](const std::filesystem::path&) {
                                             // Replaces the table manager after SetUp, so the
                                             // content itself stays whole and Init returning false
                                             // is the one failure.
                                             CoreServices::SetTableManager(std::make_shared<FailingTables>());
                                         }},
                      StartupFailureCase{"settings missing", GameInit::SettingsFailedKey,
                                         [](const std::filesystem::path& folder) {
                                             // The overlay offers the normal content with this one
                                             // file left out, as std::nullopt asks.
                                             engine::Resources::SetRoot(MakeContentOverlay(
                                                 BRIM_CONTENT_DIR, folder, "SettingFile/BaseSetting.json",
                                                 std::nullopt));
                                             // The catalogue and the settings instance may already
                                             // hold data from the earlier root; both are dropped
                                             // so that the start reads from the new one.
                                             engine::AssetCatalogue::ResetMain();
                                             BaseSetting::DestroyInstance();
                                         }},
                      StartupFailureCase{"empty content folder", GameInit::SettingsFailedKey,
                                         [](const std::filesystem::path& folder) {
                                             // No settings and no string tables: the words still show.
                                             engine::Resources::SetRoot(folder);
                                             engine::AssetCatalogue::ResetMain();
                                             BaseSetting::DestroyInstance();
                                         }},
                      StartupFailureCase{"settings broken", GameInit::SettingsFailedKey,
                                         [](const std::filesystem::path& folder) {
                                             // The text ends right after the colon, so the file is
                                             // found but is not valid JSON.
                                             engine::Resources::SetRoot(MakeContentOverlay(
                                                 BRIM_CONTENT_DIR, folder, "SettingFile/BaseSetting.json",
                                                 "{\"_appVer\": "));
                                             engine::AssetCatalogue::ResetMain();
                                             BaseSetting::DestroyInstance();
                                         }}),
    [](const ::testing::TestParamInfo<StartupFailureCase>& info) {
        // GoogleTest accepts letters, digits and underscores in these names, so "settings missing"
        // becomes "settings_missing". The results must also differ from each other.
        std::string name = info.param.what;
        for (char& c : name)
            c = c == ' ' ? '_' : c;
        return name;
    });

}  // namespace

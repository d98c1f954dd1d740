/*
 * Runs the start-up sequence of GameInitSystem and BRIMDataManager and the asset preload after it,
 * with services that record their calls. The order of the steps is read from ServiceCalls, while
 * the preload is followed through its text, rate and completion callbacks. Asset sources, settings
 * and progress values are static, so a test installs its own before it starts the sequence. The
 * last tests make the tables or the build settings fail and check that the start-up stops before
 * the sign-in and the save.
 */
#include "core/startup/GameInitSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/assets/CatalogueAssetSource.h"
#include "core/assets/ResourceStation.h"
#include "core/localization/LocalizationManager.h"
#include "core/presentation/SceneBgObj.h"
#include "core/presentation/TouchPanel.h"
#include "core/scenes/SceneChangeData.h"
#include "core/services/CoreServices.h"
#include "core/settings/BaseSetting.h"
#include "core/settings/PreferenceSystem.h"
#include "core/sound/ComBGMPlayer.h"
#include "core/sound/SoundManager.h"
#include "core/startup/BRIMDataManager.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/AssetCatalogue.h"
#include "engine/storage/Resources.h"
#include "tests/core/startup/ContentOverlay.h"
#include "tests/core/startup/GatedAssetSource.h"
#include "tests/core/startup/StartupContentFixture.h"

namespace {

class GameInitSystemTest : public StartupContentFixture {
protected:
    // Runs the start-up sequence as the first scene does (not awaited) until it has ended.
    void RunDataInitialize() {
        engine::Task<void> init = GameInitSystem::DataInitialize();
        ASSERT_TRUE(StepUntil([&init] { return init.IsCompleted(); }));
        init.Result();
        // The checks that follow see the state two frames after the sequence has ended, not the
        // moment of its end.
        StepFrames(2);
    }

    // The position among the persistent root objects of the one carrying T (-1 when none).
    template <typename T>
    static int PersistentIndexOf() {
        // The roots are searched from the front, so the result is the lowest position of a T. The
        // order test below relies on new persistent objects being placed behind the older ones.
        const engine::Scene& persistent = engine::SceneManager::PersistentArea();
        for (int i = 0; i < persistent.RootCount(); ++i) {
            if (persistent.Root(i).GetComponent<T>() != nullptr)
                return i;
        }
        return -1;
    }

    // What one preload run reported. The lists rates and rateFrames grow together, so the same
    // index in both belongs to one report. The field ratesAtCallback keeps how many rates had come
    // when the completion callback ran, which shows the order of the two.
    struct PreloadRecord {
        std::vector<std::string> texts;
        std::vector<float> rates;
        std::vector<long long> rateFrames;
        int callbacks = 0;
        size_t ratesAtCallback = 0;
    };

    // The three callbacks hold a reference to the record, so it has to live as long as frames of
    // the preload are stepped.
    void StartPreload(PreloadRecord& record) {
        GameInitSystem::RunPreload(
            [&record] {
                ++record.callbacks;
                record.ratesAtCallback = record.rates.size();
            },
            [&record](const std::string& text) { record.texts.push_back(text); },
            [&record](float rate) {
                record.rates.push_back(rate);
                record.rateFrames.push_back(engine::Time::FrameCount());
            });
    }

    // Builds the expected status text from the same translations the preload uses, so the tests
    // hold in whatever language is active. For the group MapBg it is the word for loading, three
    // dots, two spaces and the translation of "Bundle_MapBg".
    static std::string GroupText(eBundle bundle) {
        return LocalizationManager::GetTranslation(LocalizationTable::Com, "Loading") + "...  " +
               LocalizationManager::GetTranslation(LocalizationTable::UI,
                                                   "Bundle_" + std::string(BundleName(bundle)));
    }
};

TEST_F(GameInitSystemTest, DataInitializeRunsTheStartUpStepsInOrder) {
    RunDataInitialize();

    // The shipped desktop settings choose local mode; offline, nobody is signed in and the local
    // save is loaded.
    EXPECT_EQ(ServiceCalls(), (std::vector<std::string>{
                                         "APIManager.ChooseAPI local",
                                         "DpiSystem.SetDPI",
                                         "TableManager.Init",
                                         "LocalSaveDataSystem.initialization",
                                         "SongRecordManager.initialization",
                                         "SongLib.DataInitialize",
                                         "SingerData.DataInitialize",
                                         "RemoteSyetem.InitializeRemoteConfigAsync",
                                         "AdsManager.Init",
                                         "SocialManager.Init",
                                         "AnalyticsManager.InitializeAsync",
                                         "LoginManager.CheckInternetConnection",
                                         "SaveDataSystem.Load",
                                     }));
    EXPECT_TRUE(BRIMDataManager::IsInit());
    EXPECT_TRUE(ResourceStation::IsInitialized());
    EXPECT_TRUE(LocalizationManager::Initialized());
    // Both flags stay false because the offline path loads the save without starting a fetch.
    EXPECT_FALSE(GameInitSystem::IsFetching());
    EXPECT_FALSE(GameInitSystem::IsFetchFinish());
}

TEST_F(GameInitSystemTest, PersistentObjectsAreCreatedTouchSoundMusicBackground) {
    RunDataInitialize();
    const int touch = PersistentIndexOf<TouchPanel>();
    const int sound = PersistentIndexOf<SoundManager>();
    const int music = PersistentIndexOf<ComBGMPlayer>();
    const int background = PersistentIndexOf<SceneBgObj>();
    // A missing object has position -1. Once touch is known to be at least 0, the strict
    // comparisons also prove that the other three exist, each behind the one before.
    ASSERT_GE(touch, 0);
    EXPECT_LT(touch, sound);
    EXPECT_LT(sound, music);
    EXPECT_LT(music, background);

    engine::SceneManager::RegisterScene("Elsewhere", [] {});
    engine::SceneManager::LoadScene("Elsewhere");
    StepFrame();
    // An unchanged position also means that no persistent object in front of this one was lost in
    // the scene load.
    EXPECT_EQ(PersistentIndexOf<SoundManager>(), sound) << "they survive scene loads";
}

TEST_F(GameInitSystemTest, PreloadFormatTakesTheLoadingTextAndOnePlaceholder) {
    // Before the start-up the format is just three dots. Once the localization is ready it gains
    // the translated loading word and the placeholder {0} for the group's name.
    EXPECT_EQ(GameInitSystem::PreloadFormat, "...");
    RunDataInitialize();
    EXPECT_EQ(GameInitSystem::PreloadFormat,
              LocalizationManager::GetTranslation(LocalizationTable::Com, "Loading") + "...  {0}");
}

TEST_F(GameInitSystemTest, WaitsForTheAssetSystemBeforeTheGlobalInitialisation) {
    auto gated = std::make_unique<GatedAssetSource>(std::make_unique<CatalogueAssetSource>());
    // The reference is taken before the pointer is moved into ResourceStation, which owns the
    // source from then on. It lets the test open the gate later.
    GatedAssetSource& gate = *gated;
    ResourceStation::SetSource(std::move(gated));

    engine::Task<void> init = GameInitSystem::DataInitialize();
    StepFrames(5);
    std::vector<std::string> before = ServiceCalls();
    // Loading the tables is the last step before the wait for the asset system, so after five
    // frames with a closed gate nothing may have followed it.
    EXPECT_EQ(before.back(), "TableManager.Init");
    EXPECT_FALSE(BRIMDataManager::IsInit());
    EXPECT_FALSE(init.IsCompleted());

    gate.Open();
    ASSERT_TRUE(StepUntil([&init] { return init.IsCompleted(); }));
    EXPECT_TRUE(BRIMDataManager::IsInit());
}

TEST_F(GameInitSystemTest, GlobalInitialisationRunsOncePerProcess) {
    BRIMDataManager::DataInitialize();
    // The second call must return without repeating the work. One count is taken near the start of
    // the sequence and one further on.
    BRIMDataManager::DataInitialize();
    std::vector<std::string> calls = ServiceCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "LocalSaveDataSystem.initialization"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "SongLib.DataInitialize"), 1);
}

TEST_F(GameInitSystemTest, TheCharacterLastChosenForSongsComesBackAtStartUp) {
    PreferenceSystem::SetLastCharID(3);
    // The reset clears the value held in memory, so the 3 found below can only have come from the
    // stored preference.
    SceneChangeData::Reset();
    BRIMDataManager::DataInitialize();
    EXPECT_EQ(SceneChangeData::CharID, 3);
}

TEST_F(GameInitSystemTest, LyricsReloadWhenTheLanguageChanges) {
    BRIMDataManager::DataInitialize();
    // The initialisation has made calls of its own; clearing them leaves only those caused by the
    // language change.
    journal->calls.clear();
    // The new index must differ from the current one, or there would be no change to react to: 3
    // becomes 2, and any other index becomes 3.
    LocalizationManager::ChangeLanguage(
        LocalizationManager::StoredIndexOf(LocalizationManager::Language()) == 3 ? 2 : 3);
    StepFrames(2);
    std::vector<std::string> calls = ServiceCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "SongLyricsLib.ReloadDatas"), 1);
}

// One run of the preload over the sample content: progress, status texts and the cache.
TEST_F(GameInitSystemTest, PreloadRunsTheEighteenGroupsInOrder) {
    RunDataInitialize();
    PreloadRecord record;
    StartPreload(record);
    ASSERT_TRUE(StepUntil([&record] { return record.callbacks > 0; }));
    StepFrames(3);

    // The maximum is one more than the number of groups. The rates run from 1/19, about 0.05, to
    // 18/19, about 0.95, so the preload itself never reports a full bar.
    EXPECT_EQ(GameInitSystem::Preloadmax, 19.0f);
    ASSERT_EQ(record.rates.size(), 18u);
    for (size_t k = 0; k < record.rates.size(); ++k) {
        EXPECT_FLOAT_EQ(record.rates[k], static_cast<float>(k + 1) / 19.0f) << "step " << k + 1;
        if (k > 0) {
            EXPECT_GT(record.rateFrames[k], record.rateFrames[k - 1]) << "one frame at least per group";
        }
    }
    EXPECT_EQ(record.callbacks, 1);
    EXPECT_EQ(record.ratesAtCallback, 18u) << "the callback comes after the last group";

    // Each group shows its text twice and an empty text clears the line at the end, which makes 2
    // * 18 + 1 = 37 texts.
    std::vector<std::string> expectedTexts;
    for (eBundle bundle : GameInitSystem::PreloadGroups()) {
        expectedTexts.push_back(GroupText(bundle));
        expectedTexts.push_back(GroupText(bundle));
    }
    expectedTexts.push_back("");
    EXPECT_EQ(record.texts, expectedTexts);
    ASSERT_EQ(GameInitSystem::PreloadGroups().size(), 18u);
    EXPECT_EQ(GameInitSystem::PreloadGroups().front(), eBundle::TextAsset);
    EXPECT_EQ(GameInitSystem::PreloadGroups().back(), eBundle::Material);

    engine::Task<std::vector<AssetLocation>> lookup =
        ResourceStation::GetResourceLocations(eBundle::TextAsset);
    ASSERT_TRUE(StepUntil([&lookup] { return lookup.IsCompleted(); }));
    // Every text asset of the group must be in the pool by now, under the key made of its bundle
    // and name. Entries of another kind under the same label are not part of this check.
    for (const AssetLocation& location : lookup.Result()) {
        if (location.kind != "text")
            continue;
        EXPECT_TRUE(ResourceStation::PoolHasObject(AssetType::Text,
                                                   ResourceStation::Key(eBundle::TextAsset, location.name)))
            << location.address;
    }
}

TEST_F(GameInitSystemTest, APictureGroupsRateComesOnlyOnceEveryPictureOfItIsATexture) {
    ResourceStation::SetSource(std::make_unique<CatalogueAssetSource>());
    RunDataInitialize();
    // At each rate: the pictures of the groups reported so far that are not yet textures.
    std::vector<std::string> notYetTextures;
    size_t reported = 0;
    GameInitSystem::RunPreload(
        [] {}, [](const std::string&) {},
        [&](float) {
            // Rates come in group order, so the count of earlier reports is the index of the group
            // this one belongs to. The first rate reads index 0 and leaves the count at 1.
            const eBundle bundle = GameInitSystem::PreloadGroups()[reported++];
            // These five groups take no part in the picture check, but they have already been
            // counted above, so the index stays in step.
            if (bundle == eBundle::TextAsset || bundle == eBundle::MapObject || bundle == eBundle::Particle ||
                bundle == eBundle::SpriteAtlas || bundle == eBundle::Material)
                return;
            for (const AssetLocation& location :
                 ResourceStation::Source().LocationsWithLabel(BundleName(bundle))) {
                // The pool is looked at inside the callback, at the moment of the report. A check
                // after the whole preload would miss a picture that became a texture too late.
                if (!ResourceStation::PoolHasObject(AssetType::Texture,
                                                    ResourceStation::Key(bundle, location.name)))
                    notYetTextures.push_back(location.address);
            }
        });
    ASSERT_TRUE(StepUntil([&reported] { return reported == 18; }, 3000));
    // The message is put together only when the check fails, so front is not called on an empty
    // list.
    EXPECT_TRUE(notYetTextures.empty())
        << notYetTextures.size() << " pictures, the first " << notYetTextures.front();
    // Guards against an empty pass: if the lookups had found no pictures, the list above would be
    // empty as well.
    EXPECT_GE(ResourceStation::PoolCount(AssetType::Texture), 60u);
}

TEST_F(GameInitSystemTest, AGroupThatFailsToLoadIsLoggedAndThePreloadGoesOn) {
    auto source = std::make_unique<GatedAssetSource>(std::make_unique<CatalogueAssetSource>());
    // The gate is opened at once, since only the failing label of this source is wanted here. Both
    // are set before the pointer is moved away.
    source->Open();
    source->failingLabel = "MapBg";
    ResourceStation::SetSource(std::move(source));
    RunDataInitialize();

    PreloadRecord record;
    StartPreload(record);
    ASSERT_TRUE(StepUntil([&record] { return record.callbacks > 0; }));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "MapBg"));
    EXPECT_EQ(record.rates.size(), 17u) << "the failed group reports no rate";
    // There are 17 rates, yet the last is 18/19: the failed group still advances the progress
    // value and only its report is left out.
    EXPECT_FLOAT_EQ(record.rates.back(), 18.0f / 19.0f);
}

TEST_F(GameInitSystemTest, PreloadBeforeTheFormatIsSetShowsThreeDots) {
    // The start-up sequence is deliberately not run, so the format has no placeholder and the
    // group's name does not show up in the text.
    PreloadRecord record;
    StartPreload(record);
    // No frame has been stepped, so the first text must come from within RunPreload itself. The
    // assertion also protects the access to the first element.
    ASSERT_FALSE(record.texts.empty());
    EXPECT_EQ(record.texts.front(), "...");
}

TEST_F(GameInitSystemTest, BaseUiStepLoadsNothingButCounts) {
    RunDataInitialize();
    std::vector<std::string> texts;
    std::vector<float> rates;
    GameInitSystem::InfoUpdateAction = [&texts](const std::string& text) { texts.push_back(text); };
    GameInitSystem::PreloadRateAction = [&rates](float rate) { rates.push_back(rate); };
    // A start value of 4 makes the step visible: it must end at 5. The expected rate divides by
    // the initial maximum because no preload has run to set another.
    GameInitSystem::Preloadvalue = 4.0f;

    engine::Task<void> step = GameInitSystem::PreloadBaseUI();
    EXPECT_FALSE(step.IsCompleted()) << "it waits one frame";
    StepFrame();
    EXPECT_TRUE(step.IsCompleted());
    EXPECT_EQ(GameInitSystem::Preloadvalue, 5.0f);
    EXPECT_EQ(texts, (std::vector<std::string>{GroupText(eBundle::MainUI)}));
    EXPECT_EQ(rates, (std::vector<float>{5.0f / GameInitSystem::InitialPreloadmax}));
}

// Reports a failed load and records nothing, so "TableManager.Init" is missing from the call list
// of the test that installs it.
class FailingTables : public ITableManager {
public:
    bool Init() override { return false; }
};

// Compares whole entries: "APIManager.ChooseAPI" would not match "APIManager.ChooseAPI local". A
// check that a call is absent therefore needs its full text.
bool Has(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

TEST_F(GameInitSystemTest, TablesThatDoNotLoadStopTheStartUpBeforeTheSignInAndTheSave) {
    // The replacement has to be in place before the sequence starts, because the tables are loaded
    // early in it.
    CoreServices::SetTableManager(std::make_shared<FailingTables>());
    RunDataInitialize();
    EXPECT_EQ(GameInitSystem::Failure(), GameInitSystem::StartupFailure::Tables);
    EXPECT_TRUE(
        Log().Contains(engine::LogLevel::Error, "the data tables did not load; the game cannot start"));
    EXPECT_EQ(ServiceCalls(),
              (std::vector<std::string>{"APIManager.ChooseAPI local", "DpiSystem.SetDPI"}));
    EXPECT_FALSE(BRIMDataManager::IsInit());
    // What the error message needs.
    EXPECT_TRUE(ResourceStation::IsInitialized());
    EXPECT_TRUE(LocalizationManager::Initialized());
}

TEST_F(GameInitSystemTest, AStartUpThatWorksReportsNoFailure) {
    RunDataInitialize();
    EXPECT_FALSE(GameInitSystem::StartupFailed());
}

// One way for the build settings to be unusable. The field what doubles as the test's name, so it
// may hold only letters, digits and underscores.
struct SettingsCase {
    const char* what;
    std::optional<std::string> text;  // nothing: the file is missing
};

void PrintTo(const SettingsCase& settings, std::ostream* out) {
    *out << settings.what;
}

class BrokenSettingsTest : public GameInitSystemTest, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(BrokenSettingsTest, SettingsThatDoNotLoadStopTheStartUpAndSaySo) {
    const std::filesystem::path content =
        engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "core-startup", "content");
    // Only BaseSetting.json differs from the shipped content, so a failure can be put down to that
    // file alone.
    engine::Resources::SetRoot(
        MakeContentOverlay(BRIM_CONTENT_DIR, content, "SettingFile/BaseSetting.json", GetParam().text));
    // The catalogue and the settings instance are dropped after the root has changed, so that
    // neither carries over what was read from the content before.
    engine::AssetCatalogue::ResetMain();
    BaseSetting::DestroyInstance();

    RunDataInitialize();
    EXPECT_EQ(GameInitSystem::Failure(), GameInitSystem::StartupFailure::Settings);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error,
                               "the build settings SettingFile/BaseSetting are missing or unreadable"));
    const std::vector<std::string> calls = ServiceCalls();
    // The settings are needed before the tables, so this failure stops the sequence earlier than
    // FailingTables does, where the API had already been chosen.
    EXPECT_FALSE(Has(calls, "TableManager.Init"));
    EXPECT_FALSE(Has(calls, "LoginManager.CheckInternetConnection"));
    EXPECT_FALSE(Has(calls, "SaveDataSystem.Load"));
    EXPECT_FALSE(BRIMDataManager::IsInit());
}

// The three cases are no file at all, JSON that ends inside a nested object, and valid JSON whose
// top level is an array. The last one shows that text which parses is not enough: the settings
// must be an object.
INSTANTIATE_TEST_SUITE_P(Files, BrokenSettingsTest,
                         ::testing::Values(SettingsCase{"missing", std::nullopt},
                                           SettingsCase{"cut_short", "{\"_appVer\": {\"Ver\": 1"},
                                           SettingsCase{"not_an_object", "[1, 2, 3]"}),
                         [](const ::testing::TestParamInfo<SettingsCase>& info) { return info.param.what; });

}  // namespace

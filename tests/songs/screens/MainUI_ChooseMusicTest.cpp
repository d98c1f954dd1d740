#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/localization/LocalizationManager.h"
#include "core/settings/PreferenceSystem.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/songs/SongSheet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/RecyclingScroller.h"
#include "engine/ui/Text.h"
#include "screens/settings/MainUI_Setting.h"
#include "songs/SongData.h"
#include "songs/SongLib.h"
#include "songs/screens/ElementSong.h"
#include "songs/screens/ElementSongMain.h"
#include "songs/screens/GroupSongInfo.h"
#include "songs/screens/MainUI_ChooseMusic.h"
#include "songs/screens/MainUI_SongInfo.h"
#include "songs/screens/SongScrollView.h"
#include "tests/songs/screens/SongScreensFixture.h"
#include "ui/popups/PopupUI_Message.h"
#include "ui/popups/PopupUI_OptionsWindow.h"
#include "widgets/popups/PopupUI_RewardSong.h"
#include "widgets/popups/PopupUI_TutorialGame.h"
#include "widgets/screen/GroupAccountTop.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

namespace songs_screens_test {
namespace {

using screens_test::ScreensFixture;

SongSheet Row(int id, const std::string& name, std::array<std::string, 4> codes) {
    SongSheet row;
    row.Index = std::to_string(id);
    row.Id = id;
    row.Sort = id;
    row.Sortsong = 100 - id;
    row.Sortartist = id;
    row.Songname = name;
    row.Songartist = "Artist " + std::to_string(id);
    row.Bpm = "120";
    row.Diff1 = 2.0f;
    row.Diff2 = 5.0f;
    row.Diff3 = 8.0f;
    row.Diff4 = 10.0f;
    row.Diff5 = -1.0f;
    row.D2unlock = codes[0];
    row.D3unlock = codes[1];
    row.D4unlock = codes[2];
    row.D5unlock = codes[3];
    row.Unlocktype = 0;
    return row;
}

// Failure handlers that only note the failure: they run neither the repeat nor the give-up.
class NoticeOnlyFailures : public IApiFailures {
public:
    void DoError(int code, const std::string&, Action, Action) override { codes.push_back(code); }
    void DoError_IAP(int code, const std::string&, Action, Action) override { codes.push_back(code); }
    std::vector<int> codes;
};

// A top-up popup that never answers.
class SilentShortage : public IItemShortage {
public:
    void Show(std::vector<ItemValueStateData> needs, bool, std::function<void(bool)>) override {
        shown.push_back(needs.empty() ? 0 : needs[0].Cnt);
    }
    std::vector<int> shown;
};

class MainUI_ChooseMusicTest : public SongScreens<ScreensFixture> {
protected:
    // The song selection opened on that song and difficulty, once it takes input.
    MainUI_ChooseMusic* Open(int songId, int difficulty) {
        MGSysteam::Difficulty = difficulty;
        MGSysteam::SaveDifficulty();
        MGSysteam::SetSongID(songId);
        MainUI_ChooseMusic* screen = Screen<MainUI_ChooseMusic>();
        EXPECT_NE(screen, nullptr);
        if (screen == nullptr)
            return nullptr;
        screen->ShowAction();
        EXPECT_TRUE(StepUntil([&] { return screen->IsShow() && !screen->IsBusy(); }, 300));
        StepFrames(5);
        return screen;
    }
    static std::shared_ptr<SongData> Selected(MainUI_ChooseMusic& screen) {
        return screen.songScrollView->GetNowElementSongData();
    }
};

// Each press of the sort button re-sorts the carousel and keeps the selected song selected; the
// fifth press is back at the default order.
TEST_F(MainUI_ChooseMusicTest, TheSelectionStaysAcrossEveryReSort) {
    MainUI_ChooseMusic* screen = Open(3, 2);
    ASSERT_NE(screen, nullptr);
    const std::shared_ptr<SongData> chosen = Selected(*screen);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->SongID, 3);
    const char* labels[] = {"Difficulty", "SongName", "SongArtist", "Score", "Default"};
    for (int press = 0; press < 5; ++press) {
        SCOPED_TRACE(labels[press]);
        screen->ClickSort();
        EXPECT_TRUE(StepUntil([&] { return !screen->IsBusy(); }, 60));
        StepFrames(3);
        EXPECT_EQ(static_cast<int>(SongLib::SortSelect()), (press + 1) % 5);
        EXPECT_EQ(screen->TextSort->GetText(),
                  LocalizationManager::GetTranslation(LocalizationTable::MainGame, labels[press]));
        EXPECT_EQ(Selected(*screen), chosen);
        EXPECT_EQ(screen->elementSongMain->songData, chosen);
        EXPECT_EQ(MGSysteam::SongID, 3);
        EXPECT_TRUE(screen->IsShow());
    }
}

// The filter narrows the carousel to the unlocked songs and back, relabelling its button.
TEST_F(MainUI_ChooseMusicTest, TheFilterNarrowsTheCarouselToUnlockedSongs) {
    MainUI_ChooseMusic* screen = Open(1, 2);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->songScrollView->Count(), static_cast<int>(SongLib::List(2).size()));
    screen->ClickFolder();
    EXPECT_TRUE(StepUntil([&] { return !screen->IsBusy(); }, 60));
    EXPECT_EQ(screen->songScrollView->Count(), static_cast<int>(SongLib::UnlockedList(2).size()));
    EXPECT_EQ(screen->TextFolder->GetText(),
              LocalizationManager::GetTranslation(LocalizationTable::MainGame, "Unlock"));
    screen->ClickFolder();
    EXPECT_TRUE(StepUntil([&] { return !screen->IsBusy(); }, 60));
    EXPECT_EQ(screen->songScrollView->Count(), static_cast<int>(SongLib::List(2).size()));
    EXPECT_EQ(screen->TextFolder->GetText(),
              LocalizationManager::GetTranslation(LocalizationTable::MainGame, "NONE"));
}

class StartFailuresTest : public MainUI_ChooseMusicTest {
protected:
    void SetUp() override {
        MainUI_ChooseMusicTest::SetUp();
        if (HasFatalFailure())
            return;
        SongLib::Reset();
        // Song 10: chart 2 for 80 music coins, chart 3 behind a price that does not exist.
        SongLib::Build({Row(10, "Locked Tide", {"C2", "C99", "0", "-1"})}, {});
        SongLib::isInitialized = true;
        SongLib::ResetSorting();
        failures = std::make_shared<NoticeOnlyFailures>();
        ScreenWidgetServices::SetFailures(failures);
        shortage = std::make_shared<SilentShortage>();
        ScreenWidgetServices::SetItemShortage(shortage);
    }
    std::shared_ptr<NoticeOnlyFailures> failures;
    std::shared_ptr<SilentShortage> shortage;
};

// Every way a start of a locked chart can end gives the screen its input back, also when the popup
// it waits on is closed without its callback or the failure handler runs neither repeat nor give-up.
TEST_F(StartFailuresTest, EveryFailedStartGivesTheInputBack) {
    struct Case {
        const char* name;
        int difficulty;
        bool signedIn;
        bool online;
        int coins;
        std::function<void()> after;
        // The flow waits on a popup (the standard messages may give the input back at once).
        bool waits = true;
    };
    auto closeAll = [this] { Station().HideAllPopup_NoCallBack(); };
    auto refusedPurchase = [this] {
        profile->purchase = ServerAPIResultOf<bool>::Fail(1001, "refused");
        auto* prompt = Station().FindPopup<PopupUI_OptionsWindow>();
        ASSERT_NE(prompt, nullptr);
        prompt->ClickBuy();
    };
    auto unlocksNothing = [this] {
        profile->purchase = ServerAPIResultOf<bool>::Success(false);
        auto* prompt = Station().FindPopup<PopupUI_OptionsWindow>();
        ASSERT_NE(prompt, nullptr);
        prompt->ClickBuy();
    };
    const Case cases[] = {
        {"nobody signed in", 2, false, true, 100, nullptr, false},
        {"no network", 2, true, false, 100, nullptr, false},
        {"a chart not for sale, its message closed without callbacks", 3, true, true, 100, closeAll},
        {"the purchase prompt closed without callbacks", 2, true, true, 100, closeAll},
        {"the purchase refused, the handler only notes it", 2, true, true, 100, refusedPurchase},
        {"the purchase unlocks nothing", 2, true, true, 100, unlocksNothing},
        {"a top-up that never answers", 2, true, true, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        network->reachable = c.online;
        if (c.signedIn)
            SignIn();
        else
            api->account.user = nullptr;
        const int coins = SaveDataSystem::Instance().Get_MusicCoin();
        SaveDataSystem::Instance().Add_ItemValueStateData(SaveDataSystem::MusicCoinID, c.coins - coins);
        MainUI_ChooseMusic* screen = Open(10, c.difficulty);
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(Selected(*screen) ? Selected(*screen)->SongID : 0, 10);
        screen->ClickStart();
        if (c.waits)
            EXPECT_TRUE(screen->IsWait()) << "the start takes the input";
        StepSeconds(1.0);
        if (c.after)
            c.after();
        StepSeconds(2.0);
        EXPECT_TRUE(screen->IsShow()) << "the screen takes input again";
        Station().HideAllPopup_NoCallBack();
        StepSeconds(0.5);
    }
    EXPECT_EQ(shortage->shown, std::vector<int>{80}) << "the top-up asks for the full price";
    EXPECT_EQ(failures->codes, std::vector<int>{1001});
}

// A bought chart is announced with the song's unlock popup; once it closes, the screen takes input
// again.
TEST_F(StartFailuresTest, ABoughtChartShowsItsUnlockPopupAndThenTheInputComesBack) {
    network->reachable = true;
    SignIn();
    const int coins = SaveDataSystem::Instance().Get_MusicCoin();
    SaveDataSystem::Instance().Add_ItemValueStateData(SaveDataSystem::MusicCoinID, 100 - coins);
    MainUI_ChooseMusic* screen = Open(10, 2);
    ASSERT_NE(screen, nullptr);
    screen->ClickStart();
    StepSeconds(1.0);
    auto* prompt = Station().FindPopup<PopupUI_OptionsWindow>();
    ASSERT_NE(prompt, nullptr);
    prompt->ClickBuy();
    ASSERT_TRUE(StepUntil(
        [&] {
            PopupUI_RewardSong* popup = Station().FindPopup<PopupUI_RewardSong>();
            return popup != nullptr && popup->IsShow();
        },
        180))
        << "the chart's unlock popup";
    PopupUI_RewardSong* popup = Station().FindPopup<PopupUI_RewardSong>();
    EXPECT_TRUE(popup->ObjPatternChart->ActiveSelf());
    EXPECT_EQ(popup->TextSongName->GetText(), "Locked Tide");
    EXPECT_FALSE(screen->IsShow()) << "the input waits for the popup";
    popup->ClickX();
    EXPECT_TRUE(StepUntil([&] { return screen->IsShow(); }, 180));
}

// The header (title, artist, tempo) and the settings button sit clear of the top bar and of its slide
// button once the bar is shown.
TEST_F(MainUI_ChooseMusicTest, TheHeaderStaysClearOfTheTopBar) {
    MainUI_ChooseMusic* screen = Open(2, 2);
    ASSERT_NE(screen, nullptr);
    StepSeconds(1.0);
    engine::GameObject& bar = screen->groupAccountTop->GetGameObject();
    ASSERT_TRUE(bar.ActiveInHierarchy());
    struct Area {
        float left, bottom, right, top;
    };
    auto areaOf = [](const engine::GameObject& object) {
        Area area{1e9f, 1e9f, -1e9f, -1e9f};
        for (const engine::Vector3& corner : object.GetRectTransform()->WorldCorners()) {
            area.left = std::min(area.left, corner.x);
            area.right = std::max(area.right, corner.x);
            area.bottom = std::min(area.bottom, corner.y);
            area.top = std::max(area.top, corner.y);
        }
        return area;
    };
    auto apart = [](const Area& a, const Area& b) {
        return a.right <= b.left || b.right <= a.left || a.top <= b.bottom || b.top <= a.bottom;
    };
    std::vector<const engine::GameObject*> bars;
    const engine::GameObject* body = bar.FindChild("Body");
    ASSERT_NE(body, nullptr);
    for (const char* part : {"ImageBar", "ButtonPanel"}) {
        const engine::GameObject* found = body->FindChild(part);
        ASSERT_NE(found, nullptr) << part;
        bars.push_back(found);
    }
    const std::pair<const char*, const engine::GameObject*> header[] = {
        {"the title", &screen->TextSongName->GetGameObject()},
        {"the artist", &screen->TextArtistName->GetGameObject()},
        {"the tempo", &screen->TextBPM->GetGameObject()},
        {"the settings button", &screen->ButtonSetting->GetGameObject()},
    };
    for (const auto& [what, object] : header) {
        for (const engine::GameObject* part : bars)
            EXPECT_TRUE(apart(areaOf(*object), areaOf(*part))) << what << " and " << part->Name();
    }
}

// The best score and its Perfect+ count lie within the selected song's panel, clear of its frame
// however long the figures grow.
TEST_F(MainUI_ChooseMusicTest, TheBestScoreStaysClearOfThePanelsFrame) {
    MainUI_ChooseMusic* screen = Open(2, 2);
    ASSERT_NE(screen, nullptr);
    screen->TextHighestScore->SetText("1000000");
    screen->TextHighestPerfect->SetText("P+1000");
    StepFrames(2);
    const engine::GameObject* element = screen->TextHighestPerfect->GetGameObject().Parent();
    ASSERT_NE(element, nullptr);
    const engine::GameObject* panel = element->FindChild("ImagePanel");
    ASSERT_NE(panel, nullptr);
    const auto outer = panel->GetRectTransform()->WorldCorners();
    // The panel's picture draws its frame this far in from its edge (in layout units).
    const float Frame = 20.0f * (outer[2].x - outer[0].x) / panel->GetRectTransform()->Size().x;
    for (const engine::ui::Text* label : {screen->TextHighestScore.Get(), screen->TextHighestPerfect.Get()}) {
        const auto corners = label->GetGameObject().GetRectTransform()->WorldCorners();
        const std::string name = label->GetGameObject().Name();
        EXPECT_GE(corners[0].x, outer[0].x + Frame) << name;
        EXPECT_LE(corners[2].x, outer[2].x - Frame) << name;
        EXPECT_GE(corners[0].y, outer[0].y + Frame) << name;
        EXPECT_LE(corners[2].y, outer[2].y - Frame) << name;
    }
}

// A click on any cell beside the selected one scrolls the carousel to it: on the first visit (the
// cells made while the screen is shown) and after a re-sort.
TEST_F(MainUI_ChooseMusicTest, EveryNeighbourCellTakesAClick) {
    MainUI_ChooseMusic* screen = Open(3, 2);
    ASSERT_NE(screen, nullptr);
    engine::ui::RecyclingScroller& scroller = *screen->songScrollView->Scroller;
    auto clickEachNeighbour = [&](const char* when) {
        SCOPED_TRACE(when);
        for (int step : {+1, -1, +1, +1}) {
            const int from = screen->songScrollView->NowSelectIndex();
            // The neighbour on that side, or on the other at an end of the list.
            const int to = scroller.CellAt(from + step) != nullptr ? from + step : from - step;
            engine::GameObject* cell = scroller.CellAt(to);
            ASSERT_NE(cell, nullptr) << "cell " << to << " is visible";
            ElementSong* song = cell->GetComponent<ElementSong>();
            ASSERT_NE(song, nullptr);
            song->ButtonThis->Press();
            StepSeconds(0.6);
            EXPECT_EQ(screen->songScrollView->NowSelectIndex(), to) << "a click on cell " << to;
        }
    };
    clickEachNeighbour("the first visit");
    screen->ClickSort();
    StepSeconds(1.0);
    clickEachNeighbour("after sorting");
}

// "How to play" opens the game tutorial with its pages: a picture and a text for each, in the language.
TEST_F(MainUI_ChooseMusicTest, HowToPlayOpensTheGameTutorialWithItsPages) {
    MainUI_ChooseMusic* screen = Open(1, 1);
    ASSERT_NE(screen, nullptr);
    screen->ClickTutorial();
    ASSERT_TRUE(StepUntil(
        [&] {
            PopupUI_TutorialGame* popup = Station().FindPopup<PopupUI_TutorialGame>();
            return popup != nullptr && popup->IsShow();
        },
        600))
        << "the tutorial has pages to show";
    PopupUI_TutorialGame* tutorial = Station().FindPopup<PopupUI_TutorialGame>();
    // Taps, falling notes and timing, then holds, flicks and drags.
    EXPECT_EQ(tutorial->MaxPage, 6);
    ASSERT_GE(tutorial->ImagesTutorial.size(), 6u);
    for (int page = 1; page <= 6; ++page) {
        SCOPED_TRACE(page);
        tutorial->SetNowPage(page);
        const std::string title = "Title_100_P" + std::to_string(page);
        EXPECT_EQ(tutorial->TextTutorialTitle->GetText(),
                  LocalizationManager::GetTranslation("Tutorial", title));
        EXPECT_NE(tutorial->TextTutorialTitle->GetText(), title);
        const auto& picture = tutorial->ImagesTutorial[static_cast<size_t>(page - 1)];
        ASSERT_TRUE(picture);
        EXPECT_NE(picture->GetSprite(), nullptr) << "the page's picture";
    }
}

// Escape while a message covers the song selection closes the message and nothing else: one press does
// one thing, and the selection stays.
TEST_F(MainUI_ChooseMusicTest, EscapeOnAMessageClosesOnlyTheMessage) {
    MainUI_ChooseMusic* screen = Open(1, 1);
    ASSERT_NE(screen, nullptr);
    engine::Task<PopupUI_Message*> call = Station().CallPopup<PopupUI_Message>();
    PopupUI_Message* message = Await(call);
    ASSERT_NE(message, nullptr);
    message->Show("", "A note", nullptr);
    ASSERT_TRUE(StepUntil([&] { return message->IsShow(); }, 120));
    engine::Input::InjectKeyDown(engine::KeyCode::Escape);
    StepFrame();
    engine::Input::InjectKeyUp(engine::KeyCode::Escape);
    StepSeconds(1.5);
    EXPECT_FALSE(message->IsShow());
    EXPECT_TRUE(screen->IsShow()) << "the selection stays";
    EXPECT_EQ(screen->songScrollView->GetGameObject().ActiveInHierarchy(), true);
    // With nothing over it, the next Escape leaves.
    engine::Input::InjectKeyDown(engine::KeyCode::Escape);
    StepFrame();
    engine::Input::InjectKeyUp(engine::KeyCode::Escape);
    StepFrame();
    EXPECT_FALSE(screen->IsShow());
}

// The song information panel opens below the difficulty tabs, which stay in sight and take taps.
TEST_F(MainUI_ChooseMusicTest, TheSongInformationLeavesTheDifficultyTabsClear) {
    MainUI_ChooseMusic* screen = Open(1, 1);
    ASSERT_NE(screen, nullptr);
    screen->ClickSongTip();
    StepSeconds(0.6);
    ASSERT_TRUE(screen->groupSongInfo->GetGameObject().ActiveInHierarchy());
    engine::GameObject* panel = screen->groupSongInfo->GetGameObject().FindChild("ImagePanel");
    ASSERT_NE(panel, nullptr);
    auto bottomOf = [](const engine::RectTransform& rect) {
        float bottom = 1e9f;
        for (const engine::Vector3& corner : rect.WorldCorners())
            bottom = std::min(bottom, corner.y);
        return bottom;
    };
    float panelTop = -1e9f;
    for (const engine::Vector3& corner : panel->GetRectTransform()->WorldCorners())
        panelTop = std::max(panelTop, corner.y);
    for (const DiffcultyElement& tab : screen->DiffcultyElements) {
        if (tab.ImageBg && tab.ImageBg->GetGameObject().ActiveInHierarchy())
            EXPECT_LE(panelTop, bottomOf(tab.ImageBg->GetRectTransform()));
    }
}

// A start of a locked song tells how the song opens, and the screen takes input again once the notice
// closes.
TEST_F(MainUI_ChooseMusicTest, AStartOfALockedSongTellsHowItOpens) {
    struct Case {
        int unlockType;
        std::string unlockValue;
        const char* key;
    };
    const Case cases[] = {{1, "", "SongLockedOwned"}, {3, "EV_0001", "SongLockedEvent"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        SongLib::Reset();
        SongSheet row = Row(11, "Shell Song", {"0", "0", "0", "-1"});
        row.Unlocktype = c.unlockType;
        row.Unlockvalue = c.unlockValue;
        SongLib::Build({Row(10, "Open Tide", {"0", "0", "0", "-1"}), row}, {});
        SongLib::isInitialized = true;
        SongLib::ResetSorting();
        MainUI_ChooseMusic* screen = Open(11, 1);
        ASSERT_NE(screen, nullptr);
        ASSERT_FALSE(SongLib::Find(11)->isUnlocked());
        screen->ClickStart();
        PopupUI_Message* message = nullptr;
        ASSERT_TRUE(StepUntil(
            [&] {
                message = Station().FindPopup<PopupUI_Message>();
                return message != nullptr && message->IsShow();
            },
            120));
        EXPECT_EQ(message->TextContent->GetText(), LocalizationManager::GetTranslation("MainGame", c.key));
        EXPECT_NE(message->TextContent->GetText(), c.key);
        EXPECT_TRUE(screen->IsWait());
        message->Hide();
        EXPECT_TRUE(StepUntil([&] { return screen->IsShow(); }, 120)) << "the input comes back";
        screen->Hide();
        StepSeconds(0.6);
    }
}

// A start of an unlocked chart by a player who has played before leads to the intro card.
TEST_F(MainUI_ChooseMusicTest, AStartShowsTheIntroCard) {
    PreferenceSystem::SetPlayTutorialGame(true);
    MainUI_ChooseMusic* screen = Open(1, 1);
    ASSERT_NE(screen, nullptr);
    screen->ClickStart();
    EXPECT_TRUE(StepUntil(
        [&] {
            MainUI_SongInfo* card = Station().FindMainUI<MainUI_SongInfo>();
            return card != nullptr && card->IsShow();
        },
        120));
    StepSeconds(0.5);
    MainUI_SongInfo* card = Station().FindMainUI<MainUI_SongInfo>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->TextSongName->GetText(), SongLib::Find(1)->SongName());
    EXPECT_TRUE(screen->IsHide());
    EXPECT_EQ(MGSysteam::TasksMode, MGSysteam::GameTasksMode::None);
}

// The settings button hands the display to the settings screen on its first page; leaving the settings
// gives the selection back its input.
TEST_F(MainUI_ChooseMusicTest, TheSettingsButtonOpensTheSettingsAndLeavingThemComesBack) {
    MainUI_ChooseMusic* screen = Open(1, 1);
    ASSERT_NE(screen, nullptr);
    screen->ClickSetting();
    EXPECT_TRUE(StepUntil(
        [&] {
            MainUI_Setting* settings = Station().FindMainUI<MainUI_Setting>();
            return settings != nullptr && settings->IsShow();
        },
        120));
    MainUI_Setting* settings = Station().FindMainUI<MainUI_Setting>();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(screen->IsShow());
    settings->ClickBack();
    EXPECT_TRUE(StepUntil([&] { return screen->IsShow() && !screen->IsBusy(); }, 300));
    EXPECT_TRUE(settings->IsHide());
}

}  // namespace
}  // namespace songs_screens_test

namespace songs_screens_test {
namespace {

// The big element's three looks, and the price white exactly when the coins cover it.
TEST_F(StartFailuresTest, TheBigElementShowsPlayableLockedOrForSale) {
    struct Case {
        const char* name;
        int difficulty;
        int coins;
        ElementSongMain::Look look;
        bool whitePrice;
    };
    const Case cases[] = {
        {"an open chart", 1, 0, ElementSongMain::Look::Playable, false},
        {"a chart for the coins the player has", 2, 80, ElementSongMain::Look::ForSale, true},
        {"a chart one coin short", 2, 79, ElementSongMain::Look::ForSale, false},
        {"a chart not for sale", 3, 500, ElementSongMain::Look::Locked, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int coins = SaveDataSystem::Instance().Get_MusicCoin();
        SaveDataSystem::Instance().Add_ItemValueStateData(SaveDataSystem::MusicCoinID, c.coins - coins);
        MainUI_ChooseMusic* screen = Open(10, c.difficulty);
        ASSERT_NE(screen, nullptr);
        ElementSongMain& main = *screen->elementSongMain;
        EXPECT_EQ(main.CurrentLook(), c.look);
        EXPECT_EQ(main.GroupChartUnlock->ActiveSelf(), c.look == ElementSongMain::Look::ForSale);
        EXPECT_EQ(main.GroupLock->ActiveSelf(), c.look == ElementSongMain::Look::Locked);
        if (c.look == ElementSongMain::Look::ForSale) {
            EXPECT_EQ(main.TextUnlockCoin->GetText(), "80");
            const engine::Color color = main.TextUnlockCoin->GetColor();
            EXPECT_EQ(color.g == 1.0f, c.whitePrice) << color.g;
        }
    }
}

}  // namespace
}  // namespace songs_screens_test

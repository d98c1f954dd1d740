/*
 * Checks the lobby's entrance and leaving, the gates on its cards, the announcement popup, the
 * exits to other screens and the quit question. The fixture installs a counting island service and
 * an empty announcement list before a test creates the lobby. An exit to the songs, the shop or an
 * island is a chain: the tap puts the lobby into its waiting state, a pending data fetch runs
 * first, an island exit then refreshes the island, and a failure on the way gives the lobby back.
 * Setting api->base.hold stops the chain inside the fetch until Answer is called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/scenes/BRIMSceneManager.h"
#include "core/scenes/GameScenes.h"
#include "core/settings/BaseSetting.h"
#include "data/remote/RemoteConfigSyetem.h"
#include "engine/base/Platform.h"
#include "engine/core/SceneManager.h"
#include "screens/lobby/ElementSelectMap.h"
#include "screens/lobby/MainUI_MainLobby.h"
#include "screens/lobby/PopupUI_Announcement.h"
#include "screens/settings/MainUI_Setting.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/screens/lobby/LobbyFakes.h"
#include "ui/app/AppStateManager.h"
#include "ui/popups/PopupUI_Message.h"
#include "ui/popups/PopupUI_OptionsWindow.h"
#include "widgets/screen/GroupAccountTop.h"

namespace screens_test {
namespace {

// A screen pixel (origin bottom-left) of a point of the 1920 × 1080 canvas (origin at its centre).
engine::Vector2 Pixel(float x, float y) {
    // The point (-520, -40) on the island card becomes pixel (440, 500). There is no scaling, so
    // it holds for a 1920 × 1080 screen.
    return {x + 960.0f, y + 540.0f};
}

class MainUI_MainLobbyTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // Installed before a lobby exists; the test keeps the pointer to choose the refresh result
        // and to read the count.
        island = std::make_shared<CountingIslandBase>();
        LobbyScreenServices::SetIslandBase(island);
        ScreenWidgetServices::SetSceneExits(std::make_shared<RecordingSceneExits>());
        // With no announcements the popup does not open on its own over the lobby; tests that need
        // some announce them later.
        Announce({});
    }

    // The song selection and the shop as stand-ins.
    static void StandIns() {
        // Kept out of SetUp because AnExitToAScreenThatIsNotBuiltLogsAndStays needs these screens
        // to be missing.
        RegisterStandIn<MainUI_ChooseMusic>("MainUI_ChooseMusic");
        RegisterStandIn<MainUI_IAP>("MainUI_IAP");
    }

    // The lobby through its entrance.
    MainUI_MainLobby* Lobby() {
        MainUI_MainLobby* lobby = Screen<MainUI_MainLobby>();
        lobby->ShowAction();
        StepSeconds(1.1);
        EXPECT_TRUE(lobby->IsShow());
        return lobby;
    }
    // Gives an empty text both for no message and for a closed one; a message still opening counts
    // as shown.
    std::string MessageText() {
        auto* message = Station().FindPopup<PopupUI_Message>();
        return message != nullptr && message->IsShowOrWait() ? message->TextContent->GetText() : "";
    }
    bool LogHas(const std::string& text) {
        for (const engine::LogEntry& entry : Log().Entries()) {
            if (entry.text.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    std::shared_ptr<CountingIslandBase> island;
};

TEST_F(MainUI_MainLobbyTest, TheEntranceTakesNoTapsForASecondAndTheLeavingFadesTheLobbyOut) {
    MainUI_MainLobby* lobby = Screen<MainUI_MainLobby>();
    lobby->ShowAction();
    // The two steps of 0.5 and 0.55 seconds make 1.05, just past the one-second entrance, so the
    // lobby waits at the first check and shows at the second.
    StepSeconds(0.5);
    EXPECT_TRUE(lobby->IsWait());
    lobby->ClickSettings();
    lobby->ClickSelectMap();
    EXPECT_EQ(Station().FindMainUI<MainUI_Setting>(), nullptr) << "a tap in the entrance does nothing";
    EXPECT_FALSE(lobby->CanvasGroupSelectMap->GetGameObject().ActiveSelf());
    StepSeconds(0.55);
    EXPECT_TRUE(lobby->IsShow());
    EXPECT_FLOAT_EQ(lobby->Content->Alpha(), 1.0f);
    EXPECT_TRUE(lobby->groupAccountTop->GetGameObject().ActiveSelf());

    lobby->ClickSettings();
    // The state changes within the tap, before any step, which is what shuts out a second tap
    // during the fade.
    EXPECT_TRUE(lobby->IsWait());
    EXPECT_TRUE(lobby->isHiding);
    StepSeconds(0.25);
    // A quarter of a second into the fade the alpha must lie strictly between its ends; the wide
    // bounds leave room for frame timing and easing.
    EXPECT_GT(lobby->Content->Alpha(), 0.1f);
    EXPECT_LT(lobby->Content->Alpha(), 0.9f);
    // A tap during the leaving must not redirect it: the settings screen still has to be the one
    // that opens.
    lobby->ClickMusic();
    StepSeconds(0.35);
    EXPECT_TRUE(lobby->IsHide());
    auto* settings = Station().FindMainUI<MainUI_Setting>();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->IsShow());
    EXPECT_FALSE(ScreenWidgetServices::SceneExits() == nullptr);

    settings->ClickBack();
    StepSeconds(0.6);
    EXPECT_TRUE(settings->IsHide());
    EXPECT_TRUE(lobby->IsWait()) << "back through ShowResume";
    StepSeconds(0.55);
    EXPECT_TRUE(lobby->IsShow());
    EXPECT_FALSE(lobby->isHiding);
}

TEST_F(MainUI_MainLobbyTest, TheIslandAndShopButtonsFollowTheirGates) {
    struct Case {
        int mainProgress;
        bool islandOpen;
    };
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        SaveDataSystem::Instance().Get_PlayerInfoData().MainProgress = c.mainProgress;
        MainUI_MainLobby* lobby = Screen<MainUI_MainLobby>();
        // Hiding first makes each round a fresh appearance, in which the lobby applies the gate
        // for the new MainProgress.
        lobby->Hide();
        lobby->ShowAction();
        StepSeconds(1.1);
        EXPECT_EQ(lobby->ButtonIsland->Interactable(), c.islandOpen) << c.mainProgress;
        EXPECT_EQ(lobby->ObjectIslandTip->ActiveSelf(), !c.islandOpen);
        const engine::Color title = lobby->TextIslandTitle->GetColor();
        EXPECT_FLOAT_EQ(title.r, c.islandOpen ? 1.0f : MainUI_MainLobby::LockedColor.r);
        EXPECT_FLOAT_EQ(title.a, 1.0f);
        EXPECT_TRUE(lobby->ButtonIAP->Interactable()) << "the shop switch is always on";
        EXPECT_FALSE(lobby->ObjectIAPTip->ActiveSelf());

        // A click on the island card opens the selector only while it is open (a locked card's notice
        // is closed again).
        ClickMouse(Pixel(-520.0f, -40.0f));
        // The mouse click takes the path of a real tap through the card's button, where
        // ClickSelectMap() would call the lobby directly.
        StepSeconds(0.6);
        EXPECT_EQ(lobby->CanvasGroupSelectMap->GetGameObject().ActiveSelf(), c.islandOpen);
        Station().HideAllPopup_NoCallBack();
        if (c.islandOpen) {
            EXPECT_FALSE(lobby->CanvasGroupMainButton->GetGameObject().ActiveSelf());
            lobby->ClickSelectMapBack();
            StepSeconds(0.6);
            EXPECT_TRUE(lobby->CanvasGroupMainButton->GetGameObject().ActiveSelf());
            EXPECT_FALSE(lobby->CanvasGroupSelectMap->GetGameObject().ActiveSelf());
        }
    }
}

// The island selector's panel leaves the settings button in sight.
TEST_F(MainUI_MainLobbyTest, TheIslandSelectorLeavesTheSettingsButtonClear) {
    SaveDataSystem::Instance().Get_PlayerInfoData().MainProgress = 1;
    MainUI_MainLobby* lobby = Lobby();
    lobby->ClickSelectMap();
    StepSeconds(0.6);
    engine::GameObject* panel = lobby->CanvasGroupSelectMap->GetGameObject().FindChild("ImagePanel");
    ASSERT_NE(panel, nullptr);
    // The box of a hidden panel would prove nothing about what the player sees.
    ASSERT_TRUE(panel->ActiveInHierarchy());
    auto box = [](const engine::RectTransform& rect) {
        // The order is left, bottom, right, top. The extreme start values lose to the first
        // corner, so the corners may come in any order.
        std::array<float, 4> edges{1e9f, 1e9f, -1e9f, -1e9f};
        for (const engine::Vector3& corner : rect.WorldCorners()) {
            edges[0] = std::min(edges[0], corner.x);
            edges[1] = std::min(edges[1], corner.y);
            edges[2] = std::max(edges[2], corner.x);
            edges[3] = std::max(edges[3], corner.y);
        }
        return edges;
    };
    const auto selector = box(*panel->GetRectTransform());
    const auto gear = box(*lobby->ButtonSettings->GetGameObject().GetRectTransform());
    // Two upright boxes are apart when one ends before the other begins on either axis; shared
    // edges count as apart. A selector ending at x = 800 and a button starting at 850, for
    // instance, satisfy the first comparison.
    const bool apart =
        selector[2] <= gear[0] || gear[2] <= selector[0] || selector[3] <= gear[1] || gear[3] <= selector[1];
    EXPECT_TRUE(apart);
}

// A tap on the locked island card tells how it opens; an open card says nothing and opens the selector.
TEST_F(MainUI_MainLobbyTest, ATapOnTheLockedIslandCardTellsHowItOpens) {
    struct Case {
        int mainProgress;
        std::string told;
    };
    for (const Case& c : {Case{0, "Reach rating 0.30 to open"}, Case{1, ""}}) {
        SaveDataSystem::Instance().Get_PlayerInfoData().MainProgress = c.mainProgress;
        MainUI_MainLobby* lobby = Screen<MainUI_MainLobby>();
        lobby->Hide();
        lobby->ShowAction();
        StepSeconds(1.1);
        ClickMouse(Pixel(-520.0f, -40.0f));
        StepSeconds(0.6);
        EXPECT_EQ(MessageText(), c.told) << c.mainProgress;
        EXPECT_EQ(lobby->CanvasGroupSelectMap->GetGameObject().ActiveSelf(), c.told.empty());
        // A message left open would be read by MessageText() in the next round.
        if (auto* message = Station().FindPopup<PopupUI_Message>(); message != nullptr && message->IsShow())
            message->Hide();
        if (c.told.empty())
            lobby->ClickSelectMapBack();
        StepSeconds(0.6);
    }
}

TEST_F(MainUI_MainLobbyTest, TheAnnouncementsOpenOnTheirOwnOncePerRunOnTheOldestUnseen) {
    struct Case {
        std::vector<int> ids;
        std::vector<int> seen;
        int opened;  // list position, -1 none
        int maxPage;
        std::string dots;
    };
    // The popup opens on the last unseen entry of the list: for {9, 7, 5, 3} with 7 and 3 seen
    // that is 5 at position 2, although 9 is unseen too. maxPage is the position of the highest
    // id, the first one among equals, and its dot is the filled one: 8 in {4, 8, 6} gives position
    // 1 and ◇◆◇.
    const Case cases[] = {
        {{9, 7, 5, 3}, {7, 3}, 2, 0, "◆◇◇◇"},
        {{9, 7, 5, 3}, {}, 3, 0, "◆◇◇◇"},
        {{9, 9, 3}, {9, 3}, -1, 0, "◆◇◇"},
        {{4, 8, 6}, {4}, 2, 1, "◇◆◇"},
    };
    for (const Case& c : cases) {
        Announce(c.ids);
        // The flag is static and the previous case may have set it, so it is cleared to allow one
        // more opening.
        AnnouncementManager::IsFirstShow = false;
        LocalSaveDataSystem::SetAnnouncementIDSeen(c.seen);
        MainUI_MainLobby* lobby = Screen<MainUI_MainLobby>();
        Station().HideAllPopup_NoCallBack();
        StepSeconds(0.3);
        lobby->Hide();
        lobby->ShowAction();
        // 0.3 seconds is still inside the entrance: the strip and the popup do not wait for its
        // end.
        StepSeconds(0.3);
        EXPECT_TRUE(lobby->GroupAnnounce->ActiveSelf());
        EXPECT_EQ(lobby->MaxIDPage, c.maxPage);
        EXPECT_EQ(lobby->TextAnnouncePage->GetText(), c.dots);
        EXPECT_EQ(lobby->TextAnnounce->GetText(),
                  "Title " + std::to_string(c.ids[static_cast<size_t>(c.maxPage)]));
        auto* popup = Station().FindPopup<PopupUI_Announcement>();
        if (c.opened < 0) {
            EXPECT_TRUE(popup == nullptr || popup->IsHide());
            EXPECT_FALSE(AnnouncementManager::IsFirstShow) << "the next appearance checks again";
            continue;
        }
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->IsShowOrWait());
        EXPECT_EQ(popup->NowPage, c.opened);
        EXPECT_TRUE(AnnouncementManager::IsFirstShow);

        // Once per run: the next appearance of the lobby opens nothing.
        popup->Hide_NoCallBack();
        StepSeconds(0.3);
        // With nothing marked as seen, each announcement would qualify again; IsFirstShow alone
        // keeps the popup shut.
        LocalSaveDataSystem::SetAnnouncementIDSeen({});
        lobby->ShowResume();
        StepSeconds(0.6);
        EXPECT_TRUE(popup->IsHide());
    }
    Announce({});
    MainUI_MainLobby* lobby = Screen<MainUI_MainLobby>();
    lobby->ShowResume();
    StepSeconds(0.6);
    EXPECT_FALSE(lobby->GroupAnnounce->ActiveSelf()) << "no announcement, no strip";
}

// Announcement pictures that arrive when the test says so.
class HeldHttpClient : public IHttpClient {
public:
    engine::Task<HttpResponse> Get(std::string, HttpRequestLimits) override {
        // The stored copy and the local one have to stand for the same pending request: SetResult
        // on the copy in pending_ is what resumes this await.
        engine::TaskCompletionSource<HttpResponse> pending;
        pending_.push_back(pending);
        co_return co_await pending.Task();
    }
    void AnswerAll() {
        for (auto& pending : pending_) {
            HttpResponse failed;
            failed.status = 404;
            pending.SetResult(failed);
        }
        // Forgotten once answered, so a second AnswerAll does not complete a request twice.
        pending_.clear();
    }

private:
    std::vector<engine::TaskCompletionSource<HttpResponse>> pending_;
};

class LobbyAnnouncementLoadTest : public MainUI_MainLobbyTest {
protected:
    void SetUp() override {
        MainUI_MainLobbyTest::SetUp();
        // The base SetUp announced an empty list; Reset drops it so that the lobby loads from the
        // config set below.
        AnnouncementManager::Reset();
        http = std::make_shared<HeldHttpClient>();
        AnnouncementManager::SetHttpClient(http);
        // The entry has a picture address, so the load depends on a request that HeldHttpClient
        // keeps open until AnswerAll().
        RemoteConfigSyetem::data().Announcement1 =
            "{\"12\": {\"ID\": 12, \"Platfrom\": 0, \"SDate\": \"2000-01-01T00:00:00\", \"Day\": -1, "
            "\"Title_en\": \"News\", \"ImgUrl_en\": \"https://pictures.example/news.png\"}}";
    }
    std::shared_ptr<HeldHttpClient> http;
};

TEST_F(LobbyAnnouncementLoadTest, TheAnnouncementStaysShutOnceThePlayerStartedToLeave) {
    MainUI_MainLobby* lobby = Screen<MainUI_MainLobby>();
    lobby->ShowAction();
    StepSeconds(1.1);
    // The leaving starts while the pictures are still pending; their arrival must not put a popup
    // over the next screen.
    lobby->ClickSettings();
    http->AnswerAll();
    StepSeconds(0.2);
    auto* popup = Station().FindPopup<PopupUI_Announcement>();
    EXPECT_TRUE(popup == nullptr || popup->IsHide());
    // Still false, so the announcement is not used up and can open at a later appearance.
    EXPECT_FALSE(AnnouncementManager::IsFirstShow);
}

TEST_F(LobbyAnnouncementLoadTest, AFailedFetchGivesTheLobbyBackAndTheAnnouncementStillOpens) {
    StandIns();
    // The flag makes the music exit fetch first, and hold keeps that fetch open, so the lobby is
    // caught in its waiting state.
    LocalSaveDataSystem::IsNeedReFetchData = true;
    api->base.hold = true;
    MainUI_MainLobby* lobby = Screen<MainUI_MainLobby>();
    lobby->ShowAction();
    StepSeconds(1.1);
    lobby->ClickMusic();
    EXPECT_TRUE(lobby->IsWait());
    api->base.Answer(ServerAPIResult::Fail(408, "Server Timeout"));
    StepFrames(2);
    EXPECT_TRUE(lobby->IsShow());
    // A lobby that still counted as leaving would keep the popup shut, as in the test before.
    EXPECT_FALSE(lobby->isHiding);
    http->AnswerAll();
    StepSeconds(0.3);
    auto* popup = Station().FindPopup<PopupUI_Announcement>();
    ASSERT_NE(popup, nullptr) << "the pictures came after the failure: the popup opens";
    EXPECT_TRUE(popup->IsShowOrWait());
}

TEST_F(MainUI_MainLobbyTest, TheMusicExitTakesOneTapWhileTheFetchRunsAndAFailureGivesTheLobbyBack) {
    StandIns();
    LocalSaveDataSystem::IsNeedReFetchData = true;
    api->base.hold = true;
    MainUI_MainLobby* lobby = Lobby();
    lobby->ClickMusic();
    lobby->ClickMusic();
    // Two direct calls and a real click at pixel (960, 500): the waiting lobby must ignore the
    // later two on both paths.
    ClickMouse(Pixel(0.0f, -40.0f));
    StepFrames(3);
    EXPECT_EQ(api->base.fetches.size(), 1u) << "one tap, one fetch";
    EXPECT_TRUE(lobby->IsWait());

    api->base.Answer(ServerAPIResult::Fail(408, "Server Timeout"));
    StepSeconds(0.3);
    EXPECT_TRUE(lobby->IsShow());
    EXPECT_FALSE(lobby->isHiding);
    EXPECT_TRUE(LocalSaveDataSystem::IsNeedReFetchData) << "the next tap fetches again";
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "408"));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "Server Timeout"));
    EXPECT_EQ(MessageText(), LocalizationManager::GetTranslation("Account", "PoorConnection"));
    EXPECT_EQ(AppStateManager::Instance().NowPlayMode, AppStateManager::PlayMode::Song);

    Station().HideAllPopup_NoCallBack();
    lobby->ClickMusic();
    StepFrames(2);
    EXPECT_EQ(api->base.fetches, (std::vector<std::string>{"", ""})) << "nobody signed in: an empty user id";
    api->base.Answer(ServerAPIResult::Success());
    EXPECT_TRUE(StepUntilScene("Song", 300));
    EXPECT_FALSE(LocalSaveDataSystem::IsNeedReFetchData);
    EXPECT_EQ(AppStateManager::Instance().NowPlayMode, AppStateManager::PlayMode::Song);
}

TEST_F(MainUI_MainLobbyTest, AnExitToAScreenThatIsNotBuiltLogsAndStays) {
    MainUI_MainLobby* lobby = Lobby();
    lobby->ClickMusic();
    // The shop and the island need a signed-in player; signing in leaves the missing screen as the
    // one reason to stay.
    SignIn();
    lobby->ClickIAP();
    lobby->ClickPlayer();
    lobby->ClickIsland(0);
    StepSeconds(0.6);
    EXPECT_TRUE(lobby->IsShow());
    EXPECT_FALSE(lobby->isHiding);
    EXPECT_TRUE(api->base.fetches.empty());
    for (const char* line : {"MainUI_MainLobby: song select MainUI_ChooseMusic is not registered",
                             "MainUI_MainLobby: shop screen MainUI_IAP is not registered",
                             "MainUI_MainLobby: profile screen MainUI_PlayerData is not registered",
                             "MainUI_MainLobby: island scene MainGame is not registered"})
        EXPECT_TRUE(Log().Contains(engine::LogLevel::Message, line)) << line;
}

TEST_F(MainUI_MainLobbyTest, TheIslandEntryFetchesRefreshesOnceAndLeavesForTheMapScene) {
    GameScenes::AddBuilder("MainGame", [] {});
    LocalSaveDataSystem::IsNeedReFetchData = true;
    api->base.hold = true;
    // The refresh is set to fail so that the first attempt gets past the fetch and stops one step
    // later.
    island->result = ServerAPIResult::Fail(0, "connection reset");
    SignIn();
    MainUI_MainLobby* lobby = Lobby();
    lobby->ClickIsland(0);
    StepFrames(2);
    lobby->ClickIsland(0);
    StepFrames(2);
    EXPECT_EQ(api->base.fetches, (std::vector<std::string>{"player-7"})) << "one tap while the fetch runs";
    EXPECT_EQ(island->refreshes, 0);
    EXPECT_TRUE(lobby->IsWait());
    api->base.Answer(ServerAPIResult::Success());
    StepSeconds(0.3);
    EXPECT_EQ(island->refreshes, 1);
    EXPECT_TRUE(lobby->IsShow()) << "the failed refresh gives the lobby back";
    EXPECT_FALSE(LocalSaveDataSystem::IsNeedReFetchData) << "the fetch itself succeeded";

    Station().HideAllPopup_NoCallBack();
    api->base.hold = false;
    island->result = ServerAPIResult::Success();
    lobby->ClickIsland(0);
    StepFrames(2);
    EXPECT_EQ(api->base.fetches.size(), 1u) << "nothing pending: no second fetch";
    EXPECT_EQ(island->refreshes, 2);
    // Hidden after two frames, where the exit to the settings fades for about half a second.
    EXPECT_TRUE(lobby->IsHide());
    EXPECT_EQ(AppStateManager::Instance().NowPlayMode, AppStateManager::PlayMode::Map);
    EXPECT_EQ(LobbyScreenServices::MapManager()->NowMapID(), 0);
    EXPECT_TRUE(StepUntilScene("MainGame", 300));
}

TEST_F(MainUI_MainLobbyTest, TheIslandAndTheShopNeedASignedInPlayerTheSongsDoNot) {
    StandIns();
    GameScenes::AddBuilder("MainGame", [] {});
    MainUI_MainLobby* lobby = Lobby();
    const std::string notSignedIn = LocalizationManager::GetTranslation("Account", "Error_NotLoginAccount");
    lobby->ClickIsland(0);
    StepSeconds(0.3);
    EXPECT_EQ(MessageText(), notSignedIn);
    // Both messages have the same text, so the first is closed and given time to go; otherwise the
    // shop check could read the old one.
    Station().HideAllPopup_NoCallBack();
    StepSeconds(0.3);
    lobby->ClickIAP();
    StepSeconds(0.3);
    EXPECT_EQ(MessageText(), notSignedIn);
    EXPECT_TRUE(lobby->IsShow());
    EXPECT_FALSE(lobby->isHiding);
    EXPECT_EQ(island->refreshes, 0);
    Station().HideAllPopup_NoCallBack();
    lobby->ClickMusic();
    EXPECT_TRUE(StepUntilScene("Song", 300));
}

TEST_F(MainUI_MainLobbyTest, NoLogLineCarriesTheUserIdOrAnIdentityToken) {
    StandIns();
    LocalSaveDataSystem::IsNeedReFetchData = true;
    SignIn("user-4711-secret");
    // The id is placed inside the server's own error text, so the log has to drop it from messages
    // it did not compose.
    api->base.result = ServerAPIResult::Fail(0, "fetch of user-4711-secret refused");
    MainUI_MainLobby* lobby = Lobby();
    lobby->ClickIAP();
    StepSeconds(0.3);
    api->base.result = ServerAPIResult::Success();
    Station().HideAllPopup_NoCallBack();
    lobby->ClickIAP();
    StepSeconds(1.2);
    EXPECT_EQ(api->base.fetches, (std::vector<std::string>{"user-4711-secret", "user-4711-secret"}));
    // Proves that the refusal was logged at all; without this the missing id could just mean a
    // missing line.
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "refused"));
    EXPECT_FALSE(LogHas("user-4711-secret"));
    EXPECT_FALSE(LogHas("id-token-secret"));
}

TEST_F(MainUI_MainLobbyTest, TheBackKeyAsksBeforeQuittingAlsoFromTheSelector) {
    SaveDataSystem::Instance().Get_PlayerInfoData().MainProgress = 1;
    MainUI_MainLobby* lobby = Lobby();
    lobby->ClickSelectMap();
    StepSeconds(0.6);
    PressKey(engine::KeyCode::Escape);
    StepSeconds(0.3);
    auto* window = Station().FindPopup<PopupUI_OptionsWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShow());
    EXPECT_EQ(window->TextTitle->GetText(), LocalizationManager::GetTranslation("Com", "LeaveGame"));
    // The lobby takes no taps beneath the open question; declining has to bring it back to its
    // shown state.
    EXPECT_TRUE(lobby->IsWait());
    window->ClickX();
    StepSeconds(0.3);
    EXPECT_TRUE(lobby->IsShow());
    EXPECT_FALSE(engine::Platform::QuitRequested());
    EXPECT_TRUE(lobby->CanvasGroupSelectMap->GetGameObject().ActiveSelf()) << "declining keeps the selector";

    lobby->ClickBack();
    StepSeconds(0.3);
    window->ClickConfirm();
    StepSeconds(0.3);
    EXPECT_TRUE(engine::Platform::QuitRequested());
}

// Escape while a message covers the lobby closes the message; it does not also ask to quit.
TEST_F(MainUI_MainLobbyTest, EscapeOnAMessageClosesOnlyTheMessage) {
    MainUI_MainLobby* lobby = Lobby();
    engine::Task<PopupUI_Message*> call = Station().CallPopup<PopupUI_Message>();
    PopupUI_Message* message = Await(call);
    ASSERT_NE(message, nullptr);
    message->Show("", "A note", nullptr);
    // Escape has to meet a fully shown message, not one that is still opening.
    ASSERT_TRUE(StepUntil([&] { return message->IsShow(); }, 120));
    PressKey(engine::KeyCode::Escape);
    StepSeconds(1.0);
    EXPECT_FALSE(message->IsShow());
    auto* window = Station().FindPopup<PopupUI_OptionsWindow>();
    EXPECT_TRUE(window == nullptr || !window->IsShow()) << "no question about quitting";
    EXPECT_TRUE(lobby->IsShow());
}

}  // namespace
}  // namespace screens_test

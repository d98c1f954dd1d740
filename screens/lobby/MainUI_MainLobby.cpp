/*
 * Runs the lobby screen: its entrance and return, the island selector, the announcements and the
 * ways out. The tap handlers start by testing IsShow(), so the status wait holds off input during
 * fades and server calls, and a path that stays in the lobby has to set Show again. ClickIsland,
 * ClickIAP and ClickMusic go through BeginLeaving and RefetchGate, then either Restore or the
 * hand-off. isHiding tells the announcement coroutine that a departure has begun.
 */
#include "screens/lobby/MainUI_MainLobby.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "core/assets/TemplateCloneOption.h"
#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "core/pool/PoolSystem.h"
#include "core/presentation/SceneBgObj.h"
#include "core/presentation/TouchPanel.h"
#include "core/scenes/BRIMSceneManager.h"
#include "core/scenes/GameScenes.h"
#include "core/services/CoreServices.h"
#include "core/settings/BaseSetting.h"
#include "core/sound/SoundManager.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/remote/AnnouncementManager.h"
#include "data/save/SaveDataSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "screens/lobby/ElementSelectMap.h"
#include "screens/lobby/PopupUI_Announcement.h"
#include "screens/lobby/services/LobbyScreenServices.h"
#include "screens/settings/MainUI_Setting.h"
#include "ui/app/AppStateManager.h"
#include "ui/buttons/LockedTapHint.h"
#include "ui/popups/PopupUI_OptionsWindow.h"
#include "ui/station/UIStation.h"
#include "widgets/MessageManager.h"
#include "widgets/screen/FullScreenOpeners.h"
#include "widgets/screen/GroupAccountTop.h"
#include "widgets/screen/ScreenHandOff.h"

namespace {

constexpr const char* Label = "MainUI_MainLobby:";

// The signed-in user's id, or "" for nobody.
std::string SignedUserId() {
    std::shared_ptr<IAuthUser> user = CoreServices::AccountManager().AuthUser();
    return user ? user->UserId() : std::string();
}

// A failure text with the user's id taken out: no log line carries it.
std::string WithoutUserId(std::string text) {
    const std::string id = SignedUserId();
    // An empty id must leave here: find() matches an empty string at every position, so the loop
    // below would never end.
    if (id.empty())
        return text;
    for (size_t at = text.find(id); at != std::string::npos; at = text.find(id, at))
        text.replace(at, id.size(), "<user>");
    return text;
}

void Play(eSound sound) {
    SoundManager::Instance().PlaySound(sound);
}

}  // namespace

void MainUI_MainLobby::Awake() {
    auto wire = [this](const engine::ObjRef<engine::ui::Button>& button, void (MainUI_MainLobby::*click)()) {
        // A button that is not set is skipped, so a layout may leave one out.
        if (button)
            clicks_.emplace_back(button->OnClick().Connect([this, click] { (this->*click)(); }, Lifetime()));
    };
    wire(ButtonSettings, &MainUI_MainLobby::ClickSettings);
    wire(ButtonIsland, &MainUI_MainLobby::ClickSelectMap);
    wire(ButtonIAP, &MainUI_MainLobby::ClickIAP);
    wire(ButtonMusic, &MainUI_MainLobby::ClickMusic);
    wire(ButtonSelectMapBack, &MainUI_MainLobby::ClickSelectMapBack);
    wire(ButtonAnnounce, &MainUI_MainLobby::ClickAnnounce);
    auto hint = [this](const engine::ObjRef<engine::ui::Button>& button, const char* tipKey) {
        // SetLock makes a locked button non-interactable, so its tap arrives through LockedTapHint
        // and leads to ClickLocked with the key of the message to show.
        if (auto* locked = button ? button->GetGameObject().GetComponent<LockedTapHint>() : nullptr)
            locked->OnLockedTap = [this, tipKey] { ClickLocked(tipKey); };
    };
    hint(ButtonIsland, "Lobby_IslandTip");
    hint(ButtonIAP, "Lobby_ShopTip");
    if (groupAccountTop) {
        groupAccountTop->onPlayerHeadEvent = [this] { ClickPlayer(); };
        // The top bar starts inactive; ShowContent calls its Show() at each appearance.
        groupAccountTop->GetGameObject().SetActive(false);
    }
}

engine::Task<void> MainUI_MainLobby::Init(UIStation& station) {
    // The top bar reads the profile again at every appearance, so no profile notice is followed here.
    co_await MainView::Init(station);
}

void MainUI_MainLobby::InitSet() {
    if (Content)
        SetContentRoot(Content.Get());
    SceneBgObj::Instance();
    engine::RunOwned(Lifetime(), [this] { return BuildCells(); }).Forget();
}

engine::Task<void> MainUI_MainLobby::BuildCells() {
    if (cellsBuilt_)
        co_return;
    // Set before the first co_await, so a second call returns at once even while the cells are
    // still being made.
    cellsBuilt_ = true;
    const int count = BaseSetting::Instance().UnlockClanCount();
    for (int i = 0; i < count; ++i) {
        TemplateCloneOption option;
        if (RectTransformContentSelectMap)
            option.Parent = RectTransformContentSelectMap.Get();
        ElementSelectMap* cell = nullptr;
        try {
            // The cells are awaited one at a time, which keeps them in the order of their map ids:
            // a count of 3 gives maps 0, 1 and 2.
            cell = co_await PoolSystem::Get<ElementSelectMap>(eBundle::ElementUI, CellTemplate, option);
        } catch (const std::exception& error) {
            // A failure ends the loop but keeps the cells made so far, and the lobby goes on
            // working with them.
            engine::Log::Error(std::string(Label) + " no island cell (" + error.what() + ")");
            co_return;
        }
        cells_.emplace_back(cell);
        cell->SetData(i, this);
    }
}

// ---- appearance

void MainUI_MainLobby::Show() {
    // Cleared before AnnounceInit, whose coroutine gives up opening its popup when it finds this
    // flag set.
    isHiding = false;
    AnnounceInit();
    if (CanvasGroupMainButton) {
        CanvasGroupMainButton->GetGameObject().SetActive(true);
        // A fade left over from a selector switch would go on writing alpha after SetAlpha, so it
        // is ended first. The same holds for the selector group below.
        engine::Tweens::Kill(CanvasGroupMainButton.Get());
        CanvasGroupMainButton->SetAlpha(1.0f);
    }
    if (CanvasGroupSelectMap) {
        engine::Tweens::Kill(CanvasGroupSelectMap.Get());
        CanvasGroupSelectMap->SetAlpha(0.0f);
        CanvasGroupSelectMap->GetGameObject().SetActive(false);
    }
    MainView::Show();
}

void MainUI_MainLobby::ShowAction() {
    Show();
    show_Action();
}

void MainUI_MainLobby::show_Action() {
    engine::RunOwned(Lifetime(), [this] { return RunEntrance(); }).Forget();
}

engine::Task<void> MainUI_MainLobby::RunEntrance() {
    ButtonIslandEnableSet();
    TouchPanel::Instance().SetShow(true, true);
    // Taps wait for the whole entrance, two delays of 500 ms, until the status turns to Show at
    // the end.
    SetStatus(status::wait);
    ShowContent();
    SceneBgObj& background = SceneBgObj::Instance();
    background.GetGameObject().SetActive(true);
    // The lobby shows its scenery sharp, whatever blur the screen before it left.
    background.SwitchBgPicture(0, false);
    co_await engine::Delay(500);
    // The background is fetched again after the wait, so no reference is carried across the
    // suspension.
    SceneBgObj::Instance().BGCoverIn(0.5f);
    SceneBgObj::Instance().BGCoverGridIn(0.5f);
    co_await engine::Delay(500);
    SetStatus(status::Show);
}

void MainUI_MainLobby::ShowContent() {
    if (engine::ui::CanvasGroup* content = ContentRoot()) {
        // Ends a fade that may still be running, such as the one to 0 in Hide_Action, so that it
        // does not work against the new one.
        engine::Tweens::Kill(content);
        content->SetAlpha(0.0f);
        engine::ui::UiTweens::FadeTo(*content, 1.0f, 0.5f);
    }
    if (groupAccountTop)
        groupAccountTop->Show();
}

void MainUI_MainLobby::ShowResume() {
    engine::RunOwned(Lifetime(), [this] { return RunResume(); }).Forget();
}

// The shorter way back from a screen opened over the lobby: scenery, touch panel and lock states
// are left alone, and taps count again after 500 ms, when the content's fade of 0.5 s ends.
engine::Task<void> MainUI_MainLobby::RunResume() {
    Show();
    SetStatus(status::wait);
    ShowContent();
    co_await engine::Delay(500);
    SetStatus(status::Show);
}

engine::Task<void> MainUI_MainLobby::Hide_Action() {
    isHiding = true;
    SetStatus(status::wait);
    if (engine::ui::CanvasGroup* content = ContentRoot())
        engine::ui::UiTweens::FadeTo(*content, 0.0f, 0.5f);
    if (CloseBeforeEvent) {
        // Called through a copy, so a handler that replaces or clears CloseBeforeEvent does not
        // destroy the function that is running.
        auto before = CloseBeforeEvent;
        before();
    }
    // As long as the fade above, so the view is not hidden while it is still partly visible.
    co_await engine::DelaySeconds(0.5);
    MainView::Hide();
}

// ---- lock state and announcements

void MainUI_MainLobby::SetLock(engine::ui::Button* button, engine::ui::Text* title, engine::GameObject* tip,
                               bool enabled) {
    // Each part may be null and is then skipped, so a button without a title or a tip can still be
    // locked.
    if (button != nullptr)
        button->SetInteractable(enabled);
    if (title != nullptr)
        title->SetColor(enabled ? engine::Color{1.0f, 1.0f, 1.0f, 1.0f} : LockedColor);
    if (tip != nullptr)
        tip->SetActive(!enabled);
}

// RunEntrance calls this, so something unlocked meanwhile shows at the next entrance. For each
// button a single flag sets the interactability, the title colour and the tip, which keeps the
// three in agreement.
void MainUI_MainLobby::ButtonIslandEnableSet() {
    SetLock(ButtonIsland.Get(), TextIslandTitle.Get(), ObjectIslandTip.Get(),
            LocalSaveDataSystem::Enable_Exploration());
    SetLock(ButtonIAP.Get(), TextIAPTitle.Get(), ObjectIAPTip.Get(), LocalSaveDataSystem::Enable_Store());
}

void MainUI_MainLobby::AnnounceInit() {
    engine::RunOwned(Lifetime(), [this] { return RunAnnounceInit(); }).Forget();
}

engine::Task<void> MainUI_MainLobby::RunAnnounceInit() {
    // Hidden until the data has arrived, and it stays hidden when there is no announcement.
    if (GroupAnnounce)
        GroupAnnounce->SetActive(false);
    engine::Task<void> loading = AnnouncementManager::Init();
    co_await std::move(loading);
    if (!AnnouncementManager::HasAnnouncement())
        co_return;
    const std::vector<AnnouncementUIData>& list = AnnouncementManager::AnnouncementUIDatas;
    // MaxIDPage is an index into the list, not an id: ids 4, 9 and 7 give page 1. Entry 0 is the
    // first candidate, which is why the loop starts at 1, and among equal ids the earliest stays.
    MaxIDPage = 0;
    for (size_t i = 1; i < list.size(); ++i) {
        if (list[i].ID > list[static_cast<size_t>(MaxIDPage)].ID)
            MaxIDPage = static_cast<int>(i);
    }
    const int language = AnnouncementUIData::NowLanguageIndex();
    if (TextAnnounce)
        TextAnnounce->SetText(list[static_cast<size_t>(MaxIDPage)].Titles[static_cast<size_t>(language)]);
    std::string dots;
    // One dot for each announcement, with the chosen page marked: three entries and MaxIDPage 1
    // give PageDot, PageDot_Now, PageDot.
    for (size_t i = 0; i < list.size(); ++i)
        dots += static_cast<int>(i) == MaxIDPage ? PageDot_Now : PageDot;
    if (TextAnnouncePage)
        TextAnnouncePage->SetText(dots);
    if (GroupAnnounce)
        GroupAnnounce->SetActive(true);
    // The flag turns true once the popup has opened by itself, so later appearances of the lobby
    // update the group but stop here.
    if (AnnouncementManager::IsFirstShow)
        co_return;
    const std::vector<int>& seen = LocalSaveDataSystem::AnnouncementIDSeen();
    // Searches from the end of the list and opens only the first unseen entry it meets: with ids
    // 4, 9 and 7, of which 7 was seen, index 1 opens. When all have been seen, nothing opens and
    // the flag stays false.
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        if (std::find(seen.begin(), seen.end(), list[static_cast<size_t>(i)].ID) != seen.end())
            continue;
        if (isHiding)
            co_return;
        PopupUI_Announcement* popup = co_await UIStation::Instance().CallPopup<PopupUI_Announcement>();
        // The player may have started to leave while the popup was made.
        if (isHiding)
            co_return;
        popup->Show(i);
        // Set only after the popup is shown, so a departure during its making leaves the automatic
        // popup for the next appearance.
        AnnouncementManager::IsFirstShow = true;
        co_return;
    }
}

// ---- taps

bool MainUI_MainLobby::MapSceneExists() {
    // The scene name is always known; the island subsystem gives it its contents.
    return GameScenes::BuilderCount(MapSceneName) > 0;
}

bool MainUI_MainLobby::Signed() {
    return SaveDataSystem::IsLogged();
}

// Paired with Restore: a caller that gives up after this must call it, or the status stays at wait
// and the lobby takes no taps.
void MainUI_MainLobby::BeginLeaving() {
    busy_ = true;
    isHiding = true;
    SetStatus(status::wait);
}

void MainUI_MainLobby::Restore() {
    busy_ = false;
    isHiding = false;
    SetStatus(status::Show);
}

// The result comes by reference into a coroutine, so the caller must keep it alive until this task
// ends. The callers here hold it in a local and await the task.
engine::Task<void> MainUI_MainLobby::ReportFailure(const ServerAPIResult& result) {
    engine::Log::Error(std::to_string(result.FailCode));
    engine::Log::Error(WithoutUserId(result.FailMessage));
    engine::Task<void> shown = MessageManager::Error_CallFailed(result.FailCode, nullptr);
    co_await std::move(shown);
}

// Answers whether the player may go on. Without the refetch flag it does so at once and asks no
// server; on false the failure has already been reported, so the caller only has to restore the
// lobby.
engine::Task<bool> MainUI_MainLobby::RefetchGate() {
    if (!LocalSaveDataSystem::IsNeedReFetchData)
        co_return true;
    std::shared_ptr<IGameApiChooser> api = CoreServices::GameApiChooser();
    std::shared_ptr<IAuthUser> user = api->AccountManager().AuthUser();
    engine::Task<ServerAPIResult> fetch =
        api->BaseManager().FetchAllData(user ? user->UserId() : "", true, false);
    const ServerAPIResult result = co_await std::move(fetch);
    if (!result.IsSuccess) {
        engine::Task<void> reported = ReportFailure(result);
        co_await std::move(reported);
        co_return false;
    }
    // Cleared only after a successful fetch, so a failed one is tried again at the next attempt to
    // leave.
    LocalSaveDataSystem::IsNeedReFetchData = false;
    co_return true;
}

// Shared start for click coroutines without arguments. ClickIsland starts its own because it has
// to carry the map id.
void MainUI_MainLobby::StartClick(engine::Task<void> (MainUI_MainLobby::*operation)()) {
    engine::RunOwned(Lifetime(), [this, operation] { return (this->*operation)(); }).Forget();
}

void MainUI_MainLobby::ClickIsland(int mapID) {
    if (!IsShow())
        return;
    engine::RunOwned(Lifetime(), [this, mapID] { return RunClickIsland(mapID); }).Forget();
}

engine::Task<void> MainUI_MainLobby::RunClickIsland(int mapID) {
    // This test and the scene test below come before BeginLeaving, so their early exits need no
    // Restore.
    if (!Signed()) {
        Play(eSound::SE_Error);
        engine::Task<void> shown = MessageManager::Error_NotLoginAccount();
        co_await std::move(shown);
        co_return;
    }
    Play(eSound::SE_Click1);
    if (!MapSceneExists()) {
        engine::Log::Message(std::string(Label) + " island scene " + MapSceneName + " is not registered");
        co_return;
    }
    BeginLeaving();
    const bool fetched = co_await RefetchGate();
    if (!fetched) {
        Restore();
        co_return;
    }
    // The points are refreshed only after the refetch has passed. A failure here brings the lobby
    // back with the island not entered and the map id unchanged.
    engine::Task<ServerAPIResult> refresh = LobbyScreenServices::IslandBase()->PointRefresh(false, false);
    const ServerAPIResult refreshed = co_await std::move(refresh);
    if (!refreshed.IsSuccess) {
        engine::Task<void> reported = ReportFailure(refreshed);
        co_await std::move(reported);
        Restore();
        co_return;
    }
    busy_ = false;
    MainView::Hide();
    // Play mode and map id are set before the scene switch is asked for, so the map scene finds
    // both in place.
    AppStateManager::Instance().NowPlayMode = AppStateManager::PlayMode::Map;
    LobbyScreenServices::MapManager()->SetNowMapID(mapID);
    BRIMSceneManager::ToScene(BRIMSceneManager::Scene::Map);
}

// Enters an island at once, with the same sign-in and scene tests as RunClickIsland but without
// its refetch and point refresh.
void MainUI_MainLobby::OnSelectMap(int mapID) {
    if (!IsShow())
        return;
    if (!Signed()) {
        Play(eSound::SE_Error);
        MessageManager::Error_NotLoginAccount().Forget();
        return;
    }
    if (!MapSceneExists()) {
        engine::Log::Message(std::string(Label) + " island scene " + MapSceneName + " is not registered");
        return;
    }
    // Keeps the announcement coroutine from opening its popup over the departing lobby.
    isHiding = true;
    Play(eSound::SE_Click1);
    MainView::Hide();
    LobbyScreenServices::MapManager()->SetNowMapID(mapID);
    AppStateManager::Instance().NowPlayMode = AppStateManager::PlayMode::Map;
    BRIMSceneManager::ToScene(BRIMSceneManager::Scene::Map);
}

void MainUI_MainLobby::ClickIAP() {
    if (!IsShow())
        return;
    StartClick(&MainUI_MainLobby::RunClickIAP);
}

engine::Task<void> MainUI_MainLobby::RunClickIAP() {
    if (!Signed()) {
        Play(eSound::SE_Error);
        engine::Task<void> shown = MessageManager::Error_NotLoginAccount();
        co_await std::move(shown);
        co_return;
    }
    // Tested before BeginLeaving, so a lobby without a shop screen simply stays as it is.
    if (!FullScreenOpeners::ShopExists(std::string(Label) + " shop screen"))
        co_return;
    BeginLeaving();
    const bool fetched = co_await RefetchGate();
    if (!fetched) {
        Restore();
        co_return;
    }
    busy_ = false;
    Play(eSound::SE_Click1);
    HideAction();
    // No Restore on this path: the close callback runs ShowResume, which clears isHiding and sets
    // the status back to Show.
    engine::Task<bool> opened = FullScreenOpeners::OpenShop(
        std::string(Label) + " shop screen", FullScreenOpeners::StartPage, [this] { ShowResume(); }, nullptr);
    co_await std::move(opened);
}

void MainUI_MainLobby::ClickMusic() {
    if (!IsShow())
        return;
    StartClick(&MainUI_MainLobby::RunClickMusic);
}

// Unlike the islands and the shop, the songs need no sign-in; only the refetch can hold the player
// back.
engine::Task<void> MainUI_MainLobby::RunClickMusic() {
    Play(eSound::SE_Click1);
    if (!ScreenHandOff::Exists(std::string(Label) + " song select", SongSelectScreen))
        co_return;
    BeginLeaving();
    const bool fetched = co_await RefetchGate();
    if (!fetched) {
        Restore();
        co_return;
    }
    busy_ = false;
    HideAction();
    // Set before the scene switch, as on the way to an island.
    AppStateManager::Instance().NowPlayMode = AppStateManager::PlayMode::Song;
    BRIMSceneManager::ToScene(BRIMSceneManager::Scene::Song);
}

// Opens the profile without BeginLeaving or a refetch. The existence test comes before HideAction,
// since a lobby hidden for a missing screen would get no close callback to bring it back.
void MainUI_MainLobby::ClickPlayer() {
    if (!IsShow())
        return;
    if (!FullScreenOpeners::ProfileExists(std::string(Label) + " profile screen"))
        return;
    Play(eSound::SE_Click1);
    HideAction();
    FullScreenOpeners::OpenProfile(
        std::string(Label) + " profile screen", 0, [this] { ShowResume(); }, nullptr)
        .Forget();
}

// Hides the lobby first and makes the settings screen afterwards; its close callback brings the
// lobby back through ShowResume.
void MainUI_MainLobby::ClickSettings() {
    if (!IsShow())
        return;
    Play(eSound::SE_Click1);
    HideAction();
    engine::RunOwned(Lifetime(), [this]() -> engine::Task<void> {
        MainUI_Setting* settings = co_await UIStation::Instance().CallMainUI<MainUI_Setting>();
        settings->Show([this] { ShowResume(); }, 0);
    }).Forget();
}

void MainUI_MainLobby::ClickLocked(const char* tipKey) {
    if (!IsShow())
        return;
    Play(eSound::SE_Error);
    MessageManager::NoticeMessage(tipKey, {});
}

void MainUI_MainLobby::ClickSelectMap() {
    if (!IsShow())
        return;
    Play(eSound::SE_Click1);
    engine::RunOwned(Lifetime(), [this] { return RunSelectorSwitch(true); }).Forget();
}

void MainUI_MainLobby::ClickSelectMapBack() {
    if (!IsShow())
        return;
    Play(eSound::SE_Click1);
    engine::RunOwned(Lifetime(), [this] { return RunSelectorSwitch(false); }).Forget();
}

// Cross-fades the main buttons and the island selector: true brings the selector in, false the
// main buttons. Taps are held off until the switch has ended.
engine::Task<void> MainUI_MainLobby::RunSelectorSwitch(bool toSelector) {
    SetStatus(status::wait);
    engine::ui::CanvasGroup* coming = toSelector ? CanvasGroupSelectMap.Get() : CanvasGroupMainButton.Get();
    engine::ui::CanvasGroup* going = toSelector ? CanvasGroupMainButton.Get() : CanvasGroupSelectMap.Get();
    if (coming != nullptr) {
        // The incoming group must be active before its fade, as an earlier switch or Show() may
        // have left it inactive.
        coming->GetGameObject().SetActive(true);
        engine::ui::UiTweens::FadeTo(*coming, 1.0f, SelectorFadeSeconds);
    }
    if (going != nullptr)
        engine::ui::UiTweens::FadeTo(*going, 0.0f, SelectorFadeSeconds);
    co_await engine::Delay(500);
    // Deactivated only after the wait, so the outgoing group can be seen fading. Its reference is
    // read again because the object may have gone during the wait.
    if (engine::ui::CanvasGroup* gone = toSelector ? CanvasGroupMainButton.Get() : CanvasGroupSelectMap.Get())
        gone->GetGameObject().SetActive(false);
    SetStatus(status::Show);
}

void MainUI_MainLobby::ClickBack() {
    if (!IsShow())
        return;
    StartClick(&MainUI_MainLobby::RunClickBack);
}

engine::Task<void> MainUI_MainLobby::RunClickBack() {
    Play(eSound::SE_Click1);
    // Keeps further lobby taps out while the question is open; the last line of this coroutine
    // lifts it for either answer.
    SetStatus(status::wait);
    PopupUI_OptionsWindow* window = co_await UIStation::Instance().CallPopup<PopupUI_OptionsWindow>();
    engine::TaskCompletionSource<int> answered;
    window->Show(LocalizationManager::GetTranslation(LocalizationTable::Com, "LeaveGame"),
                 LocalizationManager::GetTranslation(LocalizationTable::Com, "LeaveGameInfo"),
                 [answered](int32_t result) mutable { answered.SetResult(static_cast<int>(result)); });
    const int result = co_await answered.Task();
    // Only 1 leaves the game; another answer plays the cancel sound and returns to the lobby.
    if (result == 1) {
        engine::Log::Message(std::string(Label) + " the player leaves the game");
        engine::Platform::Quit();
    } else {
        Play(eSound::SE_Cancel);
    }
    SetStatus(status::Show);
}

void MainUI_MainLobby::ClickAnnounce() {
    if (!IsShow())
        return;
    Play(eSound::SE_Click1);
    engine::RunOwned(Lifetime(), [this]() -> engine::Task<void> {
        PopupUI_Announcement* popup = co_await UIStation::Instance().CallPopup<PopupUI_Announcement>();
        // Opens at the page whose title the lobby shows, the highest id found by RunAnnounceInit.
        popup->Show(MaxIDPage);
    }).Forget();
}

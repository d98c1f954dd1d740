/*
 * Runs the developer popup: Start() wires the controls once and sets them to the current settings,
 * and after that clicks, toggles and number keys drive the tests. Work that has to wait, such as
 * opening another popup, a refresh or an upload, runs as a task owned by a game object's lifetime,
 * and several of these tests report through Info(). Controls are tested before use, so a template
 * may leave some out. The rhythm flags live in MGSetting and the frame rate in engine::Time, so
 * the popup keeps no copy of either.
 */
#include "tools/dev/debugtool/PopupUI_DebugTool.h"

#include <exception>
#include <memory>

#include "core/debug/DebugToolSingleton.h"
#include "core/localization/LocalizationManager.h"
#include "core/settings/MGSetting.h"
#include "core/settings/PreferenceSystem.h"
#include "data/save/model/ItemValueStateData.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/base/Time.h"
#include "engine/core/Input.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tasks/TaskCancelled.h"
#include "songs/SongData.h"
#include "songs/SongLib.h"
#include "songs/SongRecordManager.h"
#include "songs/SongServices.h"
#include "tools/dev/DevToolTexts.h"
#include "tools/dev/chart/ChartText.h"
#include "tools/dev/debugtool/DeveloperToolServices.h"
#include "ui/flow/StorePageSetting.h"
#include "ui/popups/PopupUI_Tutorial.h"
#include "ui/review/ReviewPromptController.h"
#include "ui/station/UIStation.h"
#include "widgets/popups/PopupUI_MapLevelUp.h"
#include "widgets/popups/PopupUI_Reward.h"
#include "widgets/popups/PopupUI_RewardCharacter.h"
#include "widgets/popups/PopupUI_RewardSongPack.h"
#include "widgets/popups/PopupUI_TutorialGame.h"

namespace {

// Tutorial ids from this one up open in PopupUI_TutorialGame, lower ones in PopupUI_Tutorial.
constexpr int FirstGameTutorial = 100;

void Interactable(engine::ObjRef<engine::ui::Button>& button, bool on) {
    if (button)
        button->SetInteractable(on);
}

// Opens popup T through the station and hands it to `show`.
template <typename T, typename Show>
void OpenPopup(engine::GameObject& owner, Show show) {
    // The callable is copied into the task because the co_await can resume after OpenPopup() has
    // returned. A null popup means there is nothing to show, and the task ends quietly.
    engine::RunOwned(owner.Lifetime(), [show]() -> engine::Task<void> {
        T* popup = co_await UIStation::Instance().CallPopup<T>();
        if (popup != nullptr)
            show(*popup);
    }).Forget();
}

}  // namespace

void PopupUI_DebugTool::Show(std::function<void()> onEnd) {
    // A second call while the popup shows leaves the first caller's callback in place and drops
    // the new one.
    if (IsShow())
        return;
    PopupUIBase::Show();
    OnEndEvent = std::move(onEnd);
}

void PopupUI_DebugTool::Hide() {
    if (!IsShow())
        return;
    PopupUIBase::Hide();
    // The callback is not cleared after it runs, so it stays set until the next Show(onEnd)
    // replaces it.
    if (OnEndEvent)
        OnEndEvent();
}

void PopupUI_DebugTool::Preload() {
    // Both calls name the base class: this class's own Hide() would run OnEndEvent, which a
    // preload must not do.
    PopupUIBase::Show();
    PopupUIBase::Hide();
}

// ---- first start ----

void PopupUI_DebugTool::Start() {
    // A repeated Start() would connect every handler again, and one click would then run its test
    // twice.
    if (initialized_)
        return;
    initialized_ = true;
    DebugToolInit();
    // Connects one button to one member function. The connection is kept in connections_ and also
    // tied to the popup's lifetime, since the handler uses `this`.
    auto click = [this](engine::ObjRef<engine::ui::Button>& button, void (PopupUI_DebugTool::*handler)()) {
        if (button)
            connections_.push_back(
                button->OnClick().Connect([this, handler] { (this->*handler)(); }, Lifetime()));
    };
    click(ButtonClose, &PopupUI_DebugTool::Hide);
    click(ButtonDelLocalData, &PopupUI_DebugTool::DelData);
    click(ButtonDelSongLibRecord, &PopupUI_DebugTool::DeleteSongLibRecord);
    click(ButtonDeleteSongRecord, &PopupUI_DebugTool::DeleteSongRecord);
    click(ButtonWorkRate, &PopupUI_DebugTool::WorkRateAdd);
    click(ButtonTimeScale, &PopupUI_DebugTool::TimeScaleAdd);
    click(ButtonDialogueTest, &PopupUI_DebugTool::TestDialogue);
    click(ButtonTutorialTest, &PopupUI_DebugTool::TestTutorial);
    click(ButtonDailyRefresh, &PopupUI_DebugTool::TestDailyRefresh);
    click(ButtonPointRefresh, &PopupUI_DebugTool::TestPointRefresh);
    click(ButtonSocialTest, &PopupUI_DebugTool::TestSocialTest);
    click(ButtonFPS, &PopupUI_DebugTool::OnFPSSet);
    click(ButtonRequestReview, &PopupUI_DebugTool::RequestReview);
    // The controls that have no effect say so by being off.
    Interactable(ButtonDelLocalData, false);
    Interactable(ButtonDelSongLibRecord, false);
    Interactable(ButtonWorkRate, false);
    Interactable(ButtonTimeScale, false);
    if (ToggleWhiteStone) {
        connections_.push_back(ToggleWhiteStone->OnValueChanged().Connect(
            [](bool on) { PreferenceSystem::SetWhiteStoneCanUseGem(on); }, Lifetime()));
        // Set without notifying, so that showing the stored preference does not count as a change
        // and write it back.
        ToggleWhiteStone->SetIsOnWithoutNotify(PreferenceSystem::WhiteStoneCanUseGem());
    }
    DPI_initialize();
    performanceTestInit();
    IslandTestsInit();
}

void PopupUI_DebugTool::DebugToolInit() {
    if (!DebugToolSingleton::IsSupport()) {
        // No console in this game: the button does nothing.
        Interactable(ButtonDebugTool, false);
        return;
    }
    // Reached only when the console is supported; the click handler below relies on that check and
    // does not repeat it.
    DebugToolSingleton::Instance();
    if (ButtonDebugTool)
        connections_.push_back(ButtonDebugTool->OnClick().Connect(
            [this] {
                DebugToolSingleton::Instance().ToggleTool();
                Info(DevToolTexts::Get("DebugTool_Console",
                                       {DebugToolSingleton::Instance().DebugisOn ? "True" : "False"}));
            },
            Lifetime()));
}

void PopupUI_DebugTool::DPI_initialize() {
    // Every kind other than Desktop is logged as "platformPhone".
    engine::Log::Message(std::string("platform") +
                         (engine::Platform::Kind() == engine::PlatformKind::Desktop ? "Desktop" : "Phone"));
    // Window resolutions are a Windows player's; no platform of this game has them.
    if (FullScreenToggle)
        FullScreenToggle->GetGameObject().SetActive(false);
    if (ScreenDropdown)
        ScreenDropdown->GetGameObject().SetActive(false);
}

// Ties each toggle to its handler and then shows the flag's present value. The value is passed in
// as `now`, read when bind() is called, so a flag changed elsewhere later is not reflected by the
// toggle.
void PopupUI_DebugTool::performanceTestInit() {
    auto bind = [this](engine::ObjRef<engine::ui::Toggle>& toggle, void (PopupUI_DebugTool::*handler)(bool),
                       bool now) {
        if (!toggle)
            return;
        connections_.push_back(
            toggle->OnValueChanged().Connect([this, handler](bool on) { (this->*handler)(on); }, Lifetime()));
        // Comes after the connection is made, so a notifying setter here would call the handler
        // during setup.
        toggle->SetIsOnWithoutNotify(now);
    };
    bind(ToggleAutoPlay, &PopupUI_DebugTool::OnToggleAutoPlay, MGSetting::AutoPlay);
    bind(ToggleCheckMode, &PopupUI_DebugTool::OnToggleCheckMode, MGSetting::CheckModeTouch);
    bind(ToggleHitParticleFX, &PopupUI_DebugTool::OnToggleHitParticleFX, MGSetting::HitParticleFXShow);
    bind(ToggleHitFX, &PopupUI_DebugTool::OnToggleHitFX, MGSetting::HitFXShow);
    bind(ToggleskipCheckTouch, &PopupUI_DebugTool::OnskipCheckTouch, MGSetting::skipCheckTouch);
    if (TextFPS)
        TextFPS->SetText("FPS:" + std::to_string(engine::Time::TargetFrameRate()));
}

// Sets the island and story entries from what their services report. It reads both slots, so both
// must be filled before the popup starts. Start() asks only once; Refresh() and TestDialogue()
// therefore check Available() again when they run.
void PopupUI_DebugTool::IslandTestsInit() {
    const bool island = DeveloperToolServices::IslandTests()->Available();
    Interactable(ButtonDailyRefresh, island);
    Interactable(ButtonPointRefresh, island);
    if (TextIslandNote)
        TextIslandNote->GetGameObject().SetActive(!island);
    const bool story = DeveloperToolServices::StoryTests()->Available();
    Interactable(ButtonDialogueTest, story);
    if (TextStoryNote)
        TextStoryNote->GetGameObject().SetActive(!story);
}

// ---- every frame ----

void PopupUI_DebugTool::Update() {
    // Number keys pressed while the popup is hidden must not open test popups over the game.
    if (IsShow())
        NumberKeys();
}

// Each key is tested on its own, without else, so two keys going down in the same frame open two
// popups. The opened popups get a null end callback, as nothing here waits for them to close.
void PopupUI_DebugTool::NumberKeys() {
    using engine::Input;
    using engine::KeyCode;
    engine::GameObject& self = GetGameObject();
    if (Input::GetKeyDown(KeyCode::Alpha1))
        OpenPopup<PopupUI_RewardCharacter>(self,
                                           [](PopupUI_RewardCharacter& popup) { popup.Show(3, nullptr); });
    if (Input::GetKeyDown(KeyCode::Alpha2))
        OpenPopup<PopupUI_RewardSongPack>(self,
                                          [](PopupUI_RewardSongPack& popup) { popup.Show(1, nullptr); });
    if (Input::GetKeyDown(KeyCode::Alpha3))
        OpenPopup<PopupUI_RewardSongPack>(self,
                                          [](PopupUI_RewardSongPack& popup) { popup.Show(2, nullptr); });
    if (Input::GetKeyDown(KeyCode::Alpha4))
        OpenPopup<PopupUI_Reward>(self, [](PopupUI_Reward& popup) {
            // Key 4 passes a single item state, while key 5 passes a list of seven, which
            // exercises the popup with several rewards at once.
            popup.ShowReward(ItemValueStateData{100004, 20}, nullptr);
        });
    if (Input::GetKeyDown(KeyCode::Alpha5))
        OpenPopup<PopupUI_Reward>(self, [](PopupUI_Reward& popup) {
            popup.ShowReward({{100004, 100}, {100001, 100}, {100003, 100}, {3, 1}, {4, 3}, {5, 3}, {9, 3}},
                             nullptr);
        });
    // Pairs each key with the level it shows; the two need not match: 6 shows level 16, 7 and 8
    // show their own number, and 9 shows level 19.
    const std::pair<KeyCode, int> levels[] = {
        {KeyCode::Alpha6, 16}, {KeyCode::Alpha7, 7}, {KeyCode::Alpha8, 8}, {KeyCode::Alpha9, 19}};
    // The lambda takes its own copy of the level, because the popup may arrive after this loop and
    // its table are gone.
    for (const auto& [key, level] : levels)
        if (Input::GetKeyDown(key))
            OpenPopup<PopupUI_MapLevelUp>(
                self, [level = level](PopupUI_MapLevelUp& popup) { popup.Show(level, nullptr); });
}

// ---- the tests ----

void PopupUI_DebugTool::Info(const std::string& text) {
    if (TextInfo)
        TextInfo->SetText(text);
}

void PopupUI_DebugTool::TestDialogue() {
    std::shared_ptr<IDeveloperStoryTests> story = DeveloperToolServices::StoryTests();
    if (!story->Available() || !InputFieldDialogueTest)
        return;
    std::string id = InputFieldDialogueTest->GetText();
    // The lambda holds its own share of the service and its own copy of the id, so refilling the
    // slot or editing the input field does not change what it was given.
    engine::RunOwned(Lifetime(), [story, id = std::move(id)] { return story->ShowTest(id); }).Forget();
}

void PopupUI_DebugTool::TestTutorial() {
    if (!InputFieldTutorialTest)
        return;
    // Text that does not parse, or an id missing from the tutorial table, ends the test without a
    // message.
    const std::optional<int> id = ChartText::ParseInt(InputFieldTutorialTest->GetText());
    if (!id || !TableManager::TutorialTable.Contain(*id))
        return;
    const int tutorial = *id;
    // With the limit at 100, id 99 opens the ordinary tutorial popup and id 100 the in-game one.
    if (tutorial < FirstGameTutorial)
        OpenPopup<PopupUI_Tutorial>(GetGameObject(),
                                    [tutorial](PopupUI_Tutorial& popup) { popup.Show(tutorial, nullptr); });
    else
        OpenPopup<PopupUI_TutorialGame>(
            GetGameObject(), [tutorial](PopupUI_TutorialGame& popup) { popup.Show(tutorial, nullptr); });
}

void PopupUI_DebugTool::TestDailyRefresh() {
    engine::RunOwned(Lifetime(), [this] { return Refresh(true); }).Forget();
}

void PopupUI_DebugTool::TestPointRefresh() {
    engine::RunOwned(Lifetime(), [this] { return Refresh(false); }).Forget();
}

// Shared by both refresh buttons: `daily` picks the request and the success text. The failure path
// is the same for both.
engine::Task<void> PopupUI_DebugTool::Refresh(bool daily) {
    // This local pointer keeps the service alive across the co_await, even if its slot is emptied
    // meanwhile.
    std::shared_ptr<IDeveloperIslandTests> island = DeveloperToolServices::IslandTests();
    if (!island->Available())
        co_return;
    // Only the chosen branch of the conditional is evaluated, so one click starts one refresh and
    // not both.
    const ServerAPIResult result = co_await (daily ? island->DailyRefresh() : island->PointRefresh());
    if (result.IsSuccess) {
        Info(DevToolTexts::Get(daily ? "DebugTool_DailyRefreshed" : "DebugTool_PointRefreshed"));
        co_return;
    }
    // A failure is logged as code and message, and the popup shows the message as it came, without
    // a lookup in DevToolTexts.
    engine::Log::Error(std::to_string(result.FailCode));
    engine::Log::Error(result.FailMessage);
    Info(result.FailMessage);
}

void PopupUI_DebugTool::DeleteSongRecord() {
    const std::optional<int> id = InputFieldDeleteSongRecord
                                      ? ChartText::ParseInt(InputFieldDeleteSongRecord->GetText())
                                      : std::nullopt;
    // A missing field or unreadable text becomes -1, which then has to fail the lookup below like
    // any unknown id.
    const int songId = id.value_or(-1);
    if (!SongLib::Find(songId))
        return;
    engine::RunOwned(Lifetime(), [this, songId] { return RunDeleteSongRecord(songId); }).Forget();
}

engine::Task<void> PopupUI_DebugTool::RunDeleteSongRecord(int songId) {
    // Looked up again by id inside the task instead of being passed in, so the task makes its own
    // check that the song is there.
    SongLib::SongPtr song = SongLib::Find(songId);
    if (!song)
        co_return;
    // Clearing comes before the upload. If the upload fails, nothing here restores the record, and
    // the closing message says that it was not uploaded.
    song->ClearRecord();
    // The progress callback holds a reference to the text control, not to the popup, and tests it
    // on each call.
    engine::ObjRef<engine::ui::Text> info = TextInfo;
    // Shared with the success callback, which sets it before the result is read below. It starts
    // false, so an upload that never reports back counts as not uploaded.
    auto uploaded = std::make_shared<bool>(false);
    co_await SongRecordManager::UploadSongLibRecord([uploaded](bool success) { *uploaded = success; },
                                                    [info](const std::string& progress) {
                                                        if (info)
                                                            info->SetText(progress);
                                                    });
    Info(DevToolTexts::Get(*uploaded ? "DebugTool_RecordsDeletedUploaded"
                                     : "DebugTool_RecordsDeletedNotUploaded"));
}

// The toggle handlers write straight to the MGSetting flags that performanceTestInit() reads.
// Hide() does not reset them, so a flag stays as set after the popup closes.
void PopupUI_DebugTool::OnToggleAutoPlay(bool on) {
    MGSetting::AutoPlay = on;
}
void PopupUI_DebugTool::OnToggleCheckMode(bool on) {
    MGSetting::CheckModeTouch = on;
}
void PopupUI_DebugTool::OnToggleHitParticleFX(bool on) {
    MGSetting::HitParticleFXShow = on;
}
void PopupUI_DebugTool::OnToggleHitFX(bool on) {
    MGSetting::HitFXShow = on;
}
void PopupUI_DebugTool::OnskipCheckTouch(bool on) {
    MGSetting::skipCheckTouch = on;
}

// Steps through FrameRates and wraps at the end: 60 gives 75, and 120 at index 4 gives (4 + 1) % 5
// = 0, which is 60. A rate not in the list, such as 30, also gives 60.
int PopupUI_DebugTool::NextFrameRate(int current) {
    const int count = static_cast<int>(std::size(FrameRates));
    for (int i = 0; i < count; ++i)
        if (FrameRates[i] == current)
            return FrameRates[(i + 1) % count];
    return FrameRates[0];
}

void PopupUI_DebugTool::OnFPSSet() {
    // Starts from the engine's actual rate rather than a remembered index, so a change made
    // elsewhere is taken into account.
    const int rate = NextFrameRate(engine::Time::TargetFrameRate());
    engine::Time::SetTargetFrameRate(rate);
    if (TextFPS)
        TextFPS->SetText("FPS:" + std::to_string(rate));
}

void PopupUI_DebugTool::TestSocialTest() {
    // The numbers are fixed samples, not taken from a play, and each click sends all five reports
    // again.
    std::shared_ptr<IMissionReports> reports = SongServices::MissionReports();
    reports->ReportScore_Diff(100, 1);
    reports->ReportScore_Total(100);
    reports->ReportProgress_FullCombo(2);
    reports->ReportProgress_AllPerfect();
    reports->ReportProgress_FinishSong(1);
}

void PopupUI_DebugTool::RequestReview() {
    engine::Log::Message("RequestReview");
    // The prompt's texts are translated at the time of the click, and the store page is chosen by
    // the running platform.
    ReviewPromptController::RequestReview(
        LocalizationManager::GetTranslation(LocalizationTable::UI, "CommentTitle"),
        LocalizationManager::GetTranslation(LocalizationTable::UI, "CommentText"),
        LocalizationManager::GetTranslation(LocalizationTable::UI, "GiveComment"),
        LocalizationManager::GetTranslation(LocalizationTable::UI, "Close"),
        StorePageSetting::Instance().For(engine::Platform::Kind()));
}

// Width and height must both match: 1920 by 1080 gives 1, while 1920 by 1000 gives 0. A result of
// 0 can therefore mean either the first entry or no match.
int PopupUI_DebugTool::CheckDPIType(int width, int height) {
    for (int i = 0; i < static_cast<int>(std::size(Resolutions)); ++i)
        if (Resolutions[i].width == width && Resolutions[i].height == height)
            return i;
    return 0;
}

void PopupUI_DebugTool::DPISet(int index) {
    // Index 0, a negative index and one past the end all take the first entry, so the array is
    // never read out of range. Index 3 logs "DPISet 3840*2160".
    const Resolution& size =
        index >= 1 && index < static_cast<int>(std::size(Resolutions)) ? Resolutions[index] : Resolutions[0];
    engine::Log::Message(std::string("DPISet ") + size.option);
}

void PopupUI_DebugTool::FullScreenSet(bool on) {
    engine::Log::Message(std::string("FullScreenSet ") + (on ? "True" : "False"));
}

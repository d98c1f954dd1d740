/*
 * Runs the screen as a set of timed coroutines gated by the status: opening, hiding and resuming
 * set it to wait, and the click handlers return early until it is Show again. Changing difficulty,
 * sort or filter remembers the selected song in TempSortSongData, then ChangeSort swaps the
 * carousel's list and selects that song again. A song drawn as selected reaches ChangeSong, which
 * refreshes the details through SongMainInfoUpdate and starts the preview. Settings, tutorial and
 * profile hide the screen with TempHideAction and return through ShowResume, while the song panel
 * and the character picker open without hiding it.
 */
#include "songs/screens/MainUI_ChooseMusic.h"

#include <exception>
#include <utility>

#include "anim/UIAnimation.h"
#include "core/assets/AtlasStation.h"
#include "core/localization/LocalizationManager.h"
#include "core/presentation/SceneBgObj.h"
#include "core/presentation/TouchPanel.h"
#include "core/scenes/BRIMSceneManager.h"
#include "core/scenes/SceneChangeData.h"
#include "core/sound/ComBGMPlayer.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "rhythm/MGSysteam.h"
#include "songs/SongData.h"
#include "songs/SongLib.h"
#include "songs/screens/ElementSongMain.h"
#include "songs/screens/GroupSongInfo.h"
#include "songs/screens/ICharacterPickerPopup.h"
#include "songs/screens/ScoreLabels.h"
#include "songs/screens/SongScreenArt.h"
#include "songs/screens/SongScrollView.h"
#include "ui/app/AppStateManager.h"
#include "ui/station/UIStation.h"
#include "widgets/popups/PopupUI_TutorialGame.h"
#include "widgets/screen/FullScreenOpeners.h"
#include "widgets/screen/GroupAccountTop.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

namespace {

constexpr const char* Label = "MainUI_ChooseMusic:";
const engine::Color BlurTint{1.0f, 1.0f, 1.0f, 1.0f};

std::string Translate(const char* key) {
    return LocalizationManager::GetTranslation(LocalizationTable::MainGame, key);
}

}  // namespace

// Takes the eSongSort value as an int; 0 and any value outside 1 to 4 fall back to "Default".
const char* MainUI_ChooseMusic::SortKey(int sort) {
    switch (sort) {
        case 1:
            return "Difficulty";
        case 2:
            return "SongName";
        case 3:
            return "SongArtist";
        case 4:
            return "Score";
        default:
            return "Default";
    }
}

const char* MainUI_ChooseMusic::FilterKey(int filter) {
    return filter == 1 ? "Unlock" : "NONE";
}

void MainUI_ChooseMusic::Play(int sound) const {
    SoundManager::Instance().PlaySound(static_cast<eSound>(sound));
}

MainUI_ChooseMusic::SongPtr MainUI_ChooseMusic::SelectedSong() const {
    return songScrollView ? songScrollView->GetNowElementSongData() : nullptr;
}

// ---- set-up

void MainUI_ChooseMusic::Awake() {
    // Each button is optional: an unset reference is skipped. The connection is bound to this
    // object's Lifetime because the handler captures `this`.
    auto wire = [this](const engine::ObjRef<engine::ui::Button>& button,
                       void (MainUI_ChooseMusic::*click)()) {
        if (button)
            button->OnClick().Connect([this, click] { (this->*click)(); }, Lifetime());
    };
    wire(ButtonSort, &MainUI_ChooseMusic::ClickSort);
    wire(ButtonFolder, &MainUI_ChooseMusic::ClickFolder);
    wire(ButtonBack, &MainUI_ChooseMusic::ClickBack);
    wire(ButtonSetting, &MainUI_ChooseMusic::ClickSetting);
    wire(ButtonTutorial, &MainUI_ChooseMusic::ClickTutorial);
    wire(ButtonSongTip, &MainUI_ChooseMusic::ClickSongTip);
}

// The arrow keys step through the carousel like a click on the neighbouring cell; Return presses start.
void MainUI_ChooseMusic::Update() {
    if (!IsShow() || !songScrollView)
        return;
    // The keys form one else-if chain, so at most one acts per frame, with Up before Down before
    // Return. The step needs no range check here: at index 0, Up asks for -1, which
    // OnElementSongClick rejects.
    int step = 0;
    if (engine::Input::GetKeyDown(engine::KeyCode::UpArrow))
        step = -1;
    else if (engine::Input::GetKeyDown(engine::KeyCode::DownArrow))
        step = 1;
    else if (engine::Input::GetKeyDown(engine::KeyCode::Return))
        ClickStart();
    if (step != 0)
        OnElementSongClick(songScrollView->NowSelectIndex() + step);
}

void MainUI_ChooseMusic::OnDestroy() {
    // Clears the pointer only while it still names this object, so a screen that has since
    // registered itself in InitSet stays reachable through Instance().
    if (instance_ == this)
        instance_ = nullptr;
    MainView::OnDestroy();
}

void MainUI_ChooseMusic::InitSet() {
    instance_ = this;
    if (Content)
        SetContentRoot(Content.Get());
    SceneBgObj::Instance();
    if (SongLib::isInitialized)
        SongLib::ResetSorting();
    else
        SongLib::DataInitialize();
    TouchPanel::Instance().SetShow(true, true);
    if (elementSongMain)
        elementSongMain->StartAction = [this] { ClickStart(); };
    if (groupAccountTop) {
        groupAccountTop->onPlayerHeadEvent = [this] { OnAccountEvent(); };
        groupAccountTop->OnCharacterChooseEvent = [this] { OnCharacterChooseEvent(); };
        groupAccountTop->GetGameObject().SetActive(false);
    }
    MGSysteam::SongIDReset();
    TempSortSongData = SongLib::NowSongData();
    // Difficulties count from 1 and the tab array from 0, so difficulty 1 is tab 0 and difficulty
    // 5 is tab 4. The state is applied before the listener is connected, so this set-up does not
    // pass through OnToggleChange.
    for (int i = 1; i <= static_cast<int>(DiffcultyElements.size()); ++i) {
        DiffUIChange(i, i == MGSysteam::Difficulty);
        DiffcultyElement& tab = DiffcultyElements[static_cast<size_t>(i - 1)];
        if (tab.ToggleDiffculty)
            tab.ToggleDiffculty->OnValueChanged().Connect([this, i](bool isOn) { OnToggleChange(i, isOn); },
                                                          Lifetime());
    }
    if (songScrollView) {
        songScrollView->Initialize();
        // SwitchElementEvent gives the click sound and the early update of the main cell;
        // Context.OnSelectedDrawn leads to the full change of details and preview.
        songScrollView->SwitchElementEvent = [this](const SongPtr& song) { SwitchSongEvent(song); };
        songScrollView->OnElementClickSet([this](int index) { OnElementSongClick(index); });
        songScrollView->Context.OnSelectedDrawn = [this](const SongPtr& song) { ChangeSong(song); };
    }
    LocalizationManager::LanguageChangeEvent().Connect([this] { RefreshLabels(); }, Lifetime());
    RefreshLabels();
    if (ImageRank)
        ImageRank->GetGameObject().SetActive(false);
    ChangeSort();
}

void MainUI_ChooseMusic::RefreshLabels() {
    if (TextSort)
        TextSort->SetText(Translate(SortKey(static_cast<int>(SongLib::SortSelect()))));
    if (TextFolder)
        TextFolder->SetText(Translate(FilterKey(static_cast<int>(SongLib::FilterSelect()))));
}

// ---- opening

void MainUI_ChooseMusic::show_Action() {
    engine::RunOwned(Lifetime(), [this] { return RunShow(); }).Forget();
}

// Puts the screen back to its starting state for an opening: sorting, opacity, carousel, tabs and
// the remembered best result. It runs inside RunShow after the status is set to wait, so the
// ChangeSong calls it sets off return early.
void MainUI_ChooseMusic::ShowSet() {
    TouchPanel::Instance().SetShow(true, true);
    if (SongLib::isInitialized)
        SongLib::ResetSorting();
    else
        SongLib::DataInitialize();
    // An earlier hide may have left these groups at alpha 0: RunTempHide fades both the content
    // and the tabs, Hide_Action the tabs.
    if (ContentRoot() != nullptr)
        ContentRoot()->SetAlpha(1.0f);
    if (UIDiffGroup)
        UIDiffGroup->SetAlpha(1.0f);
    if (ImageRank)
        ImageRank->GetGameObject().SetActive(false);
    if (songScrollView)
        songScrollView->Show();
    if (elementSongMain)
        elementSongMain->Show();
    TempSortSongData = SongLib::NowSongData();
    ChangeSort();
    // Forgets what the labels last showed. The unanimated update below sets TempSongData again but
    // leaves TempDiff at -1, so the first animated update is decided by comparing the numbers
    // themselves.
    TargetHighestScore = 0;
    TargetPerfect_P = 0;
    TempSongData = nullptr;
    TempDiff = -1;
    engine::Log::Message("Difficulty" + std::to_string(MGSysteam::Difficulty));
    // All toggles are cleared and the current one set without notification; a notification would
    // enter OnToggleChange, which stores the difficulty and starts another re-sort.
    for (DiffcultyElement& tab : DiffcultyElements)
        if (tab.ToggleDiffculty)
            tab.ToggleDiffculty->SetIsOnWithoutNotify(false);
    const int current = MGSysteam::Difficulty;
    // A difficulty outside 1 to 5 leaves every toggle off and must not be used as an index.
    if (current >= 1 && current <= static_cast<int>(DiffcultyElements.size())) {
        DiffcultyElement& tab = DiffcultyElements[static_cast<size_t>(current - 1)];
        if (tab.ToggleDiffculty)
            tab.ToggleDiffculty->SetIsOnWithoutNotify(true);
        for (int i = 1; i <= static_cast<int>(DiffcultyElements.size()); ++i)
            DiffcultyElements[static_cast<size_t>(i - 1)].SetOn(i == current);
    }
    engine::Log::Message("Difficulty" + std::to_string(MGSysteam::Difficulty));
    // The reset makes the next SongMainInfoUpdate switch the background picture for any picture id
    // other than -1, even if the same song is still selected.
    TempPictureId = -1;
    SongMainInfoUpdate(SelectedSong(), false);
    if (groupAccountTop)
        groupAccountTop->GetGameObject().SetActive(false);
    LoadCharacter();
}

void MainUI_ChooseMusic::LoadCharacter() {
    if (!ImageCharacter)
        return;
    // The picture stays hidden until a sprite arrives, and remains hidden if none does. The
    // callback holds its own reference to the image instead of `this` and checks it, since the
    // image may be gone when loading ends.
    ImageCharacter->GetGameObject().SetActive(false);
    engine::ObjRef<engine::ui::Image> target = ImageCharacter;
    AtlasStation::GetCharacterAtlas(SceneChangeData::CharID, [target](const SpritePtr& sprite) {
        if (target && sprite) {
            target->SetSprite(sprite);
            target->GetGameObject().SetActive(true);
        }
    }).Forget();
}

// The opening takes about 1.2 seconds: 500 ms for the root fade, then 700 ms for the cover, the
// grid and the account bar. opening_ is true throughout, which IsBusy reports.
engine::Task<void> MainUI_ChooseMusic::RunShow() {
    opening_ = true;
    SetStatus(status::wait);
    ShowSet();
    SceneBgObj& background = SceneBgObj::Instance();
    background.GetGameObject().SetActive(true);
    if (SongPtr now = SongLib::NowSongData())
        background.ShowAlbum(now->Pictureid());
    background.BlurIn(1.0f, BlurTint);
    if (engine::ui::CanvasGroup* root = Root()) {
        // A fade still running on the root would fight the new one, so it is stopped before the
        // alpha is set to 0.
        engine::Tweens::Kill(root);
        root->SetAlpha(0.0f);
        engine::ui::UiTweens::FadeTo(*root, 1.0f, 0.5f);
    }
    // The best-result labels stay hidden until both delays have passed, so the values written by
    // ShowSet are not seen early.
    if (TextHighestScore)
        TextHighestScore->GetGameObject().SetActive(false);
    if (TextHighestPerfect)
        TextHighestPerfect->GetGameObject().SetActive(false);
    co_await engine::Delay(500);
    background.BGCoverIn(0.5f);
    background.BGCoverGridIn(0.5f);
    if (groupAccountTop)
        groupAccountTop->ShowChooseMusic();
    co_await engine::Delay(700);
    if (TextHighestScore)
        TextHighestScore->GetGameObject().SetActive(true);
    if (TextHighestPerfect)
        TextHighestPerfect->GetGameObject().SetActive(true);
    // The re-sort started by ShowSet normally ends during the delays, when ChangeSong still
    // refuses to act because the status is wait. This call therefore writes the details of the
    // song that ended up selected, without animation.
    SongMainInfoUpdate(SelectedSong(), false);
    ComBGMPlayer::Instance().SwitchBGM(ComBGMPlayer::BGMType::PreviewBGM, false, true);
    SetStatus(status::Show);
    opening_ = false;
}

// ---- re-sort

void MainUI_ChooseMusic::ChangeSort() {
    engine::RunOwned(Lifetime(), [this] { return RunChangeSort(); }).Forget();
}

// Loads the list for the current difficulty and filter, then restores the selection.
// SortingChanging blocks ChangeSong and SwitchSongEvent meanwhile, so cells that are selected in
// passing cause neither sound, preview nor detail changes.
engine::Task<void> MainUI_ChooseMusic::RunChangeSort() {
    SortingChanging = true;
    // The Unlocked filter narrows the carousel to the songs the player has unlocked.
    const std::string key = SongLib::FilterSelect() == eSongFilter::Unlocked
                                ? SongLib::keyDiffUL(MGSysteam::Difficulty)
                                : SongLib::keyDiff(MGSysteam::Difficulty);
    auto& lists = SongLib::SongDataLibSort();
    const auto found = lists.find(key);
    // With no list under the key, the carousel keeps the data it had; the selection below still
    // runs on that data.
    if (found != lists.end() && songScrollView)
        songScrollView->UpdateData(found->second);
    else
        engine::Log::Message(NoSortListLog);
    auto select = [this] {
        if (!songScrollView)
            return;
        // The remembered song may be missing from the new list, for example when the Unlocked
        // filter drops it; the negative index then becomes 0 and the first entry is selected.
        int index = songScrollView->FindIndex(TempSortSongData);
        if (index < 0) {
            engine::Log::Message(ScrollIndexResetLog);
            index = 0;
        }
        songScrollView->SelectElement(index);
    };
    select();
    // The selection is made twice, at once and again 10 frames later, so that it also holds after
    // the carousel has had frames to process the new data.
    co_await engine::DelayFrames(ResortFrames);
    select();
    // The flag must fall before ChangeSong is called, which would otherwise return without
    // updating anything.
    SortingChanging = false;
    ChangeSong(SelectedSong());
}

// ---- the selected song

void MainUI_ChooseMusic::ChangeSong(const SongPtr& song) {
    if (!song)
        return;
    engine::Log::Message(std::string("ChangeSong1:") + song->SongName());
    // Past this point the screen is open and no re-sort is running; only then may a selection
    // change the stored song id and restart the preview.
    if (SortingChanging || !IsShow())
        return;
    engine::Log::Message(std::string("ChangeSong2:") + song->SongName());
    SongMainInfoUpdate(song, true);
    ComBGMPlayer::Instance().PlayPreviewBGM();
}

// Writes everything that depends on the song or the difficulty. `isAction` affects only the
// best-result labels: true lets them animate when their numbers change, false writes them at once.
// A null song leaves the previous details in place.
void MainUI_ChooseMusic::SongMainInfoUpdate(const SongPtr& song, bool isAction) {
    if (!song)
        return;
    MGSysteam::SetSongID(song->SongID);
    if (TextSongName)
        TextSongName->SetText(song->SongName());
    if (TextArtistName)
        TextArtistName->SetText(song->SongArtist());
    if (TextBPM)
        TextBPM->SetText("BPM:" + song->BPM());
    TextHighestScoreTo(SongLib::NowSongData(), isAction);
    // Another song with the same picture id does not trigger the background switch again.
    if (song->Pictureid() != TempPictureId) {
        SceneBgObj::Instance().SwitchAlbumPicture(song->Pictureid(), true);
        TempPictureId = song->Pictureid();
    }
    // A rank below 1 means there is no badge to show, and ranks above 8 use the picture of rank 8:
    // rank 0 hides the image, rank 10 shows picture 8.
    const int rank = song->GetRank(MGSysteam::Difficulty);
    if (ImageRank) {
        ImageRank->GetGameObject().SetActive(rank >= 1);
        if (rank >= 1)
            SongScreenArt::Put(*ImageRank, SongScreenArt::Rank(std::min(rank, 8)));
    }
    if (ButtonSongTip)
        ButtonSongTip->GetGameObject().SetActive(!song->Lyrics().empty());
    for (size_t i = 0; i < DiffcultyElements.size(); ++i) {
        DiffcultyElement& tab = DiffcultyElements[i];
        const int index = static_cast<int>(i);
        // A negative difficulty value hides the tab. The first three tabs need nothing more, while
        // tabs 3 and 4 must also pass isChartShow, which takes the number counted from 1: tab 3
        // asks about chart 4.
        const bool shown =
            song->DifficultyValue(index) >= 0.0f && (index < 3 || song->isChartShow(index + 1, true));
        tab.SetEnable(shown);
        if (shown) {
            if (tab.TextDiffcultyNumber)
                tab.TextDiffcultyNumber->SetText(song->DifficultyString(index));
            if (tab.TextPlus)
                tab.TextPlus->GetGameObject().SetActive(song->DifficultyPlus[i]);
            if (tab.OnMarker)
                tab.OnMarker->SetActive(index + 1 == MGSysteam::Difficulty);
        }
    }
    if (elementSongMain)
        elementSongMain->UpdateContent(song);
}

void MainUI_ChooseMusic::SetBestLabels(int score, int perfect, bool animate) {
    TargetHighestScore = score;
    TargetPerfect_P = perfect;
    if (TextHighestScore) {
        // Tweens on the label are stopped before the new text goes in, so quick song changes do
        // not leave two animations running on it.
        engine::Tweens::Kill(TextHighestScore.Get());
        TextHighestScore->SetText(ScoreLabels::Score(score));
        if (animate)
            UIAnimation::TextProFlipInB(*TextHighestScore, 0.8f, 3);
    }
    if (TextHighestPerfect) {
        engine::Tweens::Kill(TextHighestPerfect.Get());
        TextHighestPerfect->SetText(ScoreLabels::PerfectPlus(perfect));
        if (animate)
            UIAnimation::TextProFlipInB(*TextHighestPerfect, 0.8f, 2);
    }
}

void MainUI_ChooseMusic::TextHighestScoreTo(const SongPtr& song, bool isAction) {
    if (!song)
        return;
    // The record holds one value per chart, counted from 0, so difficulty 3 reads entry 2.
    // Anything outside 1 to ChartCount returns here and the labels keep their text.
    const int d = MGSysteam::Difficulty;
    if (d < 1 || d > SongData::ChartCount)
        return;
    const int score = song->songRecord.Score()[static_cast<size_t>(d - 1)];
    const int perfect = song->songRecord.Perfect_P()[static_cast<size_t>(d - 1)];
    if (!isAction) {
        TempSongData = song;
        SetBestLabels(score, perfect, false);
        return;
    }
    // The same song can be reported repeatedly; with an unchanged song and difficulty there is
    // nothing new to animate.
    if (song == TempSongData && d == TempDiff)
        return;
    TempSongData = song;
    TempDiff = d;
    // The labels already show these numbers, for example when moving between two songs that both
    // have a score and perfect value of 0, so the flip is not replayed.
    if (score == TargetHighestScore && perfect == TargetPerfect_P)
        return;
    SetBestLabels(score, perfect, true);
}

// ---- difficulty tabs

void MainUI_ChooseMusic::OnToggleChange(int diff, bool isOn) {
    // MGSysteam::Difficulty still holds the old tab here, because DiffUIChange replaces it only at
    // the end. Going from 2 to 4 clears tab 1 of the array silently, then DiffUIChange stores 4,
    // starts the re-sort and marks tab 3.
    if (isOn) {
        const int current = MGSysteam::Difficulty;
        if (current >= 1 && current <= static_cast<int>(DiffcultyElements.size()) && current != diff) {
            DiffcultyElement& old = DiffcultyElements[static_cast<size_t>(current - 1)];
            old.SetOn(false);
            if (old.ToggleDiffculty)
                old.ToggleDiffculty->SetIsOnWithoutNotify(false);
        }
        if (IsShow())
            Play(static_cast<int>(eSound::SE_Cutover));
    }
    DiffUIChange(diff, isOn);
}

void MainUI_ChooseMusic::DiffUIChange(int diff, bool isOn) {
    // Only switching on changes the difficulty; switching off just updates the marker. The
    // selected song is read before ChangeSort replaces the list, so that the same song can be
    // found again under the new difficulty.
    if (isOn) {
        TempSortSongData = SelectedSong();
        MGSysteam::Difficulty = diff;
        ChangeSort();
    }
    if (diff >= 1 && diff <= static_cast<int>(DiffcultyElements.size()))
        DiffcultyElements[static_cast<size_t>(diff - 1)].SetOn(isOn);
}

// ---- browsing

void MainUI_ChooseMusic::SwitchSongEvent(const SongPtr& song) {
    // SongChanging is true while a click or arrow key scrolls the carousel, which keeps the songs
    // passed on the way from each playing a sound.
    if (!IsShow() || SortingChanging || SongChanging || !song)
        return;
    if (elementSongMain)
        elementSongMain->UpdateContent(song);
    Play(static_cast<int>(eSound::SE_Click2));
}

void MainUI_ChooseMusic::OnElementSongClick(int index) {
    // Clicking the cell that is already selected does nothing, and neighbours beyond either end
    // are refused: with 20 songs, valid indexes are 0 to 19.
    if (!IsShow() || !songScrollView || index == songScrollView->NowSelectIndex())
        return;
    if (index < 0 || index >= songScrollView->Count())
        return;
    // Set before the move starts, because the completion callback is what clears it again.
    SongChanging = true;
    songScrollView->MoveToElement(index, [this] { SongChanging = false; });
}

// ---- sort and filter

void MainUI_ChooseMusic::ClickSort() {
    if (!IsShow())
        return;
    // The song must be remembered before ChangeSort swaps the list; the re-sort looks it up to
    // keep it selected.
    TempSortSongData = SelectedSong();
    engine::Log::Message(TempSortSongData ? "ClickSort:" + TempSortSongData->SongName()
                                          : "ClickSort Data = NULL");
    // Each click moves to the next sort order, and the remainder wraps the last one back to 0. The
    // labels are refreshed afterwards because they read the stored choice.
    SongLib::SetSortSelect(
        static_cast<eSongSort>((static_cast<int>(SongLib::SortSelect()) + 1) % eSongSortCount));
    RefreshLabels();
    ChangeSort();
    Play(static_cast<int>(eSound::SE_Cutover));
}

void MainUI_ChooseMusic::ClickFolder() {
    if (!IsShow())
        return;
    // The same order as in ClickSort: remember the song, step the filter with wrap-around, then
    // refresh the label and rebuild the list.
    TempSortSongData = SelectedSong();
    SongLib::SetFilterSelect(
        static_cast<eSongFilter>((static_cast<int>(SongLib::FilterSelect()) + 1) % eSongFilterCount));
    RefreshLabels();
    ChangeSort();
    Play(static_cast<int>(eSound::SE_Cutover));
}

// ---- leaving and side screens

void MainUI_ChooseMusic::ClickBack() {
    if (!IsShow())
        return;
    const int flow = input_.Take();
    input_.Drop(flow);
    MGSysteam::SaveDifficulty();
    Play(static_cast<int>(eSound::SE_Cancel));
    // The play mode is looked up when this callback runs, not at the click; Map mode returns to
    // the map and every other mode to the main lobby.
    HideAction_GridOut([] {
        if (AppStateManager::Instance().NowPlayMode == AppStateManager::PlayMode::Map)
            BRIMSceneManager::ToScene(BRIMSceneManager::Scene::Map);
        else
            BRIMSceneManager::ToScene(BRIMSceneManager::Scene::MainLobby);
    });
}

void MainUI_ChooseMusic::ClickSetting() {
    if (!IsShow())
        return;
    Play(static_cast<int>(eSound::SE_Click1));
    TempHideAction();
    engine::RunOwned(Lifetime(), [this]() -> engine::Task<void> {
        // The wait matches the two 250 ms delays of RunTempHide. If the settings report that they
        // did not open, the screen is resumed here, since it would otherwise stay hidden.
        co_await engine::Delay(500);
        if (!co_await ScreenWidgetServices::LobbyScreens()->OpenSettings([this] { ShowResume(); }))
            ShowResume();
    }).Forget();
}

void MainUI_ChooseMusic::ClickTutorial() {
    if (!IsShow())
        return;
    Play(static_cast<int>(eSound::SE_Click1));
    TempHideAction();
    ComBGMPlayer::Instance().FadeTo(0.8f, 0.0f);
    engine::RunOwned(Lifetime(), [this]() -> engine::Task<void> {
        // 800 ms is the length of the music fade started above, so the tutorial music begins once
        // the preview has faded out.
        co_await engine::Delay(800);
        ComBGMPlayer::Instance().PlayTutorialBGM();
        PopupUI_TutorialGame* tutorial = co_await UIStation::Instance().CallPopup<PopupUI_TutorialGame>();
        auto back = [this] {
            ComBGMPlayer::Instance().ToBackBGM();
            ShowResume();
        };
        if (tutorial == nullptr) {
            back();
            co_return;
        }
        tutorial->Show(TutorialId, back);
        // Closed without its callback: the screen comes back all the same.
        co_await engine::WaitUntil([tutorial = engine::ObjRef<PopupUI_TutorialGame>(tutorial)] {
            return !tutorial || tutorial->IsHide();
        });
        // A regular close has called `back` by now, and RunResume has moved the status away from
        // hidden. The extra frame gives that time to happen, so `back` runs a second time only if
        // the screen is still hidden.
        co_await engine::NextFrame();
        if (IsHide())
            back();
    }).Forget();
}

void MainUI_ChooseMusic::OnAccountEvent() {
    if (!IsShow())
        return;
    // Checked before anything is hidden, so without a profile screen the selection simply stays
    // open.
    if (!FullScreenOpeners::ProfileExists(std::string(Label) + " profile screen"))
        return;
    Play(static_cast<int>(eSound::SE_Click1));
    TempHideAction();
    engine::RunOwned(Lifetime(), [this]() -> engine::Task<void> {
        co_await engine::Delay(500);
        co_await FullScreenOpeners::OpenProfile(
            std::string(Label) + " profile screen", 0, [this] { ShowResume(); }, nullptr);
    }).Forget();
}

void MainUI_ChooseMusic::OnCharacterChooseEvent() {
    if (!IsShow())
        return;
    if (!UIStation::HasPopupTemplate("PopupUI_CharacterChoose")) {
        engine::Log::Message(std::string(Label) +
                             " character picker PopupUI_CharacterChoose is not registered");
        return;
    }
    Play(static_cast<int>(eSound::SE_Click1));
    const int flow = input_.Take();
    engine::RunOwned(Lifetime(), [this, flow]() -> engine::Task<void> {
        PopupUIBase* popup = co_await UIStation::Instance().CallPopup("PopupUI_CharacterChoose");
        // The cast gives null both for a missing popup and for one that is not a picker. The flow
        // still goes on to the release below, so the input is not kept.
        if (auto* picker = dynamic_cast<ICharacterPickerPopup*>(popup))
            // The picture follows each pick; once every popup has closed it is loaded below.
            picker->Show(nullptr, [this] { LoadCharacter(); });
        co_await input_.ReleaseWhenPopupsClosed(flow);
        LoadCharacter();
    }).Forget();
}

void MainUI_ChooseMusic::ClickSongTip() {
    if (!IsShow() || !groupSongInfo)
        return;
    const int flow = input_.Take();
    Play(static_cast<int>(eSound::SE_Click1));
    HideSongList();
    // The input comes back in two steps: the panel calls back 150 ms into its close, ShowSongList
    // brings the carousel and main cell back, and 500 ms later its callback releases `flow`.
    groupSongInfo->Show([this, flow] { ShowSongList([this, flow] { input_.Release(flow); }); });
}

// Each hide is bound to the lifetime of the child it animates, not to this screen's, and both
// start without waiting for each other.
void MainUI_ChooseMusic::HideSongList() {
    if (elementSongMain)
        engine::RunOwned(elementSongMain->Lifetime(), [main = elementSongMain] {
            return main->HideAction();
        }).Forget();
    if (songScrollView)
        engine::RunOwned(songScrollView->Lifetime(), [view = songScrollView] {
            return view->HideAction();
        }).Forget();
}

void MainUI_ChooseMusic::ShowSongList(std::function<void()> callback) {
    if (elementSongMain)
        elementSongMain->Show();
    if (songScrollView)
        songScrollView->Show();
    engine::RunOwned(Lifetime(), [callback = std::move(callback)]() -> engine::Task<void> {
        co_await engine::Delay(500);
        if (callback)
            callback();
    }).Forget();
}

// ---- hiding and resuming

engine::Task<void> MainUI_ChooseMusic::Hide_Action() {
    SetStatus(status::wait);
    if (UIDiffGroup)
        engine::ui::UiTweens::FadeTo(*UIDiffGroup, 0.0f, 0.3f);
    co_await engine::Delay(250);
    if (engine::ui::CanvasGroup* root = Root())
        engine::ui::UiTweens::FadeTo(*root, 0.0f, 0.5f);
    if (CloseBeforeEvent) {
        // Calls a copy, so the handler may replace or clear CloseBeforeEvent while it is running.
        auto before = CloseBeforeEvent;
        before();
    }
    co_await engine::Delay(500);
    MainView::Hide();
}

void MainUI_ChooseMusic::HideAction_GridOut(std::function<void()> closeAfter) {
    // Stored before HideAction starts the close, so the follow-up action is in place by the time
    // the close needs it.
    CloseAfterEvent = std::move(closeAfter);
    SceneBgObj::Instance().BGCoverGridOut(0.5f);
    HideAction();
}

void MainUI_ChooseMusic::TempHideAction() {
    engine::RunOwned(Lifetime(), [this] { return RunTempHide(); }).Forget();
}

// The temporary counterpart of Hide_Action: it fades the content instead of the root, takes 500 ms
// instead of 750 and does not call CloseBeforeEvent. RunResume restores exactly the two groups
// faded here.
engine::Task<void> MainUI_ChooseMusic::RunTempHide() {
    SetStatus(status::wait);
    if (UIDiffGroup)
        engine::ui::UiTweens::FadeTo(*UIDiffGroup, 0.0f, 0.3f);
    co_await engine::Delay(250);
    if (engine::ui::CanvasGroup* content = ContentRoot())
        engine::ui::UiTweens::FadeTo(*content, 0.0f, 0.5f);
    co_await engine::Delay(250);
    MainView::Hide();
}

void MainUI_ChooseMusic::ShowResume() {
    engine::RunOwned(Lifetime(), [this] { return RunResume(); }).Forget();
}

engine::Task<void> MainUI_ChooseMusic::RunResume() {
    MainUIBase::Show();
    // Set after Show so that wait is the status during the fade; buttons respond only once the 500
    // ms have passed.
    SetStatus(status::wait);
    SceneBgObj::Instance().BGCoverIn(0.5f);
    SceneBgObj::Instance().BGCoverGridIn(0.5f);
    if (groupAccountTop)
        groupAccountTop->ShowChooseMusic();
    if (UIDiffGroup)
        UIDiffGroup->SetAlpha(1.0f);
    if (engine::ui::CanvasGroup* content = ContentRoot()) {
        // Stops a fade-out that may still be running on the content; the new fade then starts from
        // whatever alpha it had reached.
        engine::Tweens::Kill(content);
        engine::ui::UiTweens::FadeTo(*content, 1.0f, 0.5f);
    }
    co_await engine::Delay(500);
    SetStatus(status::Show);
}

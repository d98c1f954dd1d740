#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "songs/screens/DiffcultyElement.h"
#include "songs/screens/ScreenInputGuard.h"
#include "ui/screens/MainView.h"

class SongData;
class SongScrollView;
class ElementSongMain;
class GroupSongInfo;
class GroupAccountTop;

// The song selection: the songs of one difficulty in a carousel, the selected song's name, artist,
// tempo, rank and best result, five difficulty tabs, the sort and filter buttons, the preview, the side
// screens and the way back. Its start button plays the selected chart through the intro card, shows
// the game tutorial before a first play, or offers a locked chart for music coins. Every button acts
// only while the screen is Show; each flow takes the input and gives it back on every way it ends.
class MainUI_ChooseMusic : public MainView {
public:
    using SongPtr = std::shared_ptr<SongData>;
    static constexpr const char* TemplateName = "MainUI_ChooseMusic";
    static constexpr const char* NoSortListLog = "無此排列分類";
    static constexpr const char* ScrollIndexResetLog = "scrollIndex 重置";
    static constexpr int ResortFrames = 10;
    static constexpr int TutorialId = 100;

    engine::ObjRef<SongScrollView> songScrollView;
    engine::ObjRef<engine::ui::Text> TextSongName;
    engine::ObjRef<engine::ui::Text> TextArtistName;
    engine::ObjRef<engine::ui::Text> TextBPM;
    engine::ObjRef<engine::ui::Image> ImageRank;
    engine::ObjRef<engine::ui::Button> ButtonSongTip;
    engine::ObjRef<engine::ui::Text> TextHighestScore;
    engine::ObjRef<engine::ui::Text> TextHighestPerfect;
    engine::ObjRef<ElementSongMain> elementSongMain;
    std::array<DiffcultyElement, 5> DiffcultyElements;
    engine::ObjRef<GroupSongInfo> groupSongInfo;
    engine::ObjRef<engine::ui::Image> ImageCharacter;
    engine::ObjRef<engine::ui::Button> ButtonSort;
    engine::ObjRef<engine::ui::Text> TextSort;
    engine::ObjRef<engine::ui::Button> ButtonFolder;
    engine::ObjRef<engine::ui::Text> TextFolder;
    engine::ObjRef<engine::ui::Button> ButtonBack;
    engine::ObjRef<engine::ui::Button> ButtonSetting;
    engine::ObjRef<engine::ui::Button> ButtonTutorial;
    engine::ObjRef<GroupAccountTop> groupAccountTop;
    engine::ObjRef<engine::ui::CanvasGroup> UIDiffGroup;
    engine::ObjRef<engine::ui::CanvasGroup> Content;

    int TargetHighestScore = 0;
    int TargetPerfect_P = 0;
    SongPtr TempSongData;
    int TempDiff = -1;
    int TempPictureId = -1;
    bool SortingChanging = false;
    SongPtr TempSortSongData;
    bool SongChanging = false;

    static MainUI_ChooseMusic* Instance() { return instance_; }
    static void RegisterTemplate();
    // The translation keys of the sort and filter labels.
    static const char* SortKey(int sort);
    static const char* FilterKey(int filter);

    void InitSet() override;
    void show_Action() override;
    engine::Task<void> Hide_Action() override;
    void EscapeDo() override {
        if (!UnderPopup())
            ClickBack();
    }

    void HideAction_GridOut(std::function<void()> closeAfter);
    void TempHideAction();
    void ShowResume();

    void ChangeSong(const SongPtr& song);
    void SongMainInfoUpdate(const SongPtr& song, bool isAction);
    void ChangeSort();
    void ShowSongList(std::function<void()> callback);
    void HideSongList();

    void ClickSort();
    void ClickFolder();
    void ClickBack();
    void ClickSetting();
    void ClickTutorial();
    void ClickSongTip();
    void OnAccountEvent();
    void OnCharacterChooseEvent();
    void OnToggleChange(int diff, bool isOn);
    void DiffUIChange(int diff, bool isOn);
    void SwitchSongEvent(const SongPtr& song);
    void OnElementSongClick(int index);

    // ---- starting a play and buying a chart
    void ClickStart();
    void ToGame();
    void TutorialToGame();
    void BackToGame();
    bool CheckBuyChart() const;
    void ShowBuyChart(const SongPtr& song, int diff, std::function<void(bool)> callback);
    void BuyChart(const SongPtr& song, int diff, std::function<void(bool)> callback);
    void DoBuyChartUnlock(const SongPtr& song, int diff, std::function<void(bool)> callback,
                          bool isRepeatApi);
    void DoBuyChartUnlock_End(const SongPtr& song, int diff, std::function<void(bool)> callback,
                              bool unlocked);
    void AddMusicCoin(std::function<void(bool)> callback);

    // The input lock of the screen's flows.
    ScreenInputGuard& Input() { return input_; }
    // A re-sort or an opening is running (tests wait on it).
    bool IsBusy() const { return SortingChanging || opening_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // A notice ("MainGame" entry `key`) over the screen, which takes input again once it closes.
    void ShowStartNotice(const char* key);
    engine::Task<void> RunShow();
    engine::Task<void> RunChangeSort();
    engine::Task<void> RunTempHide();
    engine::Task<void> RunResume();
    engine::Task<void> RunToGame(int flow);
    engine::Task<void> RunBackToGame(int flow);
    engine::Task<void> RunDoBuyChartUnlock(SongPtr song, int diff, std::function<void(bool)> callback,
                                           bool isRepeatApi);
    void ShowSet();
    void TextHighestScoreTo(const SongPtr& song, bool isAction);
    void SetBestLabels(int score, int perfect, bool animate);
    void RefreshLabels();
    void LoadCharacter();
    void Play(int sound) const;
    SongPtr SelectedSong() const;

    static inline MainUI_ChooseMusic* instance_ = nullptr;
    ScreenInputGuard input_{*this};
    bool opening_ = false;
};
